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
    if (!task)
        return;
    std::lock_guard lock(m_PostLock);
    postTasks.push_back(std::move(task));
}

void MainThreadDispatcher::Update()
{
    std::vector<std::function<void()>> executing;
    {
        std::lock_guard lock(m_PostLock);
        executing.swap(postTasks);
    }
    // Outside the lock: an action may post again, for the next frame.
    for (auto& task : executing) {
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
}

size_t MainThreadDispatcher::PendingCount()
{
    std::lock_guard lock(m_PostLock);
    return postTasks.size();
}

} // namespace Kestrola::Vexo::ThirdTool
