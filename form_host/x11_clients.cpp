// SPDX-License-Identifier: MIT
#include "x11_clients.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <X11/Xlib.h>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <xcb/xcb.h>

namespace form_host {
namespace {

// A reply of the X server, freed as xcb asks; empty where the request failed.
template <class Reply> std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply)
{
    return {reply, &std::free};
}

// Only on Qt's X11 platform: the offscreen one answers for an X display of its own too, for GL.
QNativeInterface::QX11Application* x11()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
}

struct Watched
{
    QPointer<QWidget> window;
    bool withdrawal_ends_it;
    std::function<void()> end;
    xcb_window_t root;
    bool framed; // a window manager holds it in a frame of its own
    bool mapped;
};

// One filter for the application's watched windows. It only looks: Qt handles every event too.
class Watcher final : public QObject, public QAbstractNativeEventFilter
{
public:
    static Watcher& of(QCoreApplication& application)
    {
        static QPointer<Watcher> watcher;
        if (watcher == nullptr) {
            watcher = new Watcher(application);
            application.installNativeEventFilter(watcher);
        }
        return *watcher;
    }

    void watch(QWidget& window, bool withdrawal_ends_it, std::function<void()> end)
    {
        xcb_connection_t* connection = x11()->connection();
        const auto id = static_cast<xcb_window_t>(window.winId());
        const auto tree = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr));
        if (tree == nullptr)
            return;
        m_watched[id] = {&window,    withdrawal_ends_it,         std::move(end),
                         tree->root, tree->parent != tree->root, window.isVisible()};
        connect(&window, &QObject::destroyed, this, [this, id] { m_watched.erase(id); });
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case 0: // Qt's requests on a window that another client destroyed fail, which is no news
            return m_gone.contains(reinterpret_cast<const xcb_generic_error_t*>(event)->resource_id);
        case XCB_DESTROY_NOTIFY:
            destroyed(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
            break;
        case XCB_MAP_NOTIFY:
            if (Watched* watched = find(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window))
                watched->mapped = true;
            break;
        case XCB_UNMAP_NOTIFY:
            if (Watched* watched = find(reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window))
                watched->mapped = false;
            check_withdrawn(reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window);
            break;
        case XCB_REPARENT_NOTIFY: {
            const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            if (Watched* watched = find(reparent->window))
                watched->framed = reparent->parent != watched->root;
            check_withdrawn(reparent->window);
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    explicit Watcher(QCoreApplication& application) : QObject(&application) {}

    Watched* find(xcb_window_t id)
    {
        const auto found = m_watched.find(id);
        return found != m_watched.end() ? &found->second : nullptr;
    }

    void destroyed(xcb_window_t id)
    {
        if (find(id) == nullptr)
            return;
        m_gone.insert(id);
        end_later(id);
    }

    // A window is withdrawn when it is unmapped and no window manager holds it: with none running, or
    // once the manager has let it go back to the root. Iconifying and switching workspaces unmap a
    // window the manager keeps. The unmap and reparent of a manager that exits come with a map in the
    // same reply, so the decision waits until Qt has handled what it has read.
    void check_withdrawn(xcb_window_t id)
    {
        const Watched* watched = find(id);
        if (watched == nullptr || !watched->withdrawal_ends_it || watched->mapped || watched->framed)
            return;
        QTimer::singleShot(0, this, [this, id] {
            const Watched* still = find(id);
            if (still != nullptr && !still->mapped && !still->framed)
                end_later(id);
        });
    }

    // Ended from the event loop, not from inside Qt's handling of the event.
    void end_later(xcb_window_t id)
    {
        QTimer::singleShot(0, this, [this, id] {
            const Watched* watched = find(id);
            if (watched != nullptr && watched->window != nullptr && watched->window->isVisible())
                watched->end();
        });
    }

    std::map<xcb_window_t, Watched> m_watched;
    std::set<xcb_window_t> m_gone;
};

void watch(QWidget& window, bool withdrawal_ends_it, std::function<void()> end)
{
    if (x11() != nullptr)
        Watcher::of(*QCoreApplication::instance()).watch(window, withdrawal_ends_it, std::move(end));
}

// What the handlers below need, set once before they are installed: they are plain functions.
struct LostDisplay
{
    std::mutex mutex;
    std::string program;
    std::string display;
    xcb_connection_t* connection = nullptr;
    QtMessageHandler previous = nullptr;
};
LostDisplay lost;

[[noreturn]] void end_for_lost_display()
{
    lost.mutex.lock(); // never unlocked: a second thread that finds the loss waits here for the end
    std::cerr << lost.program << ": lost the X display " << lost.display
              << " (its server ended or the connection to it broke); the window is gone.\n";
    std::_Exit(display_lost_status);
}

// Xlib's default handler prints several lines and exits with status 1.
int on_xlib_io_error(Display*)
{
    end_for_lost_display();
}

// Qt says the connection broke in a warning of its own before it exits with status 1; any message
// once the connection is broken is about the loss.
void on_message(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (xcb_connection_has_error(lost.connection) != 0)
        end_for_lost_display();
    lost.previous(type, context, text);
}

} // namespace

void close_when_destroyed(QWidget& window)
{
    watch(window, false, [&window] { window.close(); });
}

void accept_when_withdrawn(QMessageBox& box)
{
    watch(box, true, [&box] { box.button(QMessageBox::Ok)->click(); });
}

std::optional<QMargins> frame_extents(const QWidget& window)
{
    QNativeInterface::QX11Application* application = x11();
    if (application == nullptr || window.windowHandle() == nullptr)
        return std::nullopt;
    xcb_connection_t* connection = application->connection();
    static constexpr char name[] = "_NET_FRAME_EXTENTS";
    const auto atom = owned(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr));
    if (atom == nullptr || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;
    const auto reply = owned(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()),
                                                atom->atom, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr));
    if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                    static_cast<int>(sides[3]));
}

void report_lost_display(std::string_view program)
{
    QNativeInterface::QX11Application* application = x11();
    if (application == nullptr)
        return;
    lost.program = program;
    const char* display = std::getenv("DISPLAY");
    lost.display = display != nullptr ? display : "";
    lost.connection = application->connection();
    // A write to a server that has gone raises SIGPIPE, which would end the program without a word;
    // ignored, the write fails instead, and the broken connection is reported as any other loss.
    std::signal(SIGPIPE, SIG_IGN);
    XSetIOErrorHandler(on_xlib_io_error);
    lost.previous = qInstallMessageHandler(on_message);
}

} // namespace form_host
