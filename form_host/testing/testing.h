#pragma once

#include "form_host/host.h"
#include "form_host/qt_convert.h"
#include "recording.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// What tests need to drive a form as a user would, on the offscreen platform.
namespace form_host::testing {

// The widget of a control of the host's form; nullptr for a timer or an unknown name.
QWidget* control_widget(Host& host, std::string_view control);

// A program's form on recording services, started and shown as the program starts it, with its
// window active.
class StartedForm
{
public:
    explicit StartedForm(const Program& program, Clock clock = {}, Ticks ticks = Ticks::FromTimers);

    Host& host() { return *m_host; }
    QWidget& window() { return m_host->window(); }
    RecordingServices& services() { return *m_services; }

    template <class W = QWidget> W& widget(std::string_view name)
    {
        auto* found = qobject_cast<W*>(control_widget(*m_host, name));
        if (found == nullptr)
            QTest::qFail(("no widget of that type: " + std::string(name)).c_str(), __FILE__, __LINE__);
        return *found;
    }

private:
    std::unique_ptr<RecordingServices> m_services; // outlives the host that uses them
    std::unique_ptr<Host> m_host;
};

void click(QWidget& widget, QPoint at = {});

// Replaces the field's text as a paste does: keys could not carry a megabyte or control characters.
void paste(QLineEdit& edit, const QString& text);

// The items of a list, in order: as the handlers see them, or as the widget shows them.
QStringList items_of(const ListControl& list);
QStringList items_of(const QListWidget& list);
QStringList items_of(const QComboBox& combo);

// Clicks one part of a scroll bar: an arrow (SC_ScrollBarSubLine, SC_ScrollBarAddLine) or the
// trough on either side of the thumb (SC_ScrollBarSubPage, SC_ScrollBarAddPage).
void click_scroll_bar(QScrollBar& bar, QStyle::SubControl part);

} // namespace form_host::testing
