/*
 * Turns a single static language value into a resource folder; the switch covers two languages, so
 * a further enum value yields an empty string until it gets a case here.
 */
#include "Logic/LocalizationLogic.h"

#include "Loader/AssetBundleDir.h"

namespace Kestrola::Vexo::Logic {

Common::LanguageType LocalizationLogic::s_eType = Common::LanguageType::CN;

LocalizationLogic& LocalizationLogic::Instance()
{
    static LocalizationLogic instance;
    return instance;
}

std::string LocalizationLogic::FilterLanguagePath()
{
    switch (s_eType) {
    case Common::LanguageType::CN: return Loader::AssetBundleDir::LANGUAGE_CN;
    case Common::LanguageType::EN: return Loader::AssetBundleDir::LANGUAGE_EN;
    default: return {};
    }
}

} // namespace Kestrola::Vexo::Logic
