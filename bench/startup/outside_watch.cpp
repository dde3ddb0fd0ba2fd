// SPDX-License-Identifier: GPL-3.0-or-later
#include "outside_watch.hpp"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string_view>

// POSIX leaves this declaration to the program. It stands at global scope so that it names the C
// library's variable, which measure hands to the child.
extern char** environ;

namespace startup {
namespace {

constexpr double kFrameTimeout = 20;  // seconds
constexpr double kGoneTimeout = 2;
constexpr int kInkPixels = 4;  // fewer dark pixels are no text yet, but a stray edge

// The monotonic clock does not jump when the wall clock is set, so differences between two calls
// are true durations. 5 s and 250000000 ns give 5.25.
double secondsNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A program's windows come and go while it starts and ends; asking about one that is already
// gone is no fault of the measurement.
int ignoreErrors(Display* /*display*/, XErrorEvent* /*error*/) {
    // Xlib ignores the value; what counts is returning at all, since its default handler ends the
    // process.
    return 0;
}

// Gives 0 when the file cannot be opened or has no VmRSS line, as for a process that has already
// exited. Hence measure asks before it kills the program.
long residentKilobytes(pid_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) {
        return 0;
    }
    char text[4096];
    const std::size_t length = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    const std::string_view status(text, length);
    // The leading newline ties the key to the start of a line.
    constexpr std::string_view kKey = "\nVmRSS:";
    std::size_t at = status.find(kKey);
    if (at == std::string_view::npos) {
        return 0;
    }
    // from_chars does not skip white space, so the padding is passed over first. From "VmRSS:
    // 5120 kB" it then reads 5120 and stops at the blank.
    at = status.find_first_not_of(" \t", at + kKey.size());
    long kilobytes = 0;
    if (at != std::string_view::npos) {
        std::from_chars(status.data() + at, status.data() + status.size(), kilobytes);
    }
    return kilobytes;
}

// The cores of anti-aliased text strokes are dark in every channel; the backgrounds of the
// measured windows and their controls are light.
bool isInk(const XImage* image, unsigned long pixel) {
    for (const unsigned long mask : {image->red_mask, image->green_mask, image->blue_mask}) {
        // Each channel is shifted down to start at bit 0 and compared with half its range. For
        // mask 0xff0000 full is 255: a value of 127 still counts as dark (254), 128 no longer does
        // (256).
        const unsigned long full = mask >> std::countr_zero(mask);
        const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
        if (mask == 0 || value * 2 > full) {
            return false;
        }
    }
    return true;
}

bool crossesRows(const XRectangle& area, TextRows text) {
    // Both ranges exclude their end. With text rows 80 to 120, an area at y 100 crosses them,
    // while one starting at 120 or ending at 80 only touches them.
    return area.y < text.top + text.height && area.y + area.height > text.top;
}

}  // namespace

OutsideWatch::OutsideWatch() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) {
        throw std::runtime_error("cannot open the X display (is DISPLAY set?)");
    }
    int damageError = 0;
    if (XDamageQueryExtension(display_, &damageEvent_, &damageError) == False) {
        // Closed by hand, because the destructor does not run for an object whose constructor
        // throws.
        XCloseDisplay(display_);
        throw std::runtime_error("the X server has no Damage extension");
    }
    XSetErrorHandler(ignoreErrors);
    root_ = DefaultRootWindow(display_);
    pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
    XSelectInput(display_, root_, SubstructureNotifyMask);
    // Makes sure the server has processed the selection before any program is started, so its
    // first window is not missed.
    XSync(display_, False);
}

OutsideWatch::~OutsideWatch() {
    forget();
    XCloseDisplay(display_);
}

// Watched from its creation on, so that no drawing and no map can slip past: a window manager
// would report the map of a reparented window only to the window's own structure watchers.
void OutsideWatch::watchNew(Window window) {
    // Creates an empty entry for an unknown window. The two checks below make a second call
    // harmless, which measure relies on when it calls again at the map.
    Watched& watched = watched_[window];
    if (watched.damage == 0) {
        // Raw rectangles report every drawing as it happens; the other levels gather damage and
        // stay silent about areas already reported until it is subtracted.
        watched.damage = XDamageCreate(display_, window, XDamageReportRawRectangles);
    }
    if (!watched.selected) {
        XSelectInput(display_, window, StructureNotifyMask);
        watched.selected = true;
    }
}

// A window without the property belongs to nobody, so a program that does not set _NET_WM_PID is
// never recognised.
bool OutsideWatch::belongsTo(Window window, pid_t pid) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    bool belongs = false;
    if (XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &remaining, &data) == Success &&
        data != nullptr) {
        // Xlib hands 32-bit items over as longs.
        belongs = format == 32 && count == 1 && *reinterpret_cast<const long*>(data) == pid;
        XFree(data);
    }
    return belongs;
}

