#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace Kestrola::Vexo::ThirdTool {

// Runs on the main thread what other threads post: the app's Java part calls the advert
// listener from a thread of its own. Posts are taken from any thread; the main loop drains
// them once a frame, after the toolkit. An action posted while the queue drains runs in
// the next frame; an action that throws is logged and the others still run.
class MainThreadDispatcher {
public:
    static MainThreadDispatcher& Instance();

    // Any thread.
    void PostTask(std::function<void()> task);
    // Main thread, once a frame: every action posted before the call, in order.
    void Update();
    // The app quits: nothing posted runs any more.
    void OnDestroy();

    // The actions waiting for the next frame (main thread; a snapshot while others post).
    size_t PendingCount();

private:
    MainThreadDispatcher() = default;

    std::mutex m_PostLock;
    std::vector<std::function<void()>> postTasks; // guarded by m_PostLock
    // Whether postTasks may hold any: set under the lock by a post, so a frame with nothing
    // posted takes no lock.
    std::atomic<bool> m_Posted{false};
};

} // namespace Kestrola::Vexo::ThirdTool
