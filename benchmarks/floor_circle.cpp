// SPDX-License-Identifier: MIT
// The plain Qt program that does what bouncingcircle does, written as anyone would write it: a
// window with a scroll bar for the speed, a timer at 100 ms and a paintEvent that draws the red
// circle. The floor for bouncingcircle's own figures.
//   floor_circle             at speed 0, as the program starts
//   floor_circle --speed N   the circle moving N twips a tick
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <string>

namespace {

constexpr int twips_per_pixel = 15;

class CircleWindow final : public QWidget
{
public:
    explicit CircleWindow(int speed)
    {
        resize(312, 206);
        m_speed.setGeometry(88, 128, 121, 17);
        m_speed.setRange(0, 100);
        m_speed.setPageStep(10);
        m_speed.setValue(speed);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(100);
        connect(&m_timer, &QTimer::timeout, this, &CircleWindow::step);
        m_timer.start();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::red);
        painter.drawEllipse(m_left / twips_per_pixel, 48, 27, 27);
    }

private:
    // Across the window and back, turning where the next step would leave it.
    void step()
    {
        const int v = m_speed.value();
        const int bound = width() * twips_per_pixel;
        if (m_right && m_left + v + side <= bound)
            m_left += v;
        else if (!m_right && m_left - v >= 0)
            m_left -= v;
        else
            m_right = !m_right;
        update();
    }

    static constexpr int side = 405;
    QScrollBar m_speed{Qt::Horizontal, this};
    QTimer m_timer;
    int m_left = 120;
    bool m_right = true;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const int speed = argc > 2 && std::strcmp(argv[1], "--speed") == 0 ? std::stoi(argv[2]) : 0;
    CircleWindow window(speed);
    window.show();
    return QApplication::exec();
}
