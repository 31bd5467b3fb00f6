#pragma once
#include "Common/Enums.h"
#include "Logic/BaseLogic.h"

#include <string>

namespace Kestrola::Vexo::Logic {

// The current language of the interface. It starts as Chinese and stays so: nothing
// switches it while the game runs.
class LocalizationLogic : public BaseLogic {
public:
    static LocalizationLogic& Instance();

    static Common::LanguageType CurLanguageType() { return s_eType; }
    // The language folder of resource packs: "CN/", "EN/", or empty for other values.
    static std::string FilterLanguagePath();

private:
    static Common::LanguageType s_eType;
};

} // namespace Kestrola::Vexo::Logic
