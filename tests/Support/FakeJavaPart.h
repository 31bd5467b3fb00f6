#pragma once
#include "ThirdTool/ITTAdListener.h"

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace Kestrola::Vexo::Testing {

// Stands in for the app's Java part: it calls the advert listener it was handed from a
// thread of its own, as the advertising SDK does. Play starts the calls; Join waits for
// them, so a test knows every call has been made before the main thread's next frame.
class FakeJavaPart {
public:
    using Call = std::function<void(ThirdTool::ITTAdListener&)>;

    explicit FakeJavaPart(std::shared_ptr<ThirdTool::ITTAdListener> handle) : m_Handle(std::move(handle)) {}
    ~FakeJavaPart() { Join(); }
    FakeJavaPart(const FakeJavaPart&) = delete;
    FakeJavaPart& operator=(const FakeJavaPart&) = delete;

    void Play(std::vector<Call> calls)
    {
        Join();
        m_Thread = std::thread([handle = m_Handle, calls = std::move(calls)] {
            for (const auto& call : calls)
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

private:
    std::shared_ptr<ThirdTool::ITTAdListener> m_Handle;
    std::thread m_Thread;
};

} // namespace Kestrola::Vexo::Testing
