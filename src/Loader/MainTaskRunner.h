#pragma once
#include "Engine/Task.h"

namespace Kestrola::Vexo::Common {

// The global runner of the start-up and game-entry tasks. The game makes one for the whole
// run; the main loop updates it once per frame.
class MainTaskRunner {
public:
    MainTaskRunner();
    ~MainTaskRunner();
    MainTaskRunner(const MainTaskRunner&) = delete;
    MainTaskRunner& operator=(const MainTaskRunner&) = delete;

    // The living instance, or none.
    static MainTaskRunner* Instance() { return m_Instance; }

    void Start(Engine::Task task) { m_Runner.Start(std::move(task)); }
    void Update() { m_Runner.Update(); }
    size_t TaskCount() const { return m_Runner.Count(); }

private:
    Engine::TaskRunner m_Runner;
    static inline MainTaskRunner* m_Instance = nullptr;
};

} // namespace Kestrola::Vexo::Common
