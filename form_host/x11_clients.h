// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <optional>
#include <string_view>

class QMessageBox;
class QWidget;

// What the programs do about other X clients acting on their windows, and about the X server going
// away. On any other platform each of these does nothing.
namespace form_host {

// The status a program ends with when its display goes away under it (EX_UNAVAILABLE).
inline constexpr int display_lost_status = 69;

// A window that another client destroys is closed, as if its user had closed it. One that is only
// unmapped, as window managers do on a switch of workspace, is left alone.
void close_when_destroyed(QWidget& window);

// A message box that another client destroys, or withdraws by unmapping it, ends as its OK would:
// its modal loop would otherwise run on for a window nobody can see or answer.
void accept_when_withdrawn(QMessageBox& box);

// The frame the window manager has put around a shown window, in device pixels, as it says on the
// window (left, top, right, bottom); none before it has framed it, or off X11.
std::optional<QMargins> frame_extents(const QWidget& window);

// From here on, losing the connection to the X server ends the program with one line that names it
// and display_lost_status, instead of the toolkit's and Xlib's lines and status 1, or SIGPIPE.
void report_lost_display(std::string_view program);

} // namespace form_host
