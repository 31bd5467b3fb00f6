/*
 * Spends a budget of random events batch by batch and judges the result by the loop's own
 * counters, read before and after, so that failures and frames from an earlier script are not
 * charged to it.
 */
#include "GameDriver.h"
#include "MainLoop.h"
#include "Monkey.h"
#include "Run.h"

#include <fmt/core.h>

namespace Kestrola::Vexo::App {

int RunMonkey(GameDriver& driver, const Options& options)
{
    Monkey monkey(options.seed, static_cast<float>(options.width), static_cast<float>(options.height));
    const int64_t failedBefore = driver.Loop().FailedSteps();
    const int64_t firstFrame = driver.Loop().FrameCount();
    for (int64_t left = options.monkey; left > 0;) {
        auto events = monkey.NextFrame(left);
        // The size is taken before the batch is moved into the driver, since a moved-from vector's
        // content is unspecified.
        left -= static_cast<int64_t>(events.size());
        driver.RunFrameWith(std::move(events));
    }
    const int64_t failed = driver.Loop().FailedSteps() - failedBefore;
    fmt::print("monkey: {} events in {} frames, seed {}, {} failed frame steps\n", options.monkey,
               driver.Loop().FrameCount() - firstFrame, options.seed, failed);
    return failed == 0 ? 0 : 1;
}

} // namespace Kestrola::Vexo::App
