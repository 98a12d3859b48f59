/* Presses and releases one key in the game's window on the X display, as a player would: waits
 * DELAY seconds, then sends the key to every mapped window that has a name (the game's window, whether
 * or not a window manager has framed it).
 *   press_key KEYSYM [DELAY]      e.g. press_key F11 2 */
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static void Send(Display* display, Window window, int type, unsigned keycode) {
    XKeyEvent e = {0};
    e.type = type;
    e.display = display;
    e.window = window;
    e.root = DefaultRootWindow(display);
    e.subwindow = None;
    e.time = CurrentTime;
    e.same_screen = True;
    e.keycode = keycode;
    XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, (XEvent*)&e);
}

static void SendToNamed(Display* display, Window window, unsigned keycode) {
    Window root, parent, *children = NULL;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable) continue;
        char* name = NULL;
        if (XFetchName(display, children[i], &name) && name) {
            Send(display, children[i], KeyPress, keycode);
            Send(display, children[i], KeyRelease, keycode);
            XFree(name);
        }
        SendToNamed(display, children[i], keycode);
    }
    if (children) XFree(children);
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: press_key KEYSYM [DELAY]\n");
        return 2;
    }
    const KeySym sym = XStringToKeysym(argv[1]);
    if (sym == NoSymbol) {
        fprintf(stderr, "press_key: unknown key %s\n", argv[1]);
        return 2;
    }
    if (argc > 2) usleep((useconds_t)(atof(argv[2]) * 1e6));
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "press_key: no X display\n");
        return 1;
    }
    const unsigned keycode = XKeysymToKeycode(display, sym);
    SendToNamed(display, DefaultRootWindow(display), keycode);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