bool OutsideWatch::showsText(Window window, TextRows text) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes) == 0 ||
        attributes.map_state != IsViewable) {
        return false;
    }
    // Cuts the rows to the window, since the server refuses a grab that reaches outside it. Rows
    // from 500 with height 100 in a window 570 high become 70 rows.
    const int top = std::clamp(text.top, 0, attributes.height);
    const int height = std::min(text.height, attributes.height - top);
    if (height <= 0 || attributes.width <= 0) {
        return false;
    }
    XImage* image = XGetImage(display_, window, 0, top, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    // The window can vanish between the two requests; the error is then swallowed by the handler
    // and no image comes back.
    if (image == nullptr) {
        return false;
    }
    int ink = 0;
    for (int y = 0; y < height && ink < kInkPixels; ++y) {
        for (int x = 0; x < attributes.width && ink < kInkPixels; ++x) {
            ink += isInk(image, XGetPixel(image, x, y)) ? 1 : 0;
        }
    }
    XDestroyImage(image);
    return ink >= kInkPixels;
}

void OutsideWatch::forget() {
    for (const auto& [window, watched] : watched_) {
        if (watched.damage != 0) {
            XDamageDestroy(display_, watched.damage);
        }
        if (watched.selected) {
            XSelectInput(display_, window, NoEventMask);
        }
    }
    watched_.clear();
    // True also throws away the queued events, so nothing left from one start can be taken for
    // part of the next.
    XSync(display_, True);
}

StartUp OutsideWatch::measure(const std::string& program, TextRows text) {
    forget();
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    // Taken before the spawn, so creating the process counts towards both times.
    const double start = secondsNow();
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        throw std::runtime_error("cannot start " + program);
    }

    StartUp result;
    Window shown = 0;
    bool framed = false;
    bool ended = false;
    const int connection = ConnectionNumber(display_);
    while (!framed && !ended && secondsNow() - start < kFrameTimeout) {
        // Poll sees only the socket, not events Xlib has already read, so it may wait only when
        // the queue is empty. The 100 ms limit lets the loop notice an exit or the timeout without
        // any event.
        if (XPending(display_) == 0) {
            pollfd ready{connection, POLLIN, 0};
            poll(&ready, 1, 100);
            int status = 0;
            // Success here also reaps the child. Its pid may then be reused, so the code after the
            // loop must neither signal nor wait for it again.
            ended = waitpid(pid, &status, WNOHANG) == pid;
            continue;
        }
        XEvent event;
        XNextEvent(display_, &event);
        // Stamped before the event is handled, so the cost of the grab in showsText for this event
        // is not counted.
        const double at = secondsNow() - start;
        if (event.type == CreateNotify) {
            if (event.xcreatewindow.override_redirect == False) {
                watchNew(event.xcreatewindow.window);
            }
        } else if (event.type == MapNotify) {
            const Window window = event.xmap.window;
            // The first matching window is kept and later ones are ignored. The pid is asked for
            // here rather than at creation, because a property can only be set once the window
            // exists.
            if (shown == 0 && event.xmap.override_redirect == False && belongsTo(window, pid)) {
                shown = window;
                result.mapped = at;
                watchNew(window);
                // Damage that arrived before this event was passed over while shown was 0, so text
                // already drawn has to be looked for now.
                framed = showsText(window, text);
            }
        } else if (event.type == damageEvent_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            // The cheap tests come first; pixels are fetched only when the drawing touched the
            // text rows of the chosen window.
            framed = shown != 0 && damage.drawable == shown && crossesRows(damage.area, text) &&
                     showsText(shown, text);
        }
        if (framed) {
            result.firstFrame = at;
            result.residentKilobytes = static_cast<double>(residentKilobytes(pid));
        }
    }

    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    // The server tears the window down after the process is gone; the next start must not
    // share the server with that.
    const double killed = secondsNow();
    // Without a recognised window there is no destruction to wait for. Otherwise the time limit
    // ends the wait if the event does not come.
    bool gone = shown == 0;
    while (!gone && secondsNow() - killed < kGoneTimeout) {
        if (XPending(display_) == 0) {
            pollfd ready{connection, POLLIN, 0};
            poll(&ready, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display_, &event);
        gone = event.type == DestroyNotify && event.xdestroywindow.window == shown;
    }
    // The window's damage object went with it, so forget must not try to destroy it again.
    watched_.erase(shown);
    // Failure is reported only now, after the child has been ended and reaped, so a throw leaves
    // no process behind.
    if (!framed) {
        throw std::runtime_error(program + (shown == 0 ? " showed no window" : " drew no text"));
    }
    return result;
}

}  // namespace startup
