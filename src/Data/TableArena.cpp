#include "Data/TableArena.h"

#include <algorithm>

namespace Kestrola::Vexo::Data {

void* TableArena::FromNewBlock(size_t bytes)
{
    // A new block is aligned for any value, so the request starts it.
    const size_t size = std::max(m_NextBlock, bytes);
    m_NextBlock = std::min(m_NextBlock * 2, kLargestBlock);
    auto& block = m_Blocks.emplace_back(std::make_unique_for_overwrite<std::byte[]>(size));
    m_At = reinterpret_cast<uintptr_t>(block.get()) + bytes;
    m_End = reinterpret_cast<uintptr_t>(block.get()) + size;
    return block.get();
}

void TableArena::Release()
{
    m_Blocks.clear();
    m_At = m_End = 0;
    m_NextBlock = kFirstBlock;
}

} // namespace Kestrola::Vexo::Data
