#include "Data/TableText.h"

#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace Kestrola::Vexo::Data {

namespace {

uint32_t TextSize(std::string_view text)
{
    if (text.size() >= std::numeric_limits<uint32_t>::max())
        throw std::length_error("a table text of 4 GiB or more");
    return static_cast<uint32_t>(text.size());
}

} // namespace

TableText::TableText(std::string_view text, TableArena* arena)
{
    if (!arena) {
        Own(text);
        return;
    }
    if (text.empty())
        return;
    m_Size = TextSize(text);
    auto* bytes = static_cast<char*>(arena->Allocate(text.size() + 1, 1));
    std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = '\0';
    m_Data = bytes;
}

TableText::TableText(TableText&& other) noexcept : m_Data(other.m_Data), m_Size(other.m_Size), m_Owned(other.m_Owned)
{
    other.m_Data = kEmpty;
    other.m_Size = 0;
    other.m_Owned = false;
}

TableText& TableText::operator=(const TableText& other)
{
    if (this != &other)
        *this = TableText(other);
    return *this;
}

TableText& TableText::operator=(TableText&& other) noexcept
{
    if (this != &other) {
        Free();
        m_Data = other.m_Data;
        m_Size = other.m_Size;
        m_Owned = other.m_Owned;
        other.m_Data = kEmpty;
        other.m_Size = 0;
        other.m_Owned = false;
    }
    return *this;
}

void TableText::Own(std::string_view text)
{
    if (text.empty())
        return;
    m_Size = TextSize(text);
    auto* bytes = new char[text.size() + 1];
    std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = '\0';
    m_Data = bytes;
    m_Owned = true;
}

void TableText::Free() noexcept
{
    if (m_Owned)
        delete[] m_Data;
    m_Data = kEmpty;
    m_Size = 0;
    m_Owned = false;
}

std::ostream& operator<<(std::ostream& out, const TableText& text) { return out << text.View(); }

} // namespace Kestrola::Vexo::Data
