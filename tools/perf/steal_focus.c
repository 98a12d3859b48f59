/* Opens a small window on the X display and takes the keyboard focus, so the game's window loses
 * it (the game then pauses, as it does when a player switches away). Holds it for SECONDS. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? atoi(argv[1]) : 10;
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "steal_focus: no X display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const Window window = XCreateSimpleWindow(display, root, 0, 0, 16, 16, 0, 0, 0);
    XMapRaised(display, window);
    XSync(display, False);
    usleep(100000);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    sleep((unsigned)seconds);
    XCloseDisplay(display);
    return 0;
}
