#pragma once
#include "ThirdTool/ITTAdListener.h"
#include "ThirdTool/MainThreadDispatcher.h"

#include <memory>

namespace Kestrola::Vexo::ThirdTool {

// What the app's Java part holds as its advert listener. It calls these from a thread of
// its own; each call only posts the same call of the listener, with its arguments copied,
// to the main thread.
class TTRewardAdHandle final : public ITTAdListener {
public:
    explicit TTRewardAdHandle(std::shared_ptr<ITTAdListener> listener);

    void OnInitSuc() override { Post(&ITTAdListener::OnInitSuc); }
    void OnInitFail(int32_t code, const std::string& msg) override { Post(&ITTAdListener::OnInitFail, code, msg); }
    void onLoadError(int32_t i, const std::string& s) override { Post(&ITTAdListener::onLoadError, i, s); }
    void onLoadSuc() override { Post(&ITTAdListener::onLoadSuc); }
    void onLoadCached() override { Post(&ITTAdListener::onLoadCached); }
    void onShowReward() override { Post(&ITTAdListener::onShowReward); }
    void onAdClose() override { Post(&ITTAdListener::onAdClose); }
    void onAdComplete() override { Post(&ITTAdListener::onAdComplete); }
    void onVideoError() override { Post(&ITTAdListener::onVideoError); }
    void onRewardArrived() override { Post(&ITTAdListener::onRewardArrived); }
    void onSkippedVideo() override { Post(&ITTAdListener::onSkippedVideo); }
    std::string ToString() const override { return "Kestrola.Vexo.ThirdTool.TTRewardAdHandle"; }

private:
    template <typename... Params, typename... Args>
    void Post(void (ITTAdListener::*call)(Params...), Args... args) const
    {
        if (m_Listener)
            MainThreadDispatcher::Instance().PostTask([listener = m_Listener, call, args...] { ((*listener).*call)(args...); });
    }

    const std::shared_ptr<ITTAdListener> m_Listener;
};

} // namespace Kestrola::Vexo::ThirdTool
