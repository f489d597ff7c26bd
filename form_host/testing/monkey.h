// SPDX-License-Identifier: MIT
#pragma once

#include "testing.h"

#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

// A seeded stream of random user events through Qt's own event delivery, with the program's
// invariants checked after every event.
namespace form_host::testing {

struct MonkeyEvent
{
    int index = 0;
    QString description;          // what was done, for a failure message and a replay
    int inputs = 1;               // the presses, moves and keys it took, each of which may raise an event
    std::vector<SeenBox> boxes;   // the message boxes the event opened, answered with OK
    std::vector<QString> printed; // the lines it printed
    std::string_view ticked{};    // the timer a tick was delivered to (even a stopped one); else empty
};

// What a program's monkey test knows of it: its invariants, and the model they need.
class MonkeyCheck
{
public:
    virtual ~MonkeyCheck() = default;
    // A fresh form: at the start, and after the program ended and was started again.
    virtual void started(Host& host) = 0;
    // Empty while the invariants hold after the event, else what broke.
    virtual QString after(Host& host, const MonkeyEvent& event) = 0;
};

struct MonkeyRun
{
    int events = 0;
    int restarts = 0;
    QString failure; // empty when every event kept the invariants: "seed S, event N (...): ..."
};

// Runs the program on delivered ticks and a clock that advances a second per reading. When the
// program ends (Exit, Esc, an access key, closing), it is started again and the run goes on.
MonkeyRun run_monkey(const Program& program, std::uint64_t seed, int events, MonkeyCheck& check);

// The seeds and the event count of a run: FORM_MONKEY_SEEDS ("1 2 3") and FORM_MONKEY_EVENTS from
// the environment, else the given defaults.
std::vector<std::uint64_t> monkey_seeds(std::vector<std::uint64_t> defaults);
int monkey_events(int fallback);

} // namespace form_host::testing
