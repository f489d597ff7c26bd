// SPDX-License-Identifier: MIT
// bouncingcircle's form under a Wayland compositor (real_desktop_test starts it under weston): the
// width the program reads, and so the bound its circle turns at, is the window's outer width as the
// compositor holds it, the toolkit's title bar and borders included, which its probe reports.
#include "bouncing_circle/bouncingcircle.h"
#include "form_host/host.h"
#include "form_host/qt_convert.h"
#include "form_host/testing/recording.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The width of this process's window as the compositor holds it, or 0 before it has one.
int compositor_width()
{
    const char* path = std::getenv("FORM_PROBE_SOCKET");
    if (path == nullptr)
        return 0;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path);
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string reply;
    if (connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        const std::string ask = "window " + std::to_string(getpid()) + "\n";
        if (write(probe, ask.data(), ask.size()) == static_cast<ssize_t>(ask.size())) {
            char c = 0;
            while (read(probe, &c, 1) == 1 && c != '\n')
                reply += c;
        }
    }
    close(probe);
    return QJsonDocument::fromJson(QByteArray::fromStdString(reply)).object().value("width").toInt();
}

} // namespace

class OuterWidthTest : public QObject
{
    Q_OBJECT

private slots:
    void the_circle_turns_at_the_windows_outer_width()
    {
        QVERIFY2(std::getenv("FORM_PROBE_SOCKET") != nullptr, "run by real_desktop_test, under weston");
        form_host::testing::RecordingServices services({}, form_host::testing::Ticks::Delivered);
        form_host::Host host(bouncingcircle::program, services);
        host.start();
        QVERIFY(QTest::qWaitForWindowExposed(&host.window()));
        QTRY_VERIFY_WITH_TIMEOUT(compositor_width() > host.window().width(), 30000);
        const auto bound = static_cast<form_host::Twips>(form_host::to_twips(compositor_width()));
        QCOMPARE(host.width(), bound);

        host.get<form_host::ScrollBar>("HsbSpeed").set_value(100);
        auto& circle = host.get<form_host::Shape>("ShpCirc");
        for (int steps = 0; host.vars<bouncingcircle::Vars>().moving_right == form_host::truth_true;
             ++steps) {
            QVERIFY2(circle.left() + circle.width() <= bound, "the circle passed the bound");
            QVERIFY2(steps <= bound / 100, "the circle never turned");
            services.deliver_tick("TmrMove");
        }
        QVERIFY2(circle.left() + circle.width() + 100 > bound, "the circle turned before the bound");
    }
};

QTEST_MAIN(OuterWidthTest)
#include "outer_width_test.moc"
