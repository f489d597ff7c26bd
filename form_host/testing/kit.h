#pragma once

#include "clock.h"
#include "locale_scope.h"
#include "testing.h"

#include <QLabel>
#include <cmath>
#include <string_view>

// What many tests read off a form: a label's text and where a length in twips is drawn.
namespace form_host::testing {

inline QString caption(StartedForm& form, std::string_view label)
{
    return form.widget<QLabel>(label).text();
}

// A place or size in twips as the window draws it: in whole pixels, the nearest.
inline int drawn_pixels(double twips)
{
    return static_cast<int>(std::lround(twips / twips_per_pixel));
}

} // namespace form_host::testing
