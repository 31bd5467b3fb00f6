#pragma once
#include "Common/Callback.h"

#include <cstdint>
#include <string>

namespace Kestrola::Vexo::Logic::Fight {

enum class FightTipsType : uint8_t {
    Tips = 0,     // a battle that the player started is beginning
    AutoTips = 1, // a battle that a rival started is beginning
    Suc = 2,      // the player won
    Fail = 3,     // the player lost
};

// What the battle tips window shows, made once per battle. The window runs the close
// callback when it closes.
class FightTips {
public:
    const std::string& SettlementName() const { return m_SettlementName; }
    void SetSettlementName(std::string name) { m_SettlementName = std::move(name); }
    const std::string& LandName() const { return m_LandName; }
    void SetLandName(std::string name) { m_LandName = std::move(name); }
    const std::string& RegimeName() const { return m_RegimeName; }
    void SetRegimeName(std::string name) { m_RegimeName = std::move(name); }
    FightTipsType CurTipsType() const { return m_CurTipsType; }
    void SetCurTipsType(FightTipsType type) { m_CurTipsType = type; }
    const Common::Callback<>& CloseEvent() const { return m_CloseEvent; }
    void SetCloseEvent(Common::Callback<> callback) { m_CloseEvent = std::move(callback); }
    const Common::Callback<>& ConfirmEvent() const { return m_ConfirmEvent; }
    void SetConfirmEvent(Common::Callback<> callback) { m_ConfirmEvent = std::move(callback); }

private:
    std::string m_SettlementName;
    std::string m_LandName;
    std::string m_RegimeName;
    FightTipsType m_CurTipsType = FightTipsType::Tips;
    Common::Callback<> m_CloseEvent;
    Common::Callback<> m_ConfirmEvent;
};

} // namespace Kestrola::Vexo::Logic::Fight
