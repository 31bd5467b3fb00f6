#pragma once
#include <cstdint>

namespace Kestrola::Vexo::Logic::Player {

// A side's population and prosperity as blood and fight strength, by the common table's
// conversion rates; each term truncated.
uint64_t PeopleStrength(uint64_t human, uint64_t prosperity);

} // namespace Kestrola::Vexo::Logic::Player
