// pointer_path TITLE STEP...: moves and presses the pointer over the X window titled TITLE, the way
// a mouse does, so a test can play a windowed run by hand. Each STEP is "down:X,Y", "move:X,Y",
// "up:X,Y" (window pixels, origin at the top left), "wait:MS" or "shot:FILE" (the window's picture
// as a binary PPM). Exits 0 once every step is sent,
// 1 when no such window is found, 2 without a display or with a step it cannot read.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "x11_find_window.h"

namespace {
// One pointer event at (x, y) of the window, with the button state it has after the press.
void Send(Display* d, Window w, int type, int x, int y, bool held) {
    Window child = 0;
    int rx = 0, ry = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &rx, &ry, &child);
    XWarpPointer(d, None, w, 0, 0, 0, 0, x, y);
    XEvent e{};
    if (type == MotionNotify) {
        e.xmotion.type = MotionNotify;
        e.xmotion.window = w;
        e.xmotion.root = DefaultRootWindow(d);
        e.xmotion.x = x;
        e.xmotion.y = y;
        e.xmotion.x_root = rx;
        e.xmotion.y_root = ry;
        e.xmotion.state = held ? Button1Mask : 0;
        e.xmotion.same_screen = True;
        e.xmotion.time = CurrentTime;
        XSendEvent(d, w, True, PointerMotionMask | ButtonMotionMask, &e);
    } else {
        e.xbutton.type = type;
        e.xbutton.window = w;
        e.xbutton.root = DefaultRootWindow(d);
        e.xbutton.x = x;
        e.xbutton.y = y;
        e.xbutton.x_root = rx;
        e.xbutton.y_root = ry;
        e.xbutton.button = Button1;
        e.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
        e.xbutton.same_screen = True;
        e.xbutton.time = CurrentTime;
        XSendEvent(d, w, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &e);
    }
    XFlush(d);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pointer_path TITLE down:X,Y move:X,Y up:X,Y wait:MS ...\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 2;
    const Window w = FindByTitle(d, DefaultRootWindow(d), argv[1]);
    if (!w) {
        XCloseDisplay(d);
        return 1;
    }
    bool held = false;
    for (int i = 2; i < argc; ++i) {
        char kind[8] = {};
        int x = 0, y = 0;
        if (std::sscanf(argv[i], "wait:%d", &x) == 1) {
            std::this_thread::sleep_for(std::chrono::milliseconds(x));
            continue;
        }
        if (std::strncmp(argv[i], "shot:", 5) == 0) {
            XWindowAttributes a{};
            XGetWindowAttributes(d, w, &a);
            XImage* img = XGetImage(d, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
            FILE* f = img ? std::fopen(argv[i] + 5, "wb") : nullptr;
            if (f) {
                std::fprintf(f, "P6\n%d %d\n255\n", a.width, a.height);
                for (int py = 0; py < a.height; ++py)
                    for (int px = 0; px < a.width; ++px) {
                        const unsigned long p = XGetPixel(img, px, py);
                        const unsigned char rgb[3] = {static_cast<unsigned char>((p >> 16) & 255),
                                                      static_cast<unsigned char>((p >> 8) & 255),
                                                      static_cast<unsigned char>(p & 255)};
                        std::fwrite(rgb, 1, 3, f);
                    }
                std::fclose(f);
            }
            if (img) XDestroyImage(img);
            continue;
        }
        if (std::sscanf(argv[i], "%7[a-z]:%d,%d", kind, &x, &y) != 3) {
            std::fprintf(stderr, "pointer_path: cannot read the step %s\n", argv[i]);
            XCloseDisplay(d);
            return 2;
        }
        if (std::strcmp(kind, "down") == 0) {
            Send(d, w, ButtonPress, x, y, false);
            held = true;
        } else if (std::strcmp(kind, "up") == 0) {
            Send(d, w, ButtonRelease, x, y, true);
            held = false;
        } else if (std::strcmp(kind, "move") == 0) {
            Send(d, w, MotionNotify, x, y, held);
        } else {
            std::fprintf(stderr, "pointer_path: no step %s\n", kind);
            XCloseDisplay(d);
            return 2;
        }
        // A mouse reports about a hundred times a second.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    XCloseDisplay(d);
    return 0;
}
