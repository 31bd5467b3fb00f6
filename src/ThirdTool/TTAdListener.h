#pragma once
#include "Common/Callback.h"
#include "ThirdTool/ITTAdListener.h"

namespace Kestrola::Vexo::ThirdTool {

// Turns the advert callbacks into the moment the reward is paid (main thread only). A
// reward is paid at most once and only to the request being shown: paying consumes the
// request, and it is dropped when its advert closes or its window gives up on it, so a
// late callback of an earlier advert pays nothing.
class TTAdListener final : public ITTAdListener {
public:
    // The reward for the advert about to be shown.
    void OnInit(Common::Callback<> complete);
    // Pays like onShowReward, without its log line.
    void OnComplete();
    // The request's window has gone: its reward is no longer owed.
    void CancelReward() { m_Complete = {}; }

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
    std::string ToString() const override { return "Kestrola.Vexo.ThirdTool.TTAdListener"; }

    bool HasPendingReward() const { return static_cast<bool>(m_Complete); }
    bool IsReward() const { return m_IsReward; }

private:
    Common::Callback<> m_Complete;
    bool m_IsReward = false;
};

} // namespace Kestrola::Vexo::ThirdTool
