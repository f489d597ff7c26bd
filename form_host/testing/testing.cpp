#include "testing.h"

#include <QApplication>
#include <QStyleOptionSlider>

namespace form_host::testing {

QWidget* control_widget(Host& host, std::string_view control)
{
    return host.window().findChild<QWidget*>(from_text(control));
}

StartedForm::StartedForm(const Program& program, Clock clock, Ticks ticks)
    : m_services(std::make_unique<RecordingServices>(std::move(clock), ticks)),
      m_host(std::make_unique<Host>(program, *m_services))
{
    m_host->start();
    if (!m_host->ended()) {
        m_host->window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_host->window()));
    }
}

void click(QWidget& widget, QPoint at)
{
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget.rect().center() : at);
}

void paste(QLineEdit& edit, const QString& text)
{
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
    const QRect area = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, area.center());
}

} // namespace form_host::testing
