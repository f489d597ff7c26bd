// SPDX-License-Identifier: MIT
#pragma once

#include "recording.h"

#include <QCoreApplication>
#include <QDebug>
#include <cstddef>
#include <initializer_list>
#include <malloc.h>
#include <string_view>

// Long runs of timer ticks, delivered without waiting, and the heap they leave in use.
namespace form_host::testing {

// Over 36,000 ticks, an hour of a 100 ms timer, keeping even one of malloc's smallest chunks
// (32 bytes) a tick would keep 1.1 MiB; what Qt caches on its first paints stays well below this.
inline constexpr std::size_t soak_heap_bound = 256 * 1024;

inline std::size_t heap_in_use()
{
    return mallinfo2().uordblks;
}

struct Soak
{
    int ticks = 0; // of each timer, or of whatever steps counted names
    const char* counted = "ticks of each timer";
    std::size_t heap_before = 0;
    std::size_t heap_after = 0;
};

// Delivers that many ticks to each of the timers in turn, the form repainting after each round.
inline Soak soak(RecordingServices& services, std::initializer_list<std::string_view> timers, int ticks)
{
    QCoreApplication::processEvents();
    Soak soak{.ticks = ticks, .heap_before = heap_in_use()};
    for (int i = 0; i < ticks; ++i) {
        for (const std::string_view timer : timers)
            services.deliver_tick(timer);
        QCoreApplication::processEvents();
    }
    soak.heap_after = heap_in_use();
    return soak;
}

// AddressSanitizer allocates outside malloc's arenas, whose counts then stand still: under it the
// bound is LeakSanitizer's, at exit.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool heap_is_counted = false;
#else
inline constexpr bool heap_is_counted = true;
#endif

// Prints the figures and says whether the growth kept within the bound.
inline bool heap_kept_within_bound(const char* program, const Soak& run)
{
    if (!heap_is_counted) {
        qInfo("%s: the heap is LeakSanitizer's to check under AddressSanitizer", program);
        return true;
    }
    qInfo("%s: heap in use %zu bytes at start, %zu after %d %s", program, run.heap_before, run.heap_after,
          run.ticks, run.counted);
    return run.heap_after <= run.heap_before + soak_heap_bound;
}

} // namespace form_host::testing
