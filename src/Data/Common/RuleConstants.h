#pragma once
#include "Common/Enums.h"

#include <cstdint>
#include <span>

namespace Kestrola::Vexo::Data::Common {

// The constants the game's rules read and take as they are, so the common table must carry
// them (a missing one reads as -1). The three fight-strength weights are not here: a
// missing weight leaves its term out by design.
std::span<const Vexo::Common::CommonType> RequiredCommonTypes();

// True for the keys read as a list of pairs rather than as one number.
bool IsListCommonType(Vexo::Common::CommonType type);

class CommonInfo;

// The most boats one rival holding or one land's natives may hold. Far above what the
// default world reaches; it stops fleets that compound without end.
constexpr int32_t kDefaultForceBoatLimit = 1000;
// The limit a ForceBoatLimit row sets (none: the default; a negative value reads as 0).
int32_t ForceBoatLimit(const CommonInfo* row);

} // namespace Kestrola::Vexo::Data::Common
