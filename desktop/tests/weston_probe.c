// SPDX-License-Identifier: MIT
/* A weston module for the tests: on a socket named by FORM_PROBE_SOCKET it reports a client's
 * window as the compositor holds it, and makes the requests a user makes through the shell:
 * maximise, fullscreen, resize, close. Headless weston has no seat, so nothing else could.
 *
 * One command a line, one reply a line:
 *   window PID          {"app_id":..., "title":..., "width":..., ...} or none
 *   maximize PID        ok or none        fullscreen PID, close PID likewise
 *   resize PID W H      ok or none
 *   click PID X Y       ok, "not over it" or none: the probe's own pointer clicks the window at X, Y
 *                       from the top left of its whole window, the title bar the client draws
 *                       included, once the compositor finds the window under the pointer
 *
 * A client answers a configure by acknowledging it, and commits only when it has something new to
 * show, so the reply also counts the configures sent to the client, says whether it acknowledged
 * the last one, and gives the size and states of the last it acknowledged: what it agreed to.
 */
#include <errno.h>
#include <libweston/libweston.h>
#include <libweston/version.h>
#if WESTON_VERSION_MAJOR >= 12
#include <libweston/desktop.h>
#else
#include <libweston-desktop/libweston-desktop.h>
#endif
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>
#include <wayland-server-core.h>

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]);

/* Exported by libweston for its backends and declared in its private backend.h, which is not
 * installed: a seat of the probe's own, for the pointer a headless weston lacks. Weston 12 gave
 * positions as coordinates rather than two doubles; weston 16 takes each input as an event. */
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* compositor, const char* name);
int weston_seat_init_pointer(struct weston_seat* seat);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
void notify_pointer_frame(struct weston_seat* seat);
#if WESTON_VERSION_MAJOR >= 16
void notify_motion(const struct weston_pointer_motion_event* event);
void notify_button(const struct weston_pointer_button_event* event);
#else
#if WESTON_VERSION_MAJOR >= 12
void notify_motion_absolute(struct weston_seat* seat, const struct timespec* time,
                            struct weston_coord_global pos);
#else
void notify_motion_absolute(struct weston_seat* seat, const struct timespec* time, double x, double y);
#endif
void notify_button(struct weston_seat* seat, const struct timespec* time, int32_t button,
                   enum wl_pointer_button_state state);
#endif

struct toplevel_configure
{
    int32_t width, height;
    bool maximized, fullscreen;
};

/* What one client was sent and what it acknowledged, from the protocol as it passes. */
struct conversation
{
    struct wl_list link;
    struct wl_client* client;
    unsigned configures, maximizing; /* maximizing: configures with the maximised state */
    uint32_t last_sent, last_acked;  /* serials: a client that made a window anew leaves some unanswered */
    struct toplevel_configure pending, acked;
    struct
    {
        uint32_t serial;
        struct toplevel_configure configure;
    } sent[16]; /* the last configures sent, by serial */
    struct wl_listener client_destroyed;
};

struct probe
{
    struct weston_compositor* compositor;
    struct wl_list surfaces; /* struct tracked::link, oldest first */
    unsigned created;
    struct wl_list conversations; /* struct conversation::link */
    struct wl_listener surface_created;
    struct weston_seat seat;
};

/* Each surface, with how many commits it made. */
struct tracked
{
    struct wl_list link;
    struct weston_surface* surface;
    unsigned number; /* in the order of creation */
    unsigned commits;
    struct wl_listener committed;
    struct wl_listener destroyed;
};

struct connection
{
    struct probe* probe;
    int fd;
    struct wl_event_source* source;
    char line[512];
    size_t length;
};

static void on_commit(struct wl_listener* listener, void* data)
{
    struct tracked* tracked = wl_container_of(listener, tracked, committed);
    (void)data;
    tracked->commits++;
}

static void on_destroy(struct wl_listener* listener, void* data)
{
    struct tracked* tracked = wl_container_of(listener, tracked, destroyed);
    (void)data;
    wl_list_remove(&tracked->link);
    wl_list_remove(&tracked->committed.link);
    wl_list_remove(&tracked->destroyed.link);
    free(tracked);
}

static void on_surface_created(struct wl_listener* listener, void* data)
{
    struct probe* probe = wl_container_of(listener, probe, surface_created);
    struct tracked* tracked = calloc(1, sizeof *tracked);
    if (!tracked)
        return;
    tracked->surface = data;
    tracked->number = ++probe->created;
    tracked->committed.notify = on_commit;
    tracked->destroyed.notify = on_destroy;
    wl_signal_add(&tracked->surface->commit_signal, &tracked->committed);
    wl_signal_add(&tracked->surface->destroy_signal, &tracked->destroyed);
    wl_list_insert(probe->surfaces.prev, &tracked->link);
}

