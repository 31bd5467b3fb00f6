#pragma once
#include "Data/TableArena.h"

#include <fmt/format.h>

#include <compare>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <limits>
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
    // The text in the arena (none: on the heap). Inline, as a table is read text by text.
    TableText(std::string_view text, TableArena* arena)
    {
        if (!arena)
            Own(text);
        else if (!text.empty())
            InArena(text, *arena);
    }
    TableText(const TableText& other) { Own(other.View()); }
    TableText(TableText&& other) noexcept : m_Data(other.m_Data), m_Size(other.m_Size), m_Owned(other.m_Owned)
    {
        other.Forget();
    }
    TableText& operator=(const TableText& other);
    TableText& operator=(TableText&& other) noexcept
    {
        if (this != &other) {
            Free();
            m_Data = other.m_Data;
            m_Size = other.m_Size;
            m_Owned = other.m_Owned;
            other.Forget();
        }
        return *this;
    }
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

    static uint32_t SizeOf(std::string_view text)
    {
        if (text.size() >= std::numeric_limits<uint32_t>::max()) [[unlikely]]
            TooLong();
        return static_cast<uint32_t>(text.size());
    }
    [[noreturn]] static void TooLong();
    void InArena(std::string_view text, TableArena& arena)
    {
        m_Size = SizeOf(text);
        auto* bytes = static_cast<char*>(arena.Allocate(text.size() + 1, 1));
        std::memcpy(bytes, text.data(), text.size());
        bytes[text.size()] = '\0';
        m_Data = bytes;
    }
    void Own(std::string_view text);
    // Empty, owning nothing (what was held is someone else's now).
    void Forget() noexcept
    {
        m_Data = kEmpty;
        m_Size = 0;
        m_Owned = false;
    }
    void Free() noexcept
    {
        if (m_Owned)
            delete[] m_Data;
        Forget();
    }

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
