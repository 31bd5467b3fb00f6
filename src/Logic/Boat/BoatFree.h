#pragma once
#include "Logic/Boat/BoatProcess.h"
#include "Logic/Boat/BoatWorkData.h"

namespace Kestrola::Vexo::Logic::Boat {

// A boat sails to a land to lie there, repairing step by step while its blood is short.
// Made by Free and Sail orders; a boat arriving where a battle runs joins it.
class BoatFree final : public BoatWorkData {
public:
    BoatFree(BoatData& boat, int32_t landId);

    void Result() override;
    void StartWork() override;
    // After a battle: repair again if the boat was hurt.
    void CheckRepair();

    ExploreProcess CurProcess() const { return m_eProcess; }
    bool IsRepair() const { return m_IsRepair; }

private:
    void StartRepair();
    bool IsHurt() const;

    ExploreProcess m_eProcess = ExploreProcess::None;
    bool m_IsRepair = false;
};

} // namespace Kestrola::Vexo::Logic::Boat
