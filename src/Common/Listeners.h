#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace Kestrola::Vexo::Common {

// Functions told of a change, each removable by the id it was added under. One removed
// while the others are told is not told after its removal.
class Listeners {
public:
    int Add(std::function<void()> listener);
    void Remove(int id);
    void Tell() const;

private:
    std::vector<std::pair<int, std::function<void()>>> m_Listeners;
    int m_Next = 1;
};

} // namespace Kestrola::Vexo::Common
