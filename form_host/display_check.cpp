#include "display_check.h"

#include <QApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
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
        std::string attempt;
        if (name == "xcb") {
            const char* display = variable("DISPLAY");
            attempt = display != nullptr ? "the X display " + std::string(display)
                                         : "an X display, DISPLAY not set";
        } else if (name.starts_with("wayland")) {
            const char* display = variable("WAYLAND_DISPLAY");
            attempt = "the Wayland display " + std::string(display != nullptr ? display : "wayland-0");
        } else {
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
    opening.program = program;
    opening.previous = qInstallMessageHandler(hold);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(opening.previous);
    for (const HeldMessage& message : opening.held) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? nullptr : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    opening.held.clear();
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
