#pragma once
#include "Common/EnumTraits.h"
#include "Data/RecordIo.h"

#include <limits>
#include <string>

namespace Kestrola::Vexo::Data {

// Member names for an int field that holds the number of a byte enumeration; the empty
// text for a number that is no member.
template <ByteEnum E>
IntNames IntNamesOf()
{
    return IntNames{
        [](int32_t v) -> std::string {
            if (v < 0 || v > std::numeric_limits<uint8_t>::max() || !Vexo::Common::IsEnumMember(static_cast<E>(v)))
                return {};
            return Vexo::Common::EnumName(static_cast<E>(v));
        },
        [](std::string_view name, int32_t& v) {
            auto e = Vexo::Common::EnumFromName<E>(name);
            if (e)
                v = static_cast<int32_t>(*e);
            return e.has_value();
        },
    };
}

} // namespace Kestrola::Vexo::Data
