#pragma once
#include <cstdint>

namespace Kestrola::Vexo::Toolkit {
class IFontMetrics;
}

namespace Kestrola::Vexo::Replay {

// A fingerprint of font metrics: line heights and the advances of a few Latin and Chinese
// characters at the sizes the screens use. Screens laid out with other metrics may place
// their texts, and what sizes itself by them, elsewhere, so a log played again on them may
// click elsewhere.
uint64_t FontFingerprint(const Toolkit::IFontMetrics& fonts);

} // namespace Kestrola::Vexo::Replay
