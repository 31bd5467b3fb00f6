#pragma once
#include "Common/Enums.h"
#include "Data/ConfigIni.h"

#include <memory>
#include <string>

namespace Kestrola::Vexo::Data::Setting {

// The language and distribution channel from the settings file "setting", read on first use.
class GameConfigSetting {
public:
    static Common::LanguageType CurLanguageType();
    // Stores the language and writes it back to the settings file.
    static void SetCurLanguageType(Common::LanguageType value);
    static Common::ChannelType CurChannelType();
    // The privacy-policy page the login window links to ("Link", "PrivacyUrl"); empty
    // when the settings have none.
    static const std::string& PrivacyUrl();
    // Drops the instance, so the next use reads the settings file again (another folder).
    static void Reset();

private:
    GameConfigSetting();
    static GameConfigSetting& Instance();

    static inline std::unique_ptr<GameConfigSetting> s_Instance;
    ConfigIni m_ConfigIni;
    Common::LanguageType m_eLanguageType = Common::LanguageType::CN;
    Common::ChannelType m_eChannelType = Common::ChannelType::Taptap;
    std::string m_strPrivacyUrl;
};

} // namespace Kestrola::Vexo::Data::Setting
