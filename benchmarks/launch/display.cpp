// SPDX-License-Identifier: MIT
#include "display.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <xcb/damage.h>

namespace benchmarks::launch {
namespace {

// Finds the moment a started process first draws on the screen, by watching the X root window over
// its own connection. The constructor subscribes to top-level map events and to damage on the
// root; first_paint then takes events in order, learns the process's window from its map event and
// accepts the first later damage that overlaps it. Both kinds of event share one queue, which
// drain empties so that leftovers of one run are not read in the next.
bool overlap(const xcb_rectangle_t& a, const xcb_rectangle_t& b)
{
    // Strict comparisons, so rectangles that only touch do not overlap: with a at x 0, width 10,
    // and b at x 10, the test 10 < 10 fails.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

Display::Display() : m_connection(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(m_connection) != 0)
        throw std::runtime_error("cannot open the X display");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0)
        throw std::runtime_error("the X display has no DAMAGE extension");
    // The server assigns extension event numbers at run time, so the code is an offset from
    // first_event.
    m_damage_notify = static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
    // DAMAGE expects the version to be negotiated before its other requests; the reply itself is
    // not needed.
    free(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));

    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &events);
    xcb_damage_create(m_connection, xcb_generate_id(m_connection), m_root,
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    m_pid_atom = atom("_NET_WM_PID");
    drain();
}

Display::~Display()
{
    xcb_disconnect(m_connection);
}

std::optional<Clock::time_point> Display::first_paint(pid_t pid, Clock::time_point deadline)
{
    std::optional<xcb_rectangle_t> window; // in root coordinates, once mapped
    while (true) {
        xcb_generic_event_t* event = next_event(deadline);
        if (event == nullptr)
            return std::nullopt;
        // Taken before the event is handled, so the round trips below add nothing to the time.
        const Clock::time_point at = Clock::now();
        // The top bit only marks events sent by another client.
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (!window && window_pid(map->window) == pid) {
                // Damage that arrives during this round trip stays queued and is tested against
                // the window afterwards.
                window = geometry(map->window);
                xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, map->window,
                                    XCB_CURRENT_TIME);
                xcb_flush(m_connection);
            }
        } else if (type == m_damage_notify && window) {
            const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            if (overlap(damage->area, *window)) {
                free(event);
                return at;
            }
        }
        free(event);
    }
}

void Display::drain()
{
    // The server answers requests in order, so once this reply is in, events caused by earlier
    // requests are queued too.
    free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
        free(event);
}

xcb_generic_event_t* Display::next_event(Clock::time_point deadline)
{
    while (true) {
        // Looked at before waiting, as xcb may already have read events off the socket, and poll
        // would not wake for those.
        if (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            return event;
        if (xcb_connection_has_error(m_connection) != 0)
            throw std::runtime_error("lost the X display");
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return nullptr;
        pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left));
    }
}

xcb_atom_t Display::atom(const char* name)
{
    const auto cookie = xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(m_connection, cookie, nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return found;
}

std::optional<pid_t> Display::window_pid(xcb_window_t window)
{
    const auto cookie = xcb_get_property(m_connection, 0, window, m_pid_atom, XCB_ATOM_CARDINAL, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(m_connection, cookie, nullptr);
    std::optional<pid_t> pid;
    if (reply != nullptr && xcb_get_property_value_length(reply) == 4)
        pid = static_cast<pid_t>(*static_cast<const std::uint32_t*>(xcb_get_property_value(reply)));
    free(reply);
    return pid;
}

xcb_rectangle_t Display::geometry(xcb_window_t window)
{
    xcb_get_geometry_reply_t* reply =
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
    xcb_rectangle_t area{};
    // The border lies outside width and height: 100 wide with a border of 2 covers 104.
    if (reply != nullptr)
        area = {reply->x, reply->y, static_cast<std::uint16_t>(reply->width + 2 * reply->border_width),
                static_cast<std::uint16_t>(reply->height + 2 * reply->border_width)};
    free(reply);
    return area;
}

} // namespace benchmarks::launch
