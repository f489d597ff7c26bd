#pragma once

#include "controls.h"
#include "form_table.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class QWidget;

// The Qt side of the controls. Twips become pixels and codes become Qt enums here, nowhere else.
namespace form_host {

inline constexpr double twips_per_pixel = 15; // at 96 pixels per inch

int to_pixels(double twips);
double to_twips(int pixels);
QRect pixel_rect(const Place& place);

QString from_text(std::string_view text);

QFont table_font(const Font& font);
QFont form_default_font();

// What the host holds for each control of the form.
class HostedControl
{
public:
    virtual ~HostedControl() = default;
    virtual Control& control() = 0;
    virtual QWidget* widget() = 0; // nullptr: never drawn
    // Calls raise for each occurrence of the event; only for events the kind can raise.
    virtual void on_event(Event event, std::function<void()> raise) = 0;
};

// Where timer ticks come from: the timers themselves, or only Host::deliver_tick (for tests that
// must be exact and repeatable).
enum class Ticks { FromTimers, Delivered };

// Creates the control of a row with its stored properties and the kind's defaults.
// parent is the form window or the frame that holds it.
std::unique_ptr<HostedControl> make_control(const ControlRow& row, QWidget& parent, Ticks ticks);

} // namespace form_host
