#pragma once
#include "Engine/Task.h"
#include "Loader/RunnerHolder.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Common {

// A pooled runner of stepwise tasks. Spwan hands out an idle runner (or makes one), Respwan
// stops its tasks and gives it back. Runners are never destroyed.
//
// UpdateAll steps every runner's tasks once per frame. A task's first step runs when it is
// started; one started while the runners are being stepped is next stepped in the following
// frame, like the engine's task runner. Stopping a runner from inside one of its own tasks is
// safe: the stopped tasks finish their current step and are then dropped.
class SingleTaskRunner {
public:
    SingleTaskRunner(const SingleTaskRunner&) = delete;
    SingleTaskRunner& operator=(const SingleTaskRunner&) = delete;

    static SingleTaskRunner& Spwan();
    // Spwan, then run the routine on that runner until it ends; the runner then goes back.
    static SingleTaskRunner& Loading(Engine::Task routine);
    Engine::Task LoadingSync(Engine::Task routine);
    void Respwan();
    bool IsLoading() const { return m_IsLoading; }

    // Runs the task's first step now; an idle (inactive) runner refuses it, logged.
    void Start(Engine::Task task);
    void StopAllTasks();
    size_t TaskCount() const;
    bool IsActive() const { return m_Active; }

    // Steps every runner's tasks once; the main loop calls it once per frame.
    static void UpdateAll();
    static const std::vector<SingleTaskRunner*>& UsingList() { return s_UsingList; }
    static const std::vector<SingleTaskRunner*>& UnUsingList() { return s_UnUsingList; }

private:
    friend class RunnerHolder;
    SingleTaskRunner();

    struct Running {
        std::unique_ptr<Engine::Task> task;
        uint64_t startedPass = 0;
        bool ended = false;
    };
    void Update(uint64_t pass);
    void Step(size_t index);
    void DropEnded();

    std::vector<Running> m_Tasks;
    int m_StepDepth = 0;
    bool m_IsLoading = false;
    bool m_Active = true;

    static inline RunnerHolder* s_Parent = nullptr;
    static inline std::vector<SingleTaskRunner*> s_UsingList;
    static inline std::vector<SingleTaskRunner*> s_UnUsingList;
    static inline std::vector<SingleTaskRunner*> s_AllRunners; // in creation order
    static inline uint64_t s_Pass = 0;
};

} // namespace Kestrola::Vexo::Common
