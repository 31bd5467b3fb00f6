/*
 * Keeps the names of loaded sounds and records play and loop requests for those names alone; the
 * sound data is checked for being empty and not kept.
 */
#include "Backend/Null/NullAudio.h"

#include <algorithm>

namespace Kestrola::Vexo::Backend {

bool NullAudio::Load(const std::string& name, std::span<const uint8_t> wav)
{
    if (wav.empty())
        return false;
    m_Loaded.push_back(name);
    return true;
}

bool NullAudio::Known(const std::string& name) const
{
    return std::find(m_Loaded.begin(), m_Loaded.end(), name) != m_Loaded.end();
}

void NullAudio::Play(const std::string& name)
{
    if (Known(name))
        m_Played.push_back(name);
}

void NullAudio::Loop(const std::string& name)
{
    // An unknown name leaves the current loop as it was.
    if (Known(name))
        m_Looping = name;
}

} // namespace Kestrola::Vexo::Backend
