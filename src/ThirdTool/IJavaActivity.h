#pragma once
#include "ThirdTool/ITTAdListener.h"

#include <memory>

namespace Kestrola::Vexo::ThirdTool {

// The app's Java part as the game calls it: the methods of its current activity. It calls
// the advert listener it is handed from a thread of its own. A build without a Java part
// has no activity.
class IJavaActivity {
public:
    virtual ~IJavaActivity() = default;
    virtual void OnInit() = 0;
    virtual void OnInitTTAd(std::shared_ptr<ITTAdListener> handle) = 0;
    virtual void ShowRewardAd() = 0;
};

} // namespace Kestrola::Vexo::ThirdTool
