#include "Loader/SingleTaskRunner.h"

#include "Engine/Log.h"

#include <algorithm>

namespace Kestrola::Vexo::Common {

namespace Log = Engine::Log;

SingleTaskRunner::SingleTaskRunner() { s_AllRunners.push_back(this); }

SingleTaskRunner& SingleTaskRunner::Spwan()
{
    SingleTaskRunner* runner = nullptr;
    if (!s_UnUsingList.empty()) {
        runner = s_UnUsingList.front();
        s_UnUsingList.erase(s_UnUsingList.begin());
        runner->m_Active = true;
    } else {
        if (!s_Parent)
            s_Parent = &RunnerHolder::Global("SingleTaskRunner");
        runner = &s_Parent->AddRunner();
    }
    s_UsingList.push_back(runner);
    return *runner;
}

SingleTaskRunner& SingleTaskRunner::Loading(Engine::Task routine)
{
    SingleTaskRunner& runner = Spwan();
    runner.Start(runner.LoadingSync(std::move(routine)));
    return runner;
}

Engine::Task SingleTaskRunner::LoadingSync(Engine::Task routine)
{
    m_IsLoading = true;
    // Stepped here rather than awaited: a routine that throws ends, and the runner still
    // goes back to the pool.
    while (Engine::StepLogged(routine))
        co_yield {};
    Respwan();
}

void SingleTaskRunner::Respwan()
{
    if (!m_Active)
        return;
    StopAllTasks();
    m_Active = false;
    m_IsLoading = false;
    if (std::find(s_UnUsingList.begin(), s_UnUsingList.end(), this) == s_UnUsingList.end())
        s_UnUsingList.push_back(this);
    std::erase(s_UsingList, this);
}

void SingleTaskRunner::Start(Engine::Task task)
{
    if (!m_Active) {
        Log::Error("SingleTaskRunner Start, the runner is idle; task dropped");
        return;
    }
    m_Tasks.push_back({std::make_unique<Engine::Task>(std::move(task)), s_Pass, false});
    Step(m_Tasks.size() - 1);
    DropEnded();
}

void SingleTaskRunner::StopAllTasks()
{
    // Inside a step the running task must not be destroyed under itself: mark instead.
    if (m_StepDepth > 0) {
        for (auto& running : m_Tasks)
            running.ended = true;
    } else {
        m_Tasks.clear();
    }
}

size_t SingleTaskRunner::TaskCount() const
{
    return static_cast<size_t>(std::count_if(m_Tasks.begin(), m_Tasks.end(), [](const Running& r) { return !r.ended; }));
}

void SingleTaskRunner::UpdateAll()
{
    // Tasks started while this pass runs carry its number and wait for the next one;
    // runners made during it hold only such tasks.
    const uint64_t pass = ++s_Pass;
    const size_t count = s_AllRunners.size();
    for (size_t i = 0; i < count; ++i)
        s_AllRunners[i]->Update(pass);
}

void SingleTaskRunner::Update(uint64_t pass)
{
    const size_t count = m_Tasks.size();
    for (size_t i = 0; i < count; ++i) {
        if (!m_Tasks[i].ended && m_Tasks[i].startedPass < pass)
            Step(i);
    }
    DropEnded();
}

void SingleTaskRunner::Step(size_t index)
{
    Engine::Task* task = m_Tasks[index].task.get(); // stays put while m_Tasks grows
    ++m_StepDepth;
    bool more = Engine::StepLogged(*task);
    --m_StepDepth;
    if (!more)
        m_Tasks[index].ended = true;
}

void SingleTaskRunner::DropEnded()
{
    if (m_StepDepth == 0)
        std::erase_if(m_Tasks, [](const Running& r) { return r.ended; });
}

} // namespace Kestrola::Vexo::Common
