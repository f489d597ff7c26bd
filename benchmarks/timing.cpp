#include "timing.h"

#include "driven_form.h"

namespace benchmarks {

Timings time_step(DrivenForm& form, const TimedStep& step, int samples)
{
    Timings timings;
    for (int sample = 0; sample < samples; ++sample) {
        step.prepare(sample);
        form.settle();
        const int paints = form.paints();
        const Clock::time_point start = Clock::now();
        step.act();
        form.settle();
        timings.us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        timings.painted += form.paints() > paints ? 1 : 0;
        step.restore();
        form.settle();
    }
    return timings;
}

} // namespace benchmarks
