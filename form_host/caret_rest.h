// SPDX-License-Identifier: MIT
#pragma once

#include "services.h"

#include <QObject>
#include <memory>
#include <optional>

class QWidget;

// A window's text cursors blink while the user is busy with it and rest once the user has left it:
// after rest_ms without a key or a click in the window they stop blinking and stay shown, until the
// next key or click brings back the blinking the desktop asks for. A blink wakes the program twice
// a second, and the line edit draws its whole line again for each.
namespace form_host {

class CaretRest final : public QObject
{
public:
    static constexpr int rest_ms = 10000;
    // The name of the ticker that ends the rest period, on the window's services.
    static constexpr std::string_view ticker_name = "caret rest";

    CaretRest(QWidget& window, Services& services);
    ~CaretRest() override;
    CaretRest(const CaretRest&) = delete;
    CaretRest& operator=(const CaretRest&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rest();
    void wake();

    QWidget& m_window;
    std::unique_ptr<Ticker> m_ticker;
    std::optional<int> m_desktop_flash_ms; // while resting: the flash time the desktop gave
};

// The window's caret rest; none for a window without a text field, which has no cursor to blink.
std::unique_ptr<CaretRest> caret_rest_for(QWidget& window, Services& services);

} // namespace form_host
