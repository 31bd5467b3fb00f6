#pragma once
#include "Logic/Boat/BoatProcess.h"
#include "Logic/Boat/BoatWorkData.h"

namespace Kestrola::Vexo::Logic::Boat {

// A boat sails to a land and explores it every second until another order comes, adding
// the Search value it had when the order was given.
class BoatExplore final : public BoatWorkData {
public:
    BoatExplore(BoatData& boat, int32_t landId);

    void Result() override;
    void StartWork() override;
    void StopWork() override;

    ExploreProcess CurExploreProcess() const { return m_eProcess; }
    void SetCurExploreProcess(ExploreProcess process) { m_eProcess = process; }

private:
    ExploreProcess m_eProcess = ExploreProcess::None;
};

} // namespace Kestrola::Vexo::Logic::Boat
