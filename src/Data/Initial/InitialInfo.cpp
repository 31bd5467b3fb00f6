/*
 * Copies the buff descriptions into plain strings that the caller owns; a setup without buffs
 * gives an empty list.
 */
#include "Data/Initial/InitialInfo.h"

namespace Kestrola::Vexo::Data::Initial {

std::vector<std::string> InitialInfo::DescribeArray() const
{
    std::vector<std::string> texts;
    texts.reserve(m_BuffList.size());
    for (const auto& buff : m_BuffList)
        texts.push_back(buff.Describe());
    return texts;
}

} // namespace Kestrola::Vexo::Data::Initial
