// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <functional>
#include <memory>
#include <string_view>

class QMessageBox;
class QWidget;

// What a form reaches beyond its own controls: the message box, the clock and the ticks of its
// timers, and who hears of the lines it prints. Users get the Qt services; tests give a host
// services that record what it asked and printed and tick its timers on demand.
namespace form_host {

// A timer's source of ticks. While started, each tick calls the tick its services were given.
class Ticker
{
public:
    virtual ~Ticker() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
};

class Services
{
public:
    virtual ~Services() = default;
    // Returns when the user has closed the box.
    virtual void message_box(QWidget& window, std::string_view title, std::string_view text) = 0;
    // Told of each line the form prints, once its window has drawn it.
    virtual void printed(std::string_view line) = 0;
    virtual QDateTime now() = 0;
    virtual std::unique_ptr<Ticker> ticker(std::string_view timer, int interval_ms,
                                           std::function<void()> tick) = 0;
};

// The Qt services: a modal box, the system clock and QTimers; they keep nothing of what is printed.
// They hold no state, so every form can share them.
Services& qt_services();

// The box the message box service shows: modal to the window, with the title, the text as plain
// text, one OK button and no icon, and at least as wide as its title needs.
std::unique_ptr<QMessageBox> message_box_for(QWidget& window, std::string_view title, std::string_view text);

} // namespace form_host
