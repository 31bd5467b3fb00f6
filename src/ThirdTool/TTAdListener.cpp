/*
 * Holds one reward callback from the request for an advert to its end. OnInit stores it,
 * OnComplete pays it and sets m_IsReward, and onAdClose drops it unpaid. Payment needs the flag
 * clear, so after one reward the next waits until OnInitSuc or onLoadSuc has run.
 */
#include "ThirdTool/TTAdListener.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::ThirdTool {

void TTAdListener::OnInit(Common::Callback<> complete)
{
    m_Complete = std::move(complete);
}

void TTAdListener::OnComplete()
{
    if (m_IsReward)
        return;
    m_IsReward = true;
    // Taken before the call: the reward may ask for the next advert.
    auto complete = std::move(m_Complete);
    // Cleared by hand, since a moved-from object need not be empty, and before the call, so a
    // request stored by the reward itself is not wiped.
    m_Complete = {};
    complete();
}

void TTAdListener::OnInitSuc()
{
    Engine::Log::Error("OnInitSuc");
    m_IsReward = false;
}

void TTAdListener::OnInitFail(int32_t code, const std::string& msg)
{
    Engine::Log::Error("code : {} msg : {}", code, msg);
}

void TTAdListener::onLoadError(int32_t i, const std::string& s)
{
    Engine::Log::Error("onLoadError code : {} msg : {}", i, s);
}

void TTAdListener::onLoadSuc()
{
    Engine::Log::Error("onLoadSuc");
    m_IsReward = false;
}

void TTAdListener::onLoadCached() { Engine::Log::Error("onLoadCached"); }

void TTAdListener::onShowReward()
{
    Engine::Log::Error("onShowReward");
    OnComplete();
}

void TTAdListener::onAdClose()
{
    Engine::Log::Error("onAdClose");
    m_Complete = {};
}

void TTAdListener::onAdComplete() { Engine::Log::Error("onAdComplete"); }

void TTAdListener::onVideoError() { Engine::Log::Error("onVideoError"); }

void TTAdListener::onRewardArrived() { Engine::Log::Error("onRewardArrived"); }

void TTAdListener::onSkippedVideo() { Engine::Log::Error("onSkippedVideo"); }

} // namespace Kestrola::Vexo::ThirdTool