static void on_client_destroyed(struct wl_listener* listener, void* data)
{
    struct conversation* conversation = wl_container_of(listener, conversation, client_destroyed);
    (void)data;
    wl_list_remove(&conversation->link);
    wl_list_remove(&conversation->client_destroyed.link);
    free(conversation);
}

static struct conversation* conversation_of(struct probe* probe, struct wl_client* client)
{
    struct conversation* conversation;
    wl_list_for_each(conversation, &probe->conversations, link)
    {
        if (conversation->client == client)
            return conversation;
    }
    conversation = calloc(1, sizeof *conversation);
    if (!conversation)
        return NULL;
    conversation->client = client;
    conversation->client_destroyed.notify = on_client_destroyed;
    wl_client_add_destroy_listener(client, &conversation->client_destroyed);
    wl_list_insert(&probe->conversations, &conversation->link);
    return conversation;
}

/* Each xdg_toplevel.configure is followed by the xdg_surface.configure that carries its serial. */
static void on_message(void* data, enum wl_protocol_logger_type direction,
                       const struct wl_protocol_logger_message* message)
{
    struct probe* probe = data;
    const char* interface = wl_resource_get_class(message->resource);
    const char* name = message->message->name;
    struct conversation* conversation;
    if (strcmp(interface, "xdg_toplevel") && strcmp(interface, "xdg_surface"))
        return;
    conversation = conversation_of(probe, wl_resource_get_client(message->resource));
    if (!conversation)
        return;
    if (direction == WL_PROTOCOL_LOGGER_EVENT && !strcmp(interface, "xdg_toplevel") &&
        !strcmp(name, "configure")) {
        const struct wl_array* states = message->arguments[2].a;
        const uint32_t* state;
        conversation->pending =
            (struct toplevel_configure){message->arguments[0].i, message->arguments[1].i, false, false};
        wl_array_for_each(state, states)
        {
            conversation->pending.maximized |= *state == 1;  /* XDG_TOPLEVEL_STATE_MAXIMIZED */
            conversation->pending.fullscreen |= *state == 2; /* XDG_TOPLEVEL_STATE_FULLSCREEN */
        }
    } else if (direction == WL_PROTOCOL_LOGGER_EVENT && !strcmp(name, "configure")) {
        unsigned slot = conversation->configures++ % 16;
        conversation->maximizing += conversation->pending.maximized;
        conversation->sent[slot].serial = conversation->last_sent = message->arguments[0].u;
        conversation->sent[slot].configure = conversation->pending;
    } else if (direction == WL_PROTOCOL_LOGGER_REQUEST && !strcmp(name, "ack_configure")) {
        unsigned slot;
        conversation->last_acked = message->arguments[0].u;
        for (slot = 0; slot < 16; ++slot) {
            if (conversation->sent[slot].serial == message->arguments[0].u)
                conversation->acked = conversation->sent[slot].configure;
        }
    }
}

/* The client's first window with a title: its main window, not a menu or a tooltip. */
static struct tracked* window_of(struct probe* probe, long pid)
{
    struct tracked* tracked;
    wl_list_for_each(tracked, &probe->surfaces, link)
    {
        struct weston_desktop_surface* desktop;
        if (!weston_surface_is_desktop_surface(tracked->surface))
            continue;
        desktop = weston_surface_get_desktop_surface(tracked->surface);
        if (weston_desktop_surface_get_pid(desktop) == pid && weston_desktop_surface_get_title(desktop))
            return tracked;
    }
    return NULL;
}

static void put_string(FILE* out, const char* key, const char* value)
{
    fprintf(out, "\"%s\":\"", key);
    for (; value && *value; ++value) {
        if (*value == '"' || *value == '\\')
            fprintf(out, "\\%c", *value);
        else if ((unsigned char)*value < 0x20)
            fprintf(out, "\\u%04x", *value);
        else
            fputc(*value, out);
    }
    fputs("\",", out);
}

/* Whether the shell shows the window: it keeps a minimised one in a layer of its own that it never
 * puts in the compositor's list of layers. */
static bool shown(struct weston_surface* surface)
{
    struct weston_view* view;
    struct weston_layer* layer;
    wl_list_for_each(view, &surface->views, surface_link)
    {
        wl_list_for_each(layer, &surface->compositor->layer_list, link)
        {
            if (view->layer_link.layer == layer)
                return true;
        }
    }
    return false;
}

