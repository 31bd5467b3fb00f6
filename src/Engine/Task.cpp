#include "Engine/Task.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Engine {

bool Task::Step()
{
    if (Done())
        return false;
    auto& promise = m_Handle.promise();
    for (;;) {
        if (promise.inner) {
            if (promise.inner->Step())
                return true;
            promise.inner.reset();
        }
        m_Handle.resume();
        if (promise.error)
            std::rethrow_exception(std::exchange(promise.error, nullptr));
        if (m_Handle.done())
            return false;
        if (!promise.inner)
            return true; // a plain yield: wait for the next frame
        // It just began awaiting an inner task: that task's first step runs now.
    }
}

bool StepLogged(Task& task)
{
    try {
        return task.Step();
    } catch (const std::exception& e) {
        Log::Error("Task step failed: {}", e.what());
    } catch (...) {
        Log::Error("Task step failed");
    }
    return false;
}

void TaskRunner::Start(Task task)
{
    auto owned = std::make_unique<Task>(std::move(task));
    if (StepLogged(*owned))
        m_Tasks.push_back(std::move(owned));
}

void TaskRunner::Update()
{
    if (m_Tasks.empty())
        return; // the usual frame: nothing to step, nothing to allocate
    // Only the tasks present at the start of the frame are stepped in it.
    size_t count = m_Tasks.size();
    std::vector<std::unique_ptr<Task>> running;
    running.reserve(m_Tasks.size());
    std::vector<std::unique_ptr<Task>> current;
    current.swap(m_Tasks);
    for (size_t i = 0; i < count; ++i) {
        if (StepLogged(*current[i]))
            running.push_back(std::move(current[i]));
    }
    // Tasks started while stepping landed in m_Tasks; keep them after the older ones.
    for (auto& t : m_Tasks)
        running.push_back(std::move(t));
    m_Tasks.swap(running);
}

} // namespace Kestrola::Vexo::Engine
