// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace form_host {

// Centres the window's frame, decorations included, on the screen the user is working on, the one
// with the pointer: at once, by what is known of the frame, and once more when the window manager has
// framed the window, should the frame it added have moved the centre. Where the platform lets no client place
// itself, nothing moves.
void centre_frame(QWidget& window);

// Keeps the window at its size in the toolkit's pixels on every screen, whatever the screen's scale;
// a fixed window at its size whatever asks for another (the window manager, another client, a
// maximised or full-screen state from a title bar that offers it anyway, the toolkit's own on Wayland).
void keep_form_size(QWidget& window, bool fixed);

} // namespace form_host