static void move_pointer(struct weston_seat* seat, struct timespec* now, double x, double y)
{
#if WESTON_VERSION_MAJOR >= 16
    struct weston_pointer_motion_event event;
    struct weston_coord_global position = {{x, y}};
    weston_pointer_motion_event_init(&event, now, seat, WESTON_POINTER_MOTION_ABS, &position, NULL, NULL);
    notify_motion(&event);
#elif WESTON_VERSION_MAJOR >= 12
    notify_motion_absolute(seat, now, (struct weston_coord_global){{x, y}});
#else
    notify_motion_absolute(seat, now, x, y);
#endif
    notify_pointer_frame(seat);
}

static void press_left(struct weston_seat* seat, struct timespec* now, enum wl_pointer_button_state state)
{
#if WESTON_VERSION_MAJOR >= 16
    struct weston_pointer_button_event event;
    weston_pointer_button_event_init(&event, now, seat, BTN_LEFT, state);
    notify_button(&event);
#else
    notify_button(seat, now, BTN_LEFT, state);
#endif
    notify_pointer_frame(seat);
}

/* Where the view's surface has its top left corner in the compositor's space. */
static void origin_of(struct weston_view* view, double* x, double* y)
{
#if WESTON_VERSION_MAJOR >= 12
    struct weston_coord_global origin = weston_view_get_pos_offset_global(view);
    *x = origin.c.x;
    *y = origin.c.y;
#else
    *x = view->geometry.x;
    *y = view->geometry.y;
#endif
}

/* Clicks only once the pointer is over the window: the compositor picks the view under the pointer
 * from the views it has drawn, so a window mapped since its last repaint is not yet found there. */
static bool click(struct probe* probe, struct weston_surface* surface, int x, int y)
{
    struct weston_desktop_surface* desktop = weston_surface_get_desktop_surface(surface);
    struct weston_geometry geometry = weston_desktop_surface_get_geometry(desktop);
    struct weston_view* view = wl_container_of(surface->views.next, view, surface_link);
    struct timespec now;
    double origin_x, origin_y;
    if (wl_list_empty(&surface->views))
        return false;
    clock_gettime(CLOCK_MONOTONIC, &now);
    origin_of(view, &origin_x, &origin_y);
    move_pointer(&probe->seat, &now, origin_x + geometry.x + x, origin_y + geometry.y + y);
    if (!probe->seat.pointer_state->focus || probe->seat.pointer_state->focus->surface != surface)
        return false;
    press_left(&probe->seat, &now, WL_POINTER_BUTTON_STATE_PRESSED);
    press_left(&probe->seat, &now, WL_POINTER_BUTTON_STATE_RELEASED);
    return true;
}

static void describe(FILE* out, struct probe* probe, struct tracked* tracked)
{
    struct weston_desktop_surface* desktop = weston_surface_get_desktop_surface(tracked->surface);
    struct wl_client* client = wl_resource_get_client(tracked->surface->resource);
    struct conversation* conversation = conversation_of(probe, client);
    struct weston_geometry geometry = weston_desktop_surface_get_geometry(desktop);
    fprintf(out, "{\"surface\":%u,", tracked->number);
    put_string(out, "app_id", weston_desktop_surface_get_app_id(desktop));
    put_string(out, "title", weston_desktop_surface_get_title(desktop));
    fprintf(out, "\"width\":%d,\"height\":%d,\"shown\":%s,", geometry.width, geometry.height,
            shown(tracked->surface) ? "true" : "false");
    fprintf(out, "\"maximized\":%s,\"fullscreen\":%s,\"commits\":%u,",
            weston_desktop_surface_get_maximized(desktop) ? "true" : "false",
            weston_desktop_surface_get_fullscreen(desktop) ? "true" : "false", tracked->commits);
    if (conversation)
        fprintf(out,
                "\"configures\":%u,\"answered\":%s,\"maximizing\":%u,\"acked\":{\"width\":%d,"
                "\"height\":%d,\"maximized\":%s,\"fullscreen\":%s}",
                conversation->configures,
                conversation->last_acked == conversation->last_sent ? "true" : "false",
                conversation->maximizing, conversation->acked.width, conversation->acked.height,
                conversation->acked.maximized ? "true" : "false",
                conversation->acked.fullscreen ? "true" : "false");
    fputc('}', out);
}

