// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/program_icon.hpp"

#include <array>
#include <string_view>

namespace window {

// The PNG files of data/icons/hicolor, written into the build as icon*_text.cpp.
extern const std::string_view kIcon16Png;
extern const std::string_view kIcon24Png;
extern const std::string_view kIcon32Png;
extern const std::string_view kIcon48Png;
extern const std::string_view kIcon64Png;
extern const std::string_view kIcon128Png;

forms::WindowIcon programIcon() {
    static const std::array<std::string_view, 6> pngs{kIcon16Png, kIcon24Png, kIcon32Png,
                                                      kIcon48Png, kIcon64Png, kIcon128Png};
    return {desktopEntryId(), pngs};
}

std::string_view desktopEntryId() {
    return KELMORA_ICON_NAME;
}

}  // namespace window
