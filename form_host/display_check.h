// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string_view>

class QApplication;

namespace form_host {

// The application, opened on the platform Qt picks from the environment. Where there is no display
// to open a window on, the program says so on stderr, naming what it tried and how to get one, and
// ends with status 2: the function returns nullptr when no display is named at all or the one opened
// has too few bits a pixel to paint on, and ends the process itself when Qt fails to open the one
// named, which Qt would end in an abort. Once open, losing an X display ends the program with its
// own status (report_lost_display). Without a session bus named, none is started; images go to an X
// server over the connection, not through shared memory.
std::unique_ptr<QApplication> open_application(int& argc, char** argv, std::string_view program);

// Ends the application, its windows closed, and returns the status for main to return. Where the
// platform is Wayland the process ends here with that status, without the toolkit's teardown.
int close_application(std::unique_ptr<QApplication> application, int status);

} // namespace form_host
