#pragma once
#include <string>
#include <vector>

namespace Kestrola::Vexo::Common {

class SingleTaskRunner;

// A named object that carries task runners, like a scene object with runner components.
// Holders and their runners are never destroyed, so a runner outlives every task it ran.
class RunnerHolder {
public:
    // The process-wide holder of that name, created on first need.
    static RunnerHolder& Global(const std::string& name);

    RunnerHolder(const RunnerHolder&) = delete;
    RunnerHolder& operator=(const RunnerHolder&) = delete;

    RunnerHolder& AddChild(std::string name);
    SingleTaskRunner& AddRunner();

    const std::string& Name() const { return m_Name; }
    const std::vector<SingleTaskRunner*>& Runners() const { return m_Runners; }

private:
    explicit RunnerHolder(std::string name) : m_Name(std::move(name)) {}

    std::string m_Name;
    std::vector<RunnerHolder*> m_Children;
    std::vector<SingleTaskRunner*> m_Runners;
};

} // namespace Kestrola::Vexo::Common
