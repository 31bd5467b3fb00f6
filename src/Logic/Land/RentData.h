#pragma once
#include "Logic/Land/LandBuildData.h"

namespace Kestrola::Vexo::Logic::Land {

// A hire: bribe tasks that raise the land's bribe total. The base serves a rival regime;
// the player's is LandRentData.
class RentData : public LandBuildData {
public:
    RentData(LandBaseDate& landData, bool needTimer);

    void DoTask() override;

protected:
    float m_BaseBriberyUp;
};

} // namespace Kestrola::Vexo::Logic::Land
