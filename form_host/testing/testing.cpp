// SPDX-License-Identifier: MIT
#include "testing.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QStyleOptionSlider>
#include <stdexcept>

namespace form_host::testing {

QWidget* control_widget(Host& host, std::string_view control)
{
    // Searches the whole tree below the window by object name, so a control nested in another is
    // found too.
    return host.window().findChild<QWidget*>(from_text(control));
}

void fail_step(const std::string& message, std::source_location where)
{
    if (QTest::currentTestFunction() == nullptr)
        throw std::runtime_error(message);
    // qFail records the failure without throwing, so whoever calls fail_step must be able to go on
    // after it returns.
    QTest::qFail(message.c_str(), where.file_name(), static_cast<int>(where.line()));
}

void press(Host& host, std::string_view button, std::source_location where)
{
    // The cast yields null for a missing widget as well as for one that is not a button, so both
    // end in the same failure.
    if (auto* found = qobject_cast<QAbstractButton*>(control_widget(host, button)))
        found->click();
    else
        fail_step(std::string(host.name()) + " has no button named '" + std::string(button) + "'", where);
}

void activate(QWidget& window)
{
    window.activateWindow(); // asks the windowing system, which on X11 takes a round trip
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QApplication::setActiveWindow(&window); // at once; later Qt has only the request above
#endif
}

void settle()
{
    // Ends when a pass finds nothing to do; the bound keeps a repeating zero-time timer from holding it.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // After 1000 passes it returns as if settled, without failing the test.
    for (int pass = 0; pass < 1000; ++pass) {
        QCoreApplication::sendPostedEvents();
        if (!dispatcher->processEvents(QEventLoop::AllEvents))
            break;
    }
}

StartedForm::StartedForm(const Program& program, Clock clock, Ticks ticks)
    : m_services(std::make_unique<RecordingServices>(std::move(clock), ticks)),
      m_host(std::make_unique<Host>(program, *m_services))
{
    // The host already holds a reference to the services, which works because m_services is
    // declared, and so built, first.
    m_host->start();
    // A program may end while it starts. There is then no window to wait for, and the caller can
    // tell by host().ended().
    if (m_host->ended())
        return;
    activate(m_host->window());
    if (!QTest::qWaitForWindowActive(&m_host->window()))
        fail_step(std::string(program.name) + ": the form's window never became active",
                  std::source_location::current());
    settle();
}

void click(QWidget& widget, QPoint at)
{
    // A null point, which (0, 0) is as well, means the centre: a widget of 100 by 20 pixels is
    // clicked at (49, 9).
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget.rect().center() : at);
}

void paste(QLineEdit& edit, const QString& text)
{
    // With everything selected, insert replaces the text and still applies the field's validator
    // and maximum length.
    edit.selectAll();
    edit.insert(text);
}

QStringList items_of(const ListControl& list)
{
    QStringList items;
    for (int i = 0; i < list.list_count(); ++i)
        items << QString::fromStdString(list.list(static_cast<ListIndex>(i)));
    return items;
}

QStringList items_of(const QListWidget& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text();
    return items;
}

QStringList items_of(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

void click_scroll_bar(QScrollBar& bar, QStyle::SubControl part)
{
    // The bar's own initStyleOption is protected, so the option is filled by hand. The style works
    // out each part's place from these values, and one left out could send the click to another
    // part.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    // The trough before the thumb has no length at the minimum in the usual styles, so move the
    // value off it before asking for SC_ScrollBarSubPage.
    const QRect area = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, area.center());
}

} // namespace form_host::testing
