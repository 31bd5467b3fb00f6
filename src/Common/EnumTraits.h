/*
 * Gives enumerations name lookup in both directions from a single member list. VEXO_ENUM expands
 * the list twice, once into the enum itself and once into a constexpr table in EnumTraits, which
 * the function templates search linearly. Names and values therefore cannot drift apart.
 */
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Kestrola::Vexo::Common {

// Every shared enumeration lists its members once; names and values come from the list.
template <typename E>
struct EnumMember {
    // Views the literal made from the member's identifier, so it stays valid for the whole run.
    std::string_view name;
    E value;
};

template <typename E>
struct EnumTraits; // specialised by VEXO_ENUM

template <typename E>
constexpr auto Underlying(E e) { return static_cast<std::underlying_type_t<E>>(e); }

// The member's name; the number in decimal when no member has this value.
template <typename E>
std::string EnumName(E e)
{
    // If two members share a value, the one listed first supplies the name.
    for (const auto& m : EnumTraits<E>::Members)
        if (m.value == e)
            return std::string(m.name);
    return std::to_string(static_cast<long long>(Underlying(e)));
}

// The match is exact and case-sensitive, and the decimal text EnumName can produce is not accepted
// back.
template <typename E>
std::optional<E> EnumFromName(std::string_view name)
{
    for (const auto& m : EnumTraits<E>::Members)
        if (m.name == name)
            return m.value;
    return std::nullopt;
}

// Useful after casting a raw number, since an enum with a fixed base can hold values no member
// has.
template <typename E>
bool IsEnumMember(E e)
{
    for (const auto& m : EnumTraits<E>::Members)
        if (m.value == e)
            return true;
    return false;
}

} // namespace Kestrola::Vexo::Common

#define VEXO_ENUM_VALUE(name, value) name = value,
#define VEXO_ENUM_ENTRY(name, value) ::Kestrola::Vexo::Common::EnumMember<Type>{#name, Type::name},
// LIST is a macro that applies the macro it is given to each (name, value) pair. Use this inside
// Kestrola::Vexo::Common, because the specialisation names EnumTraits unqualified.
#define VEXO_ENUM(Name, Base, LIST)                                                     \
    enum class Name : Base { LIST(VEXO_ENUM_VALUE) };                                   \
    template <>                                                                         \
    struct EnumTraits<Name> {                                                           \
        using Type = Name;                                                              \
        static constexpr EnumMember<Name> Members[] = {LIST(VEXO_ENUM_ENTRY)};          \
    };
