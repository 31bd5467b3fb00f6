#pragma once
#include "Data/TableArena.h"

#include <fmt/format.h>

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace Kestrola::Vexo::Data {

// A text field of a table record. A loaded record's texts are in its table's arena; one the
// data tool makes, and every copy, owns its bytes on the heap, so no copy outlives the
// table's memory. Always ends in a NUL. Reads as a std::string_view and gives a std::string
// to callers that keep or build one.
class TableText {
public:
    TableText() noexcept = default;
    explicit TableText(std::string_view text) { Own(text); }
    // The text in the arena (none: on the heap).
    TableText(std::string_view text, TableArena* arena);
    TableText(const TableText& other) { Own(other.View()); }
    TableText(TableText&& other) noexcept;
    TableText& operator=(const TableText& other);
    TableText& operator=(TableText&& other) noexcept;
    ~TableText() { Free(); }

    std::string_view View() const noexcept { return {m_Data, m_Size}; }
    operator std::string_view() const noexcept { return View(); }
    operator std::string() const { return std::string(View()); }
    std::string Str() const { return std::string(View()); }

    const char* c_str() const noexcept { return m_Data; }
    const char* data() const noexcept { return m_Data; }
    size_t size() const noexcept { return m_Size; }
    size_t length() const noexcept { return m_Size; }
    bool empty() const noexcept { return m_Size == 0; }
    const char* begin() const noexcept { return m_Data; }
    const char* end() const noexcept { return m_Data + m_Size; }

    friend bool operator==(const TableText& a, const TableText& b) noexcept { return a.View() == b.View(); }
    friend bool operator==(const TableText& a, std::string_view b) noexcept { return a.View() == b; }
    friend bool operator==(const TableText& a, const char* b) noexcept { return a.View() == b; }
    friend bool operator==(const TableText& a, const std::string& b) noexcept { return a.View() == b; }
    friend std::strong_ordering operator<=>(const TableText& a, const TableText& b) noexcept { return a.View() <=> b.View(); }
    friend std::strong_ordering operator<=>(const TableText& a, std::string_view b) noexcept { return a.View() <=> b; }
    friend std::string operator+(const TableText& a, std::string_view b) { return a.Str().append(b); }
    friend std::string operator+(std::string_view a, const TableText& b) { return std::string(a).append(b.View()); }
    friend std::string operator+(const TableText& a, const char* b) { return a.Str().append(b); }
    friend std::string operator+(const char* a, const TableText& b) { return std::string(a).append(b.View()); }
    friend std::string operator+(const TableText& a, const std::string& b) { return a.Str().append(b); }
    friend std::string operator+(const std::string& a, const TableText& b) { return std::string(a).append(b.View()); }
    friend std::ostream& operator<<(std::ostream& out, const TableText& text);

private:
    static constexpr char kEmpty[1] = "";

    void Own(std::string_view text);
    void Free() noexcept;

    const char* m_Data = kEmpty;
    uint32_t m_Size = 0;
    bool m_Owned = false; // on the heap, freed with the text
};

} // namespace Kestrola::Vexo::Data

template <>
struct fmt::formatter<Kestrola::Vexo::Data::TableText> : fmt::formatter<std::string_view> {
    template <typename Context>
    auto format(const Kestrola::Vexo::Data::TableText& text, Context& ctx) const
    {
        return fmt::formatter<std::string_view>::format(text.View(), ctx);
    }
};
