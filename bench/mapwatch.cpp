// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and times it from exec to the mapping of its first top-level window on the
// X display, by watching the root window's structure events: no polling, nothing added to the
// program. Then it lets the program paint for a moment and closes its windows the way a window
// manager's close box does (WM_DELETE_WINDOW), newest first, again every half second for
// whatever stays open (a message the start showed comes before the main window can close), and
// waits for the program to end.
//
//   mapwatch [--hold MS] [--timeout MS] -- PROGRAM ARGS...
//
// Prints "mapped_ms <milliseconds>" on standard output, then "quit_ms <milliseconds>" from the
// close request to the program's end; exits with the program's exit status, or 2 when no window
// was mapped in time.

#include <xcb/xcb.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

double nowMs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return result;
}

// The program's top-level windows on screen now, oldest first.
std::vector<xcb_window_t> shown;

void follow(xcb_generic_event_t *event)
{
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_MAP_NOTIFY) {
        const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
        if (!map->override_redirect)
            shown.push_back(map->window);
    } else if (type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY) {
        const xcb_window_t gone = type == XCB_UNMAP_NOTIFY
            ? reinterpret_cast<xcb_unmap_notify_event_t *>(event)->window
            : reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window;
        std::erase(shown, gone);
    }
}

int exitStatus(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

} // namespace

int main(int argc, char **argv)
{
    int hold = 300;
    int timeout = 30000;
    int first = 1;
    for (; first < argc; ++first) {
        if (!std::strcmp(argv[first], "--hold") && first + 1 < argc)
            hold = std::atoi(argv[++first]);
        else if (!std::strcmp(argv[first], "--timeout") && first + 1 < argc)
            timeout = std::atoi(argv[++first]);
        else if (!std::strcmp(argv[first], "--")) {
            ++first;
            break;
        } else
            break;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: mapwatch [--hold MS] [--timeout MS] -- PROGRAM ARGS...\n");
        return 64;
    }

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "mapwatch: cannot open the display\n");
        return 69;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t protocols = atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atom(connection, "WM_DELETE_WINDOW");
    xcb_flush(connection);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        std::perror("mapwatch: exec");
        _exit(127);
    }

    pollfd display = {xcb_get_file_descriptor(connection), POLLIN, 0};
    bool mapped = false;
    while (!mapped) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            follow(event);
            std::free(event);
            if (!mapped && !shown.empty()) {
                mapped = true;
                std::printf("mapped_ms %.2f\n", nowMs() - start);
                std::fflush(stdout);
            }
        }
        if (mapped)
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "mapwatch: the program ended before it showed a window\n");
            return 2;
        }
        if (nowMs() - start > timeout) {
            std::fprintf(stderr, "mapwatch: no window within %d ms\n", timeout);
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return 2;
        }
        poll(&display, 1, 50);
    }

    usleep(useconds_t(hold) * 1000);
    const double closed = nowMs();
    int status = 0;
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            follow(event);
            std::free(event);
        }
        for (auto window = shown.rbegin(); window != shown.rend(); ++window) {
            xcb_client_message_event_t close {};
            close.response_type = XCB_CLIENT_MESSAGE;
            close.format = 32;
            close.window = *window;
            close.type = protocols;
            close.data.data32[0] = deleteWindow;
            close.data.data32[1] = XCB_CURRENT_TIME;
            xcb_send_event(connection, 0, *window, XCB_EVENT_MASK_NO_EVENT,
                reinterpret_cast<const char *>(&close));
        }
        xcb_flush(connection);
        bool ended = false;
        for (int waited = 0; waited < 2500 && !ended; ++waited) {
            ended = waitpid(child, &status, WNOHANG) == child;
            if (!ended)
                usleep(200);
        }
        if (ended)
            break;
    }
    std::printf("quit_ms %.2f\n", nowMs() - closed);
    xcb_disconnect(connection);
    return exitStatus(status);
}
