// SPDX-License-Identifier: GPL-3.0-or-later
// The icon that the windows carry for taskbars and window switchers (_NET_WM_ICON): the icon
// theme's when it has the program's icon, otherwise the copy built into the program.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/application.hpp"
#include "forms/window_icon.hpp"
#include "tests/gui/support/error_dialog_watch.hpp"
#include "tests/gui/support/events.hpp"
#include "tests/gui/support/form1_fixture.hpp"
#include "tests/gui/support/widgets.hpp"
#include "tests/gui/support/x_properties.hpp"
#include "window/program_icon.hpp"

namespace {

namespace fs = std::filesystem;

// One image of an icon, as _NET_WM_ICON holds it: width, height, then ARGB pixels row by row.
struct Image {
    long width = 0;
    long height = 0;
    std::vector<unsigned long> argb;
    bool operator==(const Image&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it for failed comparisons. It stops
// after four pixels because a 128x128 image would otherwise print 16384 numbers; the stream goes
// back to decimal because the caller keeps writing to it.
void PrintTo(const Image& image, std::ostream* out) {
    *out << image.width << "x" << image.height << std::hex;
    for (std::size_t i = 0; i < image.argb.size() && i < 4; ++i) {
        *out << " " << image.argb[i];
    }
    *out << std::dec;
}

// Returns widths alone, which is enough for the callers because the expectation inside records a
// failure for an image that is not square.
std::vector<long> sizesOf(const std::vector<Image>& images) {
    std::vector<long> sizes;
    for (const Image& image : images) {
        sizes.push_back(image.width);
        EXPECT_EQ(image.height, image.width);
    }
    return sizes;
}

// What a window manager reads from the window.
std::vector<Image> windowIcon(GtkWidget* window) {
    const std::vector<unsigned long> items = guitest::cardinalsProperty(window, "_NET_WM_ICON");
    std::vector<Image> images;
    // Images follow one another without a separator, so each header tells where the next one
    // starts: a 16x16 image takes 2 + 256 items and the next header is at index 258. An empty
    // property gives no images.
    for (std::size_t at = 0; at + 2 <= items.size();) {
        Image image{static_cast<long>(items[at]), static_cast<long>(items[at + 1]), {}};
        const std::size_t pixels = items[at] * items[at + 1];
        at += 2;
        // The announced pixel count has to be checked before the iterators below are formed, as
        // they would otherwise run past the end. The failure is not fatal, and the images read so
        // far are still returned.
        if (at + pixels > items.size()) {
            ADD_FAILURE() << "_NET_WM_ICON ends inside an image";
            break;
        }
        image.argb.assign(items.begin() + static_cast<long>(at),
                          items.begin() + static_cast<long>(at + pixels));
        at += pixels;
        images.push_back(std::move(image));
    }
    return images;
}

// The image as a window manager gets it from GTK: unpremultiplied ARGB, opaque without alpha.
Image imageOf(GdkPixbuf* pixbuf) {
    Image image{gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf), {}};
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf) != FALSE;
    const guchar* rows = gdk_pixbuf_get_pixels(pixbuf);
    for (long y = 0; y < image.height; ++y) {
        // Rows may be padded, so each one is located through the rowstride and not by carrying on
        // from the end of the row before.
        const guchar* pixel = rows + y * gdk_pixbuf_get_rowstride(pixbuf);
        for (long x = 0; x < image.width; ++x, pixel += channels) {
            const unsigned long a = alpha ? pixel[3] : 255;
            // GdkPixbuf stores bytes as R, G, B, A, and this packs them with alpha on top: opaque
            // red, ff 00 00 ff, becomes 0xffff0000. Alpha is already an unsigned long, so shifting
            // it by 24 cannot reach a sign bit.
            image.argb.push_back(a << 24 | static_cast<unsigned long>(pixel[0]) << 16 |
                                 static_cast<unsigned long>(pixel[1]) << 8 | pixel[2]);
        }
    }
    return image;
}

// Decodes the file with the same conversion as imageOf, so its result can be compared directly
// with what windowIcon reads. An unreadable file throws, which GoogleTest reports as a failure of
// the running test.
Image pngImage(const fs::path& path) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path.c_str(), nullptr);
    if (pixbuf == nullptr) {
        throw std::runtime_error("cannot read " + path.string());
    }
    Image image = imageOf(pixbuf);
    g_object_unref(pixbuf);
    return image;
}

