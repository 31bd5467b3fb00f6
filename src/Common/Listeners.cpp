/*
 * Keeps callbacks under rising ids and calls them in the order they were added, from a copy, so
 * that a callback may itself add or remove entries.
 */
#include "Common/Listeners.h"

#include <algorithm>

namespace Kestrola::Vexo::Common {

int Listeners::Add(std::function<void()> listener)
{
    const int id = m_Next++;
    m_Listeners.emplace_back(id, std::move(listener));
    return id;
}

void Listeners::Remove(int id)
{
    std::erase_if(m_Listeners, [id](const auto& entry) { return entry.first == id; });
}

void Listeners::Tell() const
{
    // A listener added during the calls is not in this copy and waits for the next Tell().
    const auto told = m_Listeners;
    for (const auto& [id, listener] : told) {
        const bool still = std::any_of(m_Listeners.begin(), m_Listeners.end(), [id = id](const auto& e) { return e.first == id; });
        if (still && listener)
            listener();
    }
}

} // namespace Kestrola::Vexo::Common
