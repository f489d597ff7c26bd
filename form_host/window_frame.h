#pragma once

class QWidget;

namespace form_host {

// Centres the window's frame, decorations included, on the screen that holds it: at once, by what is
// known of the frame, and once more when the window manager has framed the window, should the frame
// it added have moved the centre. Where the platform lets no client place itself, nothing moves.
void centre_frame(QWidget& window);

// Keeps a fixed window at its size: a maximised or full-screen state, asked for by the window manager
// or by a title bar that offers it anyway (the toolkit's own, on Wayland), is undone at once.
void keep_fixed(QWidget& window);

} // namespace form_host
