/*
 * Chooses which enum's names label a buff's first parameter; a kind without a case gets an empty
 * set of names.
 */
#include "Data/Buff/BuffInfo.h"

#include "Data/EnumIntNames.h"

namespace Kestrola::Vexo::Data::Buff {

using Vexo::Common::BuffType;

IntNames BuffInfo::Param1Names(BuffType type)
{
    switch (type) {
    case BuffType::BoatProperty: return IntNamesOf<Vexo::Common::BoatAttr>();
    case BuffType::OutputIncrease:
    case BuffType::QualityIncrease: return IntNamesOf<Vexo::Common::ProductType>();
    default: return {};
    }
}

} // namespace Kestrola::Vexo::Data::Buff
