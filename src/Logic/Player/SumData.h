#pragma once
#include "Common/DateTime.h"
#include "Common/Enums.h"

#include <cstdint>
#include <string>

namespace Kestrola::Vexo::Logic::Player {

// One line of the game's history, listed by the result window: a boat built (its name),
// a settlement founded or a land dominated (the settlement's name and land), a battle won
// (the beaten force's name and land).
class SumData {
public:
    SumData(Common::DialogueType eType, Common::DateTime curTime, std::string param, int32_t param1 = 0)
        : m_eType(eType), m_CurTime(curTime), m_Param(std::move(param)), m_Param1(param1)
    {
    }

    Common::DialogueType EType() const { return m_eType; }
    Common::DateTime CurTime() const { return m_CurTime; }
    const std::string& Param() const { return m_Param; }
    int32_t Param1() const { return m_Param1; }

private:
    Common::DialogueType m_eType;
    Common::DateTime m_CurTime;
    std::string m_Param;
    int32_t m_Param1;
};

} // namespace Kestrola::Vexo::Logic::Player
