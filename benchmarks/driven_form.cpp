/*
 * Builds a program's form on recording services, shows it and counts the paint events reaching its
 * window. The constructor returns only once the form is exposed and settled, so a caller starts
 * with nothing left over from the opening. click delivers the mouse events alone; settle then runs
 * what they posted.
 */
#include "driven_form.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QTest>

namespace benchmarks {

// Counts the paint events of the form's widgets.
class DrivenForm::PaintCounter final : public QObject
{
public:
    // Installed on the application, so one filter also sees widgets created later.
    explicit PaintCounter(QWidget& window) : m_window(window) { qApp->installEventFilter(this); }

    ~PaintCounter() override { qApp->removeEventFilter(this); }

    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window)
            ++paints;
        // False passes the event on, so counting never keeps a widget from painting.
        return false;
    }

private:
    QWidget& m_window;
};

DrivenForm::DrivenForm(const form_host::Program& program, form_host::testing::Ticks ticks,
                       form_host::testing::Clock clock)
    : m_name(program.name), m_services(std::move(clock), ticks),
      m_host(std::make_unique<form_host::Host>(program, m_services))
{
    // Made after the host, whose window it needs, and before start(), so the first paints count
    // too.
    m_paints = std::make_unique<PaintCounter>(window());
    m_host->start();
    window().activateWindow();
    if (!QTest::qWaitForWindowExposed(&window()))
        throw std::runtime_error(std::string(m_name) + ": the form was never shown");
    settle();
}

// Defaulted here, where PaintCounter is complete, as unique_ptr's deletion requires.
DrivenForm::~DrivenForm() = default;

void DrivenForm::click(std::string_view button)
{
    QTest::mouseClick(&widget(button), Qt::LeftButton);
}

void DrivenForm::settle()
{
    // Ends when a pass finds nothing to do; the bound keeps a repeating zero-time timer from holding it.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int pass = 0; pass < 1000; ++pass) {
        QCoreApplication::sendPostedEvents();
        if (!dispatcher->processEvents(QEventLoop::AllEvents))
            break;
    }
}

int DrivenForm::paints() const
{
    return m_paints->paints;
}

QStringList DrivenForm::boxes() const
{
    QStringList texts;
    for (const form_host::testing::SeenBox& box : m_services.boxes())
        texts << box.text;
    return texts;
}

} // namespace benchmarks