// An icon theme of our own: hicolor with the given folders, each "SIZE" or "scalable".
class ScratchTheme {
public:
    ScratchTheme() {
        gchar* made = g_dir_make_tmp("kelmora-icons-XXXXXX", nullptr);
        if (made == nullptr) {
            throw std::runtime_error("no scratch folder");
        }
        dir_ = made;
        // GLib hands over ownership of the string; the path has been copied into dir_ by now.
        g_free(made);
    }
    // The object owns its folder and deletes it in the destructor, so a copy would remove the
    // folder while the other object still uses it.
    ScratchTheme(const ScratchTheme&) = delete;
    ScratchTheme& operator=(const ScratchTheme&) = delete;
    ~ScratchTheme() { fs::remove_all(dir_); }

    const fs::path& dir() const { return dir_; }

    // Writes index.theme for the folders, e.g. {"16x16/apps", "scalable/apps"}.
    void describe(const std::vector<std::string>& folders) const {
        // The theme is called hicolor because that is the fallback every icon lookup ends in,
        // whatever theme the desktop has selected.
        fs::create_directories(dir_ / "hicolor");
        std::ofstream index(dir_ / "hicolor" / "index.theme");
        index << "[Icon Theme]\nName=Hicolor\nDirectories=";
        for (const std::string& folder : folders) {
            index << folder << ",";
        }
        index << "\n";
        for (const std::string& folder : folders) {
            // A fixed folder takes its size from the digits before the "x", so "16x16/apps" gives
            // Size=16. The scalable range of 8 to 512 covers every size that the tests expect, 16
            // to 128.
            const bool scalable = folder.starts_with("scalable");
            index << "\n[" << folder << "]\nContext=Applications\n"
                  << (scalable ? "Size=48\nMinSize=8\nMaxSize=512\nType=Scalable\n"
                               : "Size=" + folder.substr(0, folder.find('x')) + "\nType=Fixed\n");
        }
    }

    // A square of one colour, 0xAARRGGBB, as NxN/apps/NAME.png.
    void addPng(const std::string& name, int size, unsigned long argb) const {
        const fs::path folder =
            dir_ / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        fs::create_directories(folder);
        GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, size, size);
        // gdk_pixbuf_fill wants RGBA, so alpha is rotated from the top byte to the bottom one:
        // 0xff0000ff, opaque blue, becomes 0x0000ffff. The mask drops the alpha bits that the left
        // shift pushes above bit 31 where long has 64 bits.
        gdk_pixbuf_fill(pixbuf, static_cast<guint32>((argb << 8 | argb >> 24) & 0xffffffffUL));
        gdk_pixbuf_save(pixbuf, (folder / (name + ".png")).c_str(), "png", nullptr, nullptr);
        g_object_unref(pixbuf);
    }

    void addSvg(const std::string& name, const std::string& fill) const {
        const fs::path folder = dir_ / "hicolor" / "scalable" / "apps";
        fs::create_directories(folder);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement. The rectangle covers the whole drawing, which makes a rendering at any size
        // one solid colour that solid() can describe.
        std::ofstream(folder / (name + ".svg"))
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\">"
               "<rect width=\"48\" height=\"48\" fill=\""
            << fill << "\"/></svg>\n";
    }

private:
    fs::path dir_;
};

std::vector<Image> solid(const std::vector<long>& sizes, unsigned long argb) {
    std::vector<Image> images;
    images.reserve(sizes.size());
    for (const long size : sizes) {
        images.push_back(
            {size, size, std::vector<unsigned long>(static_cast<std::size_t>(size * size), argb)});
    }
    return images;
}

class WindowIcon : public ::testing::Test {
protected:
    void SetUp() override { app_ = guitest::makeApplication(); }
    void TearDown() override {
        // The application is destroyed first, so that events its destruction leaves behind are
        // handled here and not in the next test.
        app_.reset();
        guitest::processEvents();
    }

    // Sets the program's icon, with the icon theme searched in `themeDir` only, then shows Form1
    // and returns its window.
    GtkWidget* showForm1(const fs::path& themeDir) {
        // The search path must be in place before the icon is set, since the choice between theme
        // and built-in copy depends on what the theme offers.
        searchThemesIn(themeDir);
        forms::setDefaultWindowIcon(window::programIcon());
        return showForm1();
    }

    // Replaces the whole search path, so icons installed on the machine cannot affect the result.
    // The default icon theme is shared by the process and keeps this path after the test, which is
    // why each test sets its own before opening a window.
    static void searchThemesIn(const fs::path& themeDir) {
        const gchar* path[] = {themeDir.c_str()};
        gtk_icon_theme_set_search_path(gtk_icon_theme_get_default(), path, 1);
    }

