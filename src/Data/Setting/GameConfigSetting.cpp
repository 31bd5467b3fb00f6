#include "Data/Setting/GameConfigSetting.h"

#include "Common/GameValue.h"

#include <cstdint>
#include <string>

namespace Kestrola::Vexo::Data::Setting {

using Common::ChannelType;
using Common::LanguageType;

GameConfigSetting::GameConfigSetting()
{
    m_ConfigIni.LoadIni(Common::GameValue::GAME_CONFIG_SETTING, false, false);
    // Both are stored in a byte, as the enumerations are.
    m_eLanguageType = static_cast<LanguageType>(static_cast<uint8_t>(m_ConfigIni.GetInt("Language", "LanguageType", 0)));
    m_eChannelType = static_cast<ChannelType>(static_cast<uint8_t>(m_ConfigIni.GetInt("Channel", "ChannelId", 1)));
    // Looked up without adding it, so that writing the language back leaves the file as it was.
    m_strPrivacyUrl = m_ConfigIni.FindString("Link", "PrivacyUrl").value_or("");
}

GameConfigSetting& GameConfigSetting::Instance()
{
    if (!s_Instance)
        s_Instance.reset(new GameConfigSetting());
    return *s_Instance;
}

LanguageType GameConfigSetting::CurLanguageType() { return Instance().m_eLanguageType; }

void GameConfigSetting::SetCurLanguageType(LanguageType value)
{
    auto& instance = Instance();
    instance.m_eLanguageType = value;
    instance.m_ConfigIni.SetString("Language", "LanguageType", std::to_string(static_cast<int>(value)));
}

ChannelType GameConfigSetting::CurChannelType() { return Instance().m_eChannelType; }

const std::string& GameConfigSetting::PrivacyUrl() { return Instance().m_strPrivacyUrl; }

void GameConfigSetting::Reset() { s_Instance.reset(); }

} // namespace Kestrola::Vexo::Data::Setting
