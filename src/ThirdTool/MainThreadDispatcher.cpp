/*
 * Hands work from other threads to the main thread through one locked queue. PostTask fills it,
 * and Update takes the whole batch out under the lock and runs it after letting go.
 */
#include "ThirdTool/MainThreadDispatcher.h"

#include "Engine/Log.h"

#include <exception>

namespace Kestrola::Vexo::ThirdTool {

MainThreadDispatcher& MainThreadDispatcher::Instance()
{
    static MainThreadDispatcher instance;
    return instance;
}

void MainThreadDispatcher::PostTask(std::function<void()> task)
{
    // An empty function would throw when called.
    if (!task)
        return;
    std::lock_guard lock(m_PostLock);
    postTasks.push_back(std::move(task));
    m_Posted.store(true, std::memory_order_release);
}

void MainThreadDispatcher::Update()
{
    // A post that just misses this test keeps its flag set and runs on the next call.
    if (!m_Posted.load(std::memory_order_acquire))
        return;
    std::vector<std::function<void()>> executing;
    {
        std::lock_guard lock(m_PostLock);
        executing.swap(postTasks);
        // Cleared under the same lock as the swap, so a later post cannot lose its flag.
        m_Posted.store(false, std::memory_order_relaxed);
    }
    // Outside the lock: an action may post again, for the next frame.
    for (auto& task : executing) {
        // Caught for each task, so one failure does not drop the rest of the batch.
        try {
            task();
        } catch (const std::exception& e) {
            Engine::Log::Error("MainThreadDispatcher task failed: {}", e.what());
        } catch (...) {
            Engine::Log::Error("MainThreadDispatcher task failed");
        }
    }
}

void MainThreadDispatcher::OnDestroy()
{
    std::lock_guard lock(m_PostLock);
    postTasks.clear();
    m_Posted.store(false, std::memory_order_relaxed);
}

size_t MainThreadDispatcher::PendingCount()
{
    std::lock_guard lock(m_PostLock);
    return postTasks.size();
}

} // namespace Kestrola::Vexo::ThirdTool
