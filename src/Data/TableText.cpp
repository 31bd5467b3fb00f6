/*
 * Implements the heap-owning side of table texts, with their length error and stream output.
 */
#include "Data/TableText.h"

#include <cstring>
#include <ostream>
#include <stdexcept>

namespace Kestrola::Vexo::Data {

void TableText::TooLong() { throw std::length_error("a table text of 4 GiB or more"); }

TableText& TableText::operator=(const TableText& other)
{
    // Copies before letting go of the old text, so a failed allocation leaves it intact.
    if (this != &other)
        *this = TableText(other);
    return *this;
}

void TableText::Own(std::string_view text)
{
    // Leaves the members untouched, relying on their empty defaults.
    if (text.empty())
        return;
    m_Size = SizeOf(text);
    auto* bytes = new char[text.size() + 1];
    std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = '\0';
    m_Data = bytes;
    m_Owned = true;
}

std::ostream& operator<<(std::ostream& out, const TableText& text) { return out << text.View(); }

} // namespace Kestrola::Vexo::Data
