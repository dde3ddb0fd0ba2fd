// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <map>
#include <string>

namespace startup {

// One start of a program as the X server and the kernel saw it, in seconds after the exec.
struct StartUp {
    double mapped = 0;             // its top-level window became visible
    double firstFrame = 0;         // text stood in that window's pixels
    double residentKilobytes = 0;  // VmRSS when the first frame was seen
};

// Where a program's first line of text lies in its window: rows top to top + height.
struct TextRows {
    int top = 0;
    int height = 0;
};

// Starts programs and watches them from outside: the root window's structure events tell when a
// top-level window of the started process (by _NET_WM_PID) maps, the Damage extension when
// anything is drawn into it, and a grab of the text rows whether that drawing was text. Nothing
// is loaded into the program; it runs exactly as a user would start it, with this environment.
class OutsideWatch {
public:
    OutsideWatch();  // opens $DISPLAY; throws std::runtime_error when it cannot watch
    ~OutsideWatch();
    OutsideWatch(const OutsideWatch&) = delete;
    OutsideWatch& operator=(const OutsideWatch&) = delete;

    // Starts `program`, waits for its first frame (20 s at most), kills it and waits until its
    // window is gone, so that the next start finds the server idle. Throws when no frame came.
    StartUp measure(const std::string& program, TextRows text);

private:
    struct Watched {
        unsigned long damage = 0;
        bool selected = false;
    };
    void watchNew(Window window);
    bool belongsTo(Window window, pid_t pid);
    bool showsText(Window window, TextRows text);
    void forget();

    Display* display_ = nullptr;
    Window root_ = 0;
    Atom pidAtom_ = 0;
    int damageEvent_ = 0;
    std::map<Window, Watched> watched_;
};

}  // namespace startup