    GtkWidget* showForm1() {
        forms::Form& form = guitest::createForm1(*app_);
        EXPECT_TRUE(guitest::showAndWait(form));
        return GTK_WIDGET(form.window());
    }

    forms::Application& app() { return *app_; }

private:
    std::unique_ptr<forms::Application> app_;
};

const std::string kName(window::programIcon().themeName);

TEST_F(WindowIcon, BuiltInCopyIsTheInstalledPngsWhenTheThemeLacksTheIcon) {
    const ScratchTheme theme;
    theme.describe({"16x16/apps"});
    // An icon under another name leaves the theme usable but without the program's icon, which is
    // the case that calls for the built-in copy.
    theme.addPng("some-other-program", 16, 0xff00ff00);

    const std::vector<Image> icon = windowIcon(showForm1(theme.dir()));
    ASSERT_EQ(sizesOf(icon), std::vector<long>(std::begin(forms::kWindowIconSizes),
                                               std::end(forms::kWindowIconSizes)));
    for (const Image& image : icon) {
        // Turns the width into the folder name, for example "16" into "16x16".
        std::string size = std::to_string(image.width);
        size += "x" + size;
        EXPECT_EQ(image, pngImage(fs::path(KELMORA_ICON_DIR) / size / "apps" / (kName + ".png")))
            << "the built-in " << size << " image";
    }
}

TEST_F(WindowIcon, ThemeIconComesBeforeTheBuiltInCopy) {
    const ScratchTheme theme;
    theme.describe({"16x16/apps", "48x48/apps", "scalable/apps"});
    // The colours tell the sources apart: blue pixels come from the PNG files, red ones from the
    // SVG.
    theme.addPng(kName, 16, 0xff0000ff);
    theme.addPng(kName, 48, 0xff0000ff);
    theme.addSvg(kName, "#ff0000");  // never needed while there are raster images

    // Each taskbar size gets the theme's nearest image, each image once.
    EXPECT_EQ(windowIcon(showForm1(theme.dir())), solid({16, 48}, 0xff0000ff));
}

TEST_F(WindowIcon, ThemeWithOnlyAScalableIconHasItRendered) {
    const ScratchTheme theme;
    theme.describe({"scalable/apps"});
    theme.addSvg(kName, "#ff0000");

    EXPECT_EQ(windowIcon(showForm1(theme.dir())), solid({16, 24, 32, 48, 64, 128}, 0xffff0000));
}

// Start-up sets the icon once the window has drawn its first frame: a window that is already on
// the screen must get it as well, not only the windows that open later.
TEST_F(WindowIcon, WindowAlreadyOnTheScreenGetsTheIcon) {
    const ScratchTheme theme;
    theme.describe({"16x16/apps"});
    searchThemesIn(theme.dir());
    gtk_window_set_default_icon_list(nullptr);  // as at start-up, before any icon is set
    GtkWidget* window = showForm1();
    // Makes sure that the window starts without an icon; otherwise the wait below could succeed on
    // one left from an earlier test.
    ASSERT_TRUE(windowIcon(window).empty());

    forms::setDefaultWindowIcon(window::programIcon());
    const std::vector<long> all(std::begin(forms::kWindowIconSizes),
                                std::end(forms::kWindowIconSizes));
    // Polls, as the property on an open window need not have changed when the call above returns.
    // The theme folder holds no PNG, so the full set of built-in sizes is expected.
    EXPECT_TRUE(guitest::waitUntil([window, &all] { return sizesOf(windowIcon(window)) == all; }));
}

TEST_F(WindowIcon, ErrorDialogCarriesTheWindowsIcon) {
    const ScratchTheme theme;
    theme.describe({"16x16/apps"});
    const std::vector<Image> windowImages = windowIcon(showForm1(theme.dir()));
    // Two empty lists would compare equal at the end, so the window must be shown to have an icon
    // first.
    ASSERT_FALSE(windowImages.empty());

    std::vector<Image> dialogImages;
    // The dialog's icon is read in the last callback, while the dialog is up, because it is
    // answered with OK before this call returns.
    const guitest::SeenDialog dialog = guitest::answerErrorDialog(
        [this] {
            app().handleException(
                std::make_exception_ptr(std::runtime_error("\"abc\" is an invalid float")));
        },
        guitest::DialogAnswer::RespondOk,
        [&dialogImages](GtkWidget* shown) { dialogImages = windowIcon(shown); });

    ASSERT_TRUE(dialog.shown) << "no error dialog came up";
    EXPECT_EQ(dialogImages, windowImages);
}

}  // namespace
