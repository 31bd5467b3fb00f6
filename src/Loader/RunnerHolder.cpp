#include "Loader/RunnerHolder.h"

#include "Loader/SingleTaskRunner.h"

#include <map>

namespace Kestrola::Vexo::Common {

RunnerHolder& RunnerHolder::Global(const std::string& name)
{
    // Kept for the whole process: runners on them may be stepped until the very end.
    static auto& holders = *new std::map<std::string, RunnerHolder*>;
    auto [it, added] = holders.emplace(name, nullptr);
    if (added)
        it->second = new RunnerHolder(name);
    return *it->second;
}

RunnerHolder& RunnerHolder::AddChild(std::string name)
{
    m_Children.push_back(new RunnerHolder(std::move(name)));
    return *m_Children.back();
}

SingleTaskRunner& RunnerHolder::AddRunner()
{
    m_Runners.push_back(new SingleTaskRunner());
    return *m_Runners.back();
}

} // namespace Kestrola::Vexo::Common
