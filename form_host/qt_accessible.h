#pragma once

#include <QAccessible>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

class QWidget;

// What screen readers are told beyond what Qt's own interfaces say: the form is a frame whose
// printed lines are text, a combo box is named by its name, a result label is named apart from its
// text, and changes nobody looks at can still be heard.
namespace form_host {

class FormWindow;

// The host's own accessible interfaces, ahead of Qt's. Installing them again does nothing.
void install_accessible_interfaces();

// While one lives, no accessibility event leaves the application: for the steps of an operation
// whose passing states no user should hear, only its end.
class Unannounced
{
public:
    Unannounced();
    ~Unannounced();
    Unannounced(const Unannounced&) = delete;
    Unannounced& operator=(const Unannounced&) = delete;

private:
    QAccessible::UpdateHandler m_previous;
};

// Says text through the notice of widget's form window, as a polite announcement: screen readers
// present a notice that shows, wherever the focus is.
void announce(QWidget& widget, const QString& text);

// Tells screen readers that window's print surface has a new last line, and announces it.
void printed_line(FormWindow& window);

// Announces a control's changing text, only when it differs from what was last said and at most
// once a second; a change within the second is said when the second is up, as it then stands.
class ChangeAnnouncer
{
public:
    // shown: the text it starts with, which is not said.
    ChangeAnnouncer(QWidget& widget, QString name, QString shown);
    void changed(const QString& text);

private:
    void say();

    QWidget& m_widget;
    QString m_name;
    QString m_said;
    QString m_pending;
    QElapsedTimer m_since;
    QTimer m_later;
};

} // namespace form_host
