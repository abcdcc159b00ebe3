#pragma once
// The X window titled `title` under `w`, searched depth first; 0 when there is none. Shared by the
// small X11 programs the window tests drive the game with.
#include <X11/Xlib.h>

#include <cstring>

inline Window FindByTitle(Display* d, Window w, const char* title) {
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
        const bool same = std::strcmp(name, title) == 0;
        XFree(name);
        if (same) return w;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i) found = FindByTitle(d, children[i], title);
        if (children) XFree(children);
    }
    return found;
}
