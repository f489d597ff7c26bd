// SPDX-License-Identifier: MIT
#include "timing.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>

namespace benchmarks {
namespace {

// Counts the paint events of a window's widgets while it lives, and finds the longest text of the
// fields among them.
class PaintCounter final : public QObject
{
public:
    explicit PaintCounter(QWidget& window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    int paints = 0;
    qsizetype longest_text = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window) {
            ++paints;
            if (const auto* field = qobject_cast<QLineEdit*>(watched))
                longest_text = std::max(longest_text, field->text().size());
        }
        return false;
    }

private:
    QWidget& m_window;
};

} // namespace

// Sums the first number of each thread's schedstat, its time on a CPU in nanoseconds: 1,500,000
// becomes 1.5 ms. A thread that ends meanwhile is skipped, and a directory that cannot be read
// gives 0. Only the difference of two readings is of use as a figure.
double cpu_ms(const std::string& tasks)
{
    double ns = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double on_cpu_ns = 0;
        if (schedstat >> on_cpu_ns)
            ns += on_cpu_ns;
    }
    return ns / 1e6;
}

Timings time_step(QWidget& window, const TimedStep& step, int samples)
{
    PaintCounter counter(window);
    Timings timings;
    for (int sample = 0; sample < samples; ++sample) {
        step.prepare(sample);
        // Lets the work that prepare caused finish before the clock starts; the settle after
        // restore keeps the undoing out of the next sample likewise.
        settle();
        // The counter runs on through all samples, so this sample's paints are those above this
        // mark. However many there are, the sample adds at most 1 to painted.
        const int paints = counter.paints;
        counter.longest_text = 0;
        const Clock::time_point start = Clock::now();
        step.act();
        // Inside the timed span, so that the events and repaints the action sets off are part of
        // its cost.
        settle();
        timings.us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        timings.painted += counter.paints > paints ? 1 : 0;
        timings.longest_painted_text = std::max(timings.longest_painted_text, counter.longest_text);
        step.restore();
        settle();
    }
    return timings;
}

} // namespace benchmarks
