#pragma once
#include <cstdint>
#include <string>

namespace Kestrola::Vexo::ThirdTool {

// The advert callbacks of the app's Java part, in its listener's order.
class ITTAdListener {
public:
    virtual ~ITTAdListener() = default;
    virtual void OnInitSuc() = 0;
    virtual void OnInitFail(int32_t code, const std::string& msg) = 0;
    virtual void onLoadError(int32_t i, const std::string& s) = 0;
    virtual void onLoadSuc() = 0;
    virtual void onLoadCached() = 0;
    virtual void onShowReward() = 0;
    virtual void onAdClose() = 0;
    virtual void onAdComplete() = 0;
    virtual void onVideoError() = 0;
    virtual void onRewardArrived() = 0;
    virtual void onSkippedVideo() = 0;
    // The listener's text form, for the log.
    virtual std::string ToString() const = 0;
};

} // namespace Kestrola::Vexo::ThirdTool
