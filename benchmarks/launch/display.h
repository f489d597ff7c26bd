// SPDX-License-Identifier: MIT
#pragma once

#include "benchmarks/report.h"

#include <cstdint>
#include <optional>
#include <sys/types.h>
#include <xcb/xcb.h>

namespace benchmarks::launch {

// The display, watched for a new window's first paint: the root's substructure shows each top-level
// window as it is mapped, and a damage object on the root reports all drawing, its children's included.
class Display
{
public:
    Display();
    ~Display();

    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // When the first drawing into a mapped window of the process reached the screen. The window is
    // given the input focus once mapped, as a window manager gives it, so that it waits for input as
    // it would on a desktop: with its focused control's cursor shown.
    std::optional<Clock::time_point> first_paint(pid_t pid, Clock::time_point deadline);

    // Drops what is queued, such as the damage a closed window leaves on the root.
    void drain();

private:
    xcb_generic_event_t* next_event(Clock::time_point deadline);
    xcb_atom_t atom(const char* name);
    std::optional<pid_t> window_pid(xcb_window_t window);
    xcb_rectangle_t geometry(xcb_window_t window);

    xcb_connection_t* m_connection;
    xcb_window_t m_root = XCB_NONE;
    xcb_atom_t m_pid_atom = XCB_ATOM_NONE;
    std::uint8_t m_damage_notify = 0;
};

} // namespace benchmarks::launch
