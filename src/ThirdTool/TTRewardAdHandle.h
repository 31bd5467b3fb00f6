#pragma once
#include "ThirdTool/ITTAdListener.h"

#include <memory>

namespace Kestrola::Vexo::ThirdTool {

// What the app's Java part holds as its advert listener. It calls these from a thread of
// its own; each call only posts the same call of the listener to the main thread.
class TTRewardAdHandle final : public ITTAdListener {
public:
    explicit TTRewardAdHandle(std::shared_ptr<ITTAdListener> listener);

    void OnInitSuc() override;
    void OnInitFail(int32_t code, const std::string& msg) override;
    void onLoadError(int32_t i, const std::string& s) override;
    void onLoadSuc() override;
    void onLoadCached() override;
    void onShowReward() override;
    void onAdClose() override;
    void onAdComplete() override;
    void onVideoError() override;
    void onRewardArrived() override;
    void onSkippedVideo() override;
    std::string ToString() const override { return "Kestrola.Vexo.ThirdTool.TTRewardAdHandle"; }

private:
    // Posts the listener's member call with the arguments copied.
    template <typename... Params, typename... Args>
    void Post(void (ITTAdListener::*call)(Params...), Args... args) const;

    const std::shared_ptr<ITTAdListener> m_Listener;
};

} // namespace Kestrola::Vexo::ThirdTool
