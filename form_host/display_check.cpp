// SPDX-License-Identifier: MIT
#include "display_check.h"

#include "x11_clients.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace form_host {
namespace {

const char* variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

std::string how_to_get_a_display(std::string_view program)
{
    return "Start it from a desktop session, or on a virtual display: xvfb-run -a " + std::string(program);
}

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Qt's messages while it opens its platform: held, since a failure would print several lines
// before Qt's abort, and let through once the platform is open. A message handler is a plain
// function, so its state is here.
struct Opening
{
    std::mutex mutex;
    std::string program;
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
};
Opening opening;

// The display a platform plugin opens, as the environment names it; empty for any other plugin.
std::string display_of(std::string_view plugin)
{
    if (plugin == "xcb") {
        const char* display = variable("DISPLAY");
        return display != nullptr ? "the X display " + std::string(display) : "an X display, DISPLAY not set";
    }
    if (plugin.starts_with("wayland")) {
        const char* display = variable("WAYLAND_DISPLAY");
        return "the Wayland display " + std::string(display != nullptr ? display : "wayland-0");
    }
    return {};
}

// What Qt tried, in its order, from the messages it gave on each platform plugin.
std::string what_was_tried()
{
    static const QRegularExpression plugin(QStringLiteral(R"re(platform plugin "([^"]*)")re"));
    std::vector<std::string> tried;
    for (const HeldMessage& message : opening.held) {
        const QRegularExpressionMatch match = plugin.match(message.text);
        if (!match.hasMatch())
            continue;
        const std::string name = match.captured(1).toStdString();
        std::string attempt = display_of(name);
        if (attempt.empty()) {
            attempt = "the platform '" + name + "'";
            if (message.text.startsWith(QStringLiteral("Could not find")))
                attempt += ", which is not installed";
        }
        if (std::find(tried.begin(), tried.end(), attempt) == tried.end())
            tried.push_back(attempt);
    }
    std::string said;
    for (const std::string& attempt : tried)
        said += (said.empty() ? " on " : ", nor on ") + attempt;
    if (const char* platform = variable("QT_QPA_PLATFORM"))
        said += " (QT_QPA_PLATFORM=" + std::string(platform) + ")";
    return said;
}

// Qt looks into the runtime directory as it starts and, where none is named, says which one it took
// instead. The programs keep no files there: it is nothing the user needs to hear of.
bool tells_of_a_runtime_directory(const HeldMessage& message)
{
    return message.text.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(opening.mutex);
    if (type == QtFatalMsg) {
        std::cerr << opening.program << ": cannot open a window" << what_was_tried() << ". "
                  << how_to_get_a_display(opening.program) << '\n';
        std::_Exit(2); // Qt aborts once this handler returns; nothing half-opened is worth ending properly
    }
    opening.held.push_back({type, QByteArray(context.category), text});
}

// Without a session bus named, libdbus would start one through dbus-launch, which takes seconds,
// for a screen reader that cannot be listening on a bus nobody had started. The user's own bus is
// where the user's service manager puts it; where there is none, Qt finds no bus at once.
void name_no_new_session_bus()
{
    if (variable("DBUS_SESSION_BUS_ADDRESS") != nullptr)
        return;
    const char* runtime = variable("XDG_RUNTIME_DIR");
    const std::string user_bus =
        "unix:path=" + (runtime != nullptr ? std::string(runtime) : "/run/user/" + std::to_string(getuid())) +
        "/bus";
    setenv("DBUS_SESSION_BUS_ADDRESS", user_bus.c_str(), 1);
}

// A form's window is small and repaints a few small areas at a time, ten times a second where a shape
// moves. Through a shared-memory image Qt asks the X server a round trip before each paint, so as not
// to draw into pixels the server may still be reading; sent over the connection they need none, and
// cost the process and the server less.
void put_images_over_the_connection()
{
    setenv("QT_XCB_NO_MITSHM", "1", 0);
}

// Below 16 bits a pixel Qt's raster painter has no engine: the window would map and stay black.
constexpr int min_depth = 16;

} // namespace

std::unique_ptr<QApplication> open_application(int& argc, char** argv, std::string_view program)
{
    if (variable("QT_QPA_PLATFORM") == nullptr && variable("DISPLAY") == nullptr &&
        variable("WAYLAND_DISPLAY") == nullptr) {
        std::cerr << program
                  << ": no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set). "
                  << how_to_get_a_display(program) << '\n';
        return nullptr;
    }
    name_no_new_session_bus();
    put_images_over_the_connection();
    opening.program = program;
    opening.previous = qInstallMessageHandler(hold);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(opening.previous);
    for (const HeldMessage& message : opening.held) {
        if (tells_of_a_runtime_directory(message))
            continue;
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? nullptr : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    opening.held.clear();
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen != nullptr && screen->depth() < min_depth) {
        std::cerr << program << ": cannot draw a window on "
                  << display_of(QGuiApplication::platformName().toStdString()) << ", whose screen has "
                  << screen->depth() << "-bit colour; it needs " << min_depth << " bits or more. "
                  << how_to_get_a_display(program) << '\n';
        return nullptr;
    }
    report_lost_display(program);
    return application;
}

int close_application(std::unique_ptr<QApplication> application, int status)
{
    // Qt's Wayland platform can deadlock as it is torn down: its event thread waits in
    // wl_display_read_events for a read the main thread never makes, and the process, its window
    // gone, never ends (seen about once in a hundred closes under weston). Nothing is left to save.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    application.reset();
    return status;
}

} // namespace form_host
