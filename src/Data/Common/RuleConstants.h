#pragma once
#include "Common/Enums.h"

#include <span>

namespace Kestrola::Vexo::Data::Common {

// The constants the game's rules read and take as they are, so the common table must carry
// them (a missing one reads as -1). The three fight-strength weights are not here: a
// missing weight leaves its term out by design.
std::span<const Vexo::Common::CommonType> RequiredCommonTypes();

// True for the keys read as a list of pairs rather than as one number.
bool IsListCommonType(Vexo::Common::CommonType type);

} // namespace Kestrola::Vexo::Data::Common
