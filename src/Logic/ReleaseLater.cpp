#include "Logic/ReleaseLater.h"

#include <deque>
#include <utility>

namespace Kestrola::Vexo::Logic {

namespace {

// In blocks rather than one array: growing it never asks for one big block in the middle of
// a teardown that frees a great many small ones.
std::deque<std::shared_ptr<const void>>& Store()
{
    static std::deque<std::shared_ptr<const void>> kept;
    return kept;
}

} // namespace

void ReleaseLater::Keep(std::shared_ptr<const void> object)
{
    if (object)
        Store().push_back(std::move(object));
}

void ReleaseLater::Step(size_t count)
{
    auto& kept = Store();
    for (; count > 0 && !kept.empty(); --count)
        kept.pop_front();
}

void ReleaseLater::ReleaseAll() { Step(Pending()); }

size_t ReleaseLater::Pending() { return Store().size(); }

} // namespace Kestrola::Vexo::Logic
