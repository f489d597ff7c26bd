#include "driven_form.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace benchmarks {

// Counts the form's paint events, and closes any message box: one waits for a user who is not there.
class DrivenForm::Watcher final : public QObject
{
public:
    explicit Watcher(QWidget& window) : m_window(window)
    {
        qApp->installEventFilter(this);
        m_boxes_check.setInterval(1000);
        QObject::connect(&m_boxes_check, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes << box->text();
                box->reject();
            }
        });
        m_boxes_check.start();
    }

    ~Watcher() override { qApp->removeEventFilter(this); }

    int paints = 0;
    QStringList boxes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window)
            ++paints;
        return false;
    }

private:
    QWidget& m_window;
    QTimer m_boxes_check;
};

DrivenForm::DrivenForm(const form_host::Program& program, form_host::Ticks ticks,
                       form_host::Host::Clock clock)
    : m_name(program.name), m_host(std::make_unique<form_host::Host>(program, std::move(clock), ticks))
{
    m_watcher = std::make_unique<Watcher>(window());
    m_host->start();
    window().activateWindow();
    if (!QTest::qWaitForWindowExposed(&window()))
        throw std::runtime_error(std::string(m_name) + ": the form was never shown");
    settle();
}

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
    return m_watcher->paints;
}

const QStringList& DrivenForm::boxes() const
{
    return m_watcher->boxes;
}

} // namespace benchmarks
