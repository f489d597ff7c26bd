// SPDX-License-Identifier: MIT
#pragma once

#include "monkey.h"

#include <QTest>
#include <concepts>
#include <cstdint>

namespace form_host::testing {

// The whole of a monkey test: the program under each seed (1 and 2 unless FORM_MONKEY_SEEDS says
// otherwise) for 20,000 events (or FORM_MONKEY_EVENTS), each seed with a fresh check from
// make_check. Fails at the first broken invariant, naming its seed and event; call it last.
template <std::invocable MakeCheck> void expect_invariants_kept(const Program& program, MakeCheck make_check)
{
    for (const std::uint64_t seed : monkey_seeds({1, 2})) {
        auto check = make_check();
        const MonkeyRun run = run_monkey(program, seed, monkey_events(20000), check);
        QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
    }
}

} // namespace form_host::testing
