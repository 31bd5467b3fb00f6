#include "ThirdTool/TTRewardAdHandle.h"

#include "Engine/Log.h"
#include "ThirdTool/MainThreadDispatcher.h"

namespace Kestrola::Vexo::ThirdTool {

TTRewardAdHandle::TTRewardAdHandle(std::shared_ptr<ITTAdListener> listener) : m_Listener(std::move(listener))
{
    Engine::Log::Debug("TTRewardAdHandle create +  {}", m_Listener ? m_Listener->ToString() : std::string("null"));
}

template <typename... Params, typename... Args>
void TTRewardAdHandle::Post(void (ITTAdListener::*call)(Params...), Args... args) const
{
    if (!m_Listener)
        return;
    MainThreadDispatcher::Instance().PostTask(
        [listener = m_Listener, call, args...] { ((*listener).*call)(args...); });
}

void TTRewardAdHandle::OnInitSuc() { Post(&ITTAdListener::OnInitSuc); }
void TTRewardAdHandle::OnInitFail(int32_t code, const std::string& msg) { Post(&ITTAdListener::OnInitFail, code, msg); }
void TTRewardAdHandle::onLoadError(int32_t i, const std::string& s) { Post(&ITTAdListener::onLoadError, i, s); }
void TTRewardAdHandle::onLoadSuc() { Post(&ITTAdListener::onLoadSuc); }
void TTRewardAdHandle::onLoadCached() { Post(&ITTAdListener::onLoadCached); }
void TTRewardAdHandle::onShowReward() { Post(&ITTAdListener::onShowReward); }
void TTRewardAdHandle::onAdClose() { Post(&ITTAdListener::onAdClose); }
void TTRewardAdHandle::onAdComplete() { Post(&ITTAdListener::onAdComplete); }
void TTRewardAdHandle::onVideoError() { Post(&ITTAdListener::onVideoError); }
void TTRewardAdHandle::onRewardArrived() { Post(&ITTAdListener::onRewardArrived); }
void TTRewardAdHandle::onSkippedVideo() { Post(&ITTAdListener::onSkippedVideo); }

} // namespace Kestrola::Vexo::ThirdTool