/* What the shell does on a user's request: the state, with the size of the output beside it. */
static void request(struct probe* probe, struct weston_desktop_surface* desktop, const char* what, int width,
                    int height)
{
    struct weston_output* output = wl_container_of(probe->compositor->output_list.next, output, link);
    if (!strcmp(what, "maximize")) {
        weston_desktop_surface_set_maximized(desktop, true);
        weston_desktop_surface_set_size(desktop, output->width, output->height);
    } else if (!strcmp(what, "fullscreen")) {
        weston_desktop_surface_set_fullscreen(desktop, true);
        weston_desktop_surface_set_size(desktop, output->width, output->height);
    } else if (!strcmp(what, "resize")) {
        weston_desktop_surface_set_size(desktop, width, height);
    } else {
        weston_desktop_surface_close(desktop);
    }
}

static void answer(struct connection* connection, const char* line)
{
    char what[16];
    long pid = 0;
    int width = 0, height = 0;
    char* text = NULL;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    struct tracked* tracked;
    int fields = sscanf(line, "%15s %ld %d %d", what, &pid, &width, &height);
    if (!out)
        return;
    tracked = fields >= 2 ? window_of(connection->probe, pid) : NULL;
    if (!tracked) {
        fputs("none", out);
    } else if (!strcmp(what, "window")) {
        describe(out, connection->probe, tracked);
    } else if (!strcmp(what, "click") && fields == 4) {
        fputs(click(connection->probe, tracked->surface, width, height) ? "ok" : "not over it", out);
    } else if (!strcmp(what, "maximize") || !strcmp(what, "fullscreen") || !strcmp(what, "close") ||
               (!strcmp(what, "resize") && fields == 4)) {
        request(connection->probe, weston_surface_get_desktop_surface(tracked->surface), what, width, height);
        fputs("ok", out);
    } else {
        fputs("unknown", out);
    }
    fputc('\n', out);
    fclose(out);
    if (write(connection->fd, text, size) != (ssize_t)size)
        weston_log("form probe: a reply was cut short\n");
    free(text);
}

static int on_readable(int fd, uint32_t mask, void* data)
{
    struct connection* connection = data;
    ssize_t got =
        read(fd, connection->line + connection->length, sizeof connection->line - 1 - connection->length);
    char* end;
    (void)mask;
    if (got <= 0 || connection->length + (size_t)got >= sizeof connection->line - 1) {
        wl_event_source_remove(connection->source);
        close(fd);
        free(connection);
        return 0;
    }
    connection->length += (size_t)got;
    connection->line[connection->length] = '\0';
    while ((end = strchr(connection->line, '\n'))) {
        *end = '\0';
        answer(connection, connection->line);
        connection->length -= (size_t)(end + 1 - connection->line);
        memmove(connection->line, end + 1, connection->length + 1);
    }
    return 0;
}

static int on_connect(int fd, uint32_t mask, void* data)
{
    struct probe* probe = data;
    struct connection* connection;
    int client = accept(fd, NULL, NULL);
    (void)mask;
    if (client < 0)
        return 0;
    connection = calloc(1, sizeof *connection);
    if (!connection) {
        close(client);
        return 0;
    }
    connection->probe = probe;
    connection->fd = client;
    connection->source = wl_event_loop_add_fd(wl_display_get_event_loop(probe->compositor->wl_display),
                                              client, WL_EVENT_READABLE, on_readable, connection);
    return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[])
{
    const char* path = getenv("FORM_PROBE_SOCKET");
    struct sockaddr_un address = {.sun_family = AF_UNIX};
    struct probe* probe;
    int fd;
    (void)argc;
    (void)argv;
    if (!path || strlen(path) >= sizeof address.sun_path) {
        weston_log("form probe: FORM_PROBE_SOCKET names no usable path\n");
        return -1;
    }
    strcpy(address.sun_path, path);
    fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || bind(fd, (struct sockaddr*)&address, sizeof address) < 0 || listen(fd, 4) < 0) {
        weston_log("form probe: cannot listen on %s: %s\n", path, strerror(errno));
        return -1;
    }
    probe = calloc(1, sizeof *probe);
    if (!probe)
        return -1;
    probe->compositor = compositor;
    wl_list_init(&probe->surfaces);
    wl_list_init(&probe->conversations);
    wl_display_add_protocol_logger(compositor->wl_display, on_message, probe);
    weston_seat_init(&probe->seat, compositor, "probe");
    weston_seat_init_pointer(&probe->seat);
    weston_seat_init_keyboard(&probe->seat, NULL);
    probe->surface_created.notify = on_surface_created;
    wl_signal_add(&compositor->create_surface_signal, &probe->surface_created);
    wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), fd, WL_EVENT_READABLE, on_connect,
                         probe);
    return 0;
}
