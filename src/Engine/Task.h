#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace Kestrola::Vexo::Engine {

// A stepwise task, resumed once per frame. Inside the coroutine:
//   co_yield {};            wait for the next frame
//   co_await InnerTask();   run the inner task one step per frame to its end; its first
//                           step runs at once, and the outer goes on in the frame in
//                           which the inner one finishes
// A coroutine lambda must not capture: its captures die before the task runs.
class Task {
public:
    struct promise_type {
        std::unique_ptr<Task> inner;
        std::exception_ptr error;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        struct NextFrame {};
        std::suspend_always yield_value(NextFrame) noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        auto await_transform(Task&& task)
        {
            inner = std::make_unique<Task>(std::move(task));
            return std::suspend_always{};
        }
    };

    Task() = default;
    Task(Task&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            Destroy();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Destroy(); }

    // Runs one step. True while the task has more steps; an exception of the step is rethrown.
    bool Step();
    bool Done() const { return !m_Handle || m_Handle.done(); }
    bool Valid() const { return static_cast<bool>(m_Handle); }

private:
    explicit Task(std::coroutine_handle<promise_type> h) : m_Handle(h) {}
    void Destroy()
    {
        if (m_Handle)
            m_Handle.destroy();
        m_Handle = {};
    }

    std::coroutine_handle<promise_type> m_Handle;
};

// Runs one step of a task; a step that throws is logged and ends the task (false).
bool StepLogged(Task& task);

// Advances each of its tasks by one step per frame. A started task runs its first step
// at once; tasks started during Update are next stepped in the following frame. A task
// whose step throws is logged and dropped, and the others go on.
class TaskRunner {
public:
    void Start(Task task);
    void Update();
    void Clear() { m_Tasks.clear(); }
    size_t Count() const { return m_Tasks.size(); }

private:
    std::vector<std::unique_ptr<Task>> m_Tasks;
};

} // namespace Kestrola::Vexo::Engine
