// SPDX-License-Identifier: MIT
#pragma once

#include "form_table.h"
#include "values.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

// The form's own window, built from its form line: its client area holds the controls and the
// printed lines. Screen readers meet it as a frame, its printed lines as text and a notice that
// announces.
namespace form_host {

class FormWindow final : public QWidget
{
public:
    // closing runs when the window is closed, by the user or by the program.
    FormWindow(const FormTable& form, std::function<void()> closing);

    Twips outer_width() const; // frame included

    // The tab order of the controls that can take the focus by Tab, by their tab positions.
    void order_tabs(std::vector<std::pair<int, QWidget*>> stops);
    // Shows the window at its start-up place with the focus on the first control in tab order
    // that can take it.
    void show_at(StartUp start_up);

    const std::vector<QString>& printed() const { return m_printed; }
    // One line at the print position, which then moves one line down. Only the lines that can
    // appear are kept.
    void print(QString line);
    int line_height() const; // of the printed lines, at least a pixel

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static int visible_rows(int line_height);
    // Resolving the form's face costs more at start-up than a textless window does in all; it is
    // resolved for the first control or printed line that shows text.
    void use_form_font();

    std::function<void()> m_closing;
    std::vector<QWidget*> m_tab_order;
    std::vector<QString> m_printed; // the lines that can still appear
    bool m_form_font = false;       // the form's font is set
};

} // namespace form_host
