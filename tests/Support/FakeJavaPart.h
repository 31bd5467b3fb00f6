#pragma once
#include "ThirdTool/IJavaActivity.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Kestrola::Vexo::Testing {

// Stands in for the app's Java part: it records what the game called and calls the advert
// listener it was handed from a thread of its own, as the advertising SDK does. Each
// ShowRewardAd plays the advert script; Join waits for the calls, so a test knows every
// call has been made before the main thread's next frame.
class FakeJavaPart final : public ThirdTool::IJavaActivity {
public:
    using Call = std::function<void(ThirdTool::ITTAdListener&)>;

    ~FakeJavaPart() override { Join(); }

    void OnInit() override { calls.push_back("OnInit"); }
    void OnInitTTAd(std::shared_ptr<ThirdTool::ITTAdListener> handle) override
    {
        calls.push_back("OnInitTTAd");
        m_Handle = std::move(handle);
    }
    void ShowRewardAd() override
    {
        calls.push_back("ShowRewardAd");
        Play(advert);
    }

    // The Java part calls back, from its thread.
    void Play(std::vector<Call> script)
    {
        Join();
        m_Thread = std::thread([handle = m_Handle, script = std::move(script)] {
            for (const auto& call : script)
                if (handle)
                    call(*handle);
        });
    }
    void Join()
    {
        if (m_Thread.joinable())
            m_Thread.join();
    }

    // An advert watched to its reward, as the SDK reports it.
    static std::vector<Call> WatchedAdvert()
    {
        return {[](auto& l) { l.onLoadSuc(); }, [](auto& l) { l.onShowReward(); },
                [](auto& l) { l.onRewardArrived(); }, [](auto& l) { l.onAdComplete(); },
                [](auto& l) { l.onAdClose(); }};
    }

    std::vector<std::string> calls;
    std::vector<Call> advert = WatchedAdvert();

private:
    std::shared_ptr<ThirdTool::ITTAdListener> m_Handle;
    std::thread m_Thread;
};

} // namespace Kestrola::Vexo::Testing
