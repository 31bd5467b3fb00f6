#pragma once
#include "Common/FileStreamEx.h"
#include "Data/TableArena.h"
#include "Engine/Task.h"

#include <cstdint>
#include <span>
#include <string>

namespace Kestrola::Vexo::Data {

// Base of every table manager: fetches a table file through the text loader and hands
// its bytes to the manager's Load(fs). The lists of the records a manager reads live in its
// arena, made in a few large blocks and freed all at once when the manager is destroyed.
class StaticDataMgrBase {
public:
    StaticDataMgrBase() : m_Extension("bytes") {}
    virtual ~StaticDataMgrBase() = default;
    StaticDataMgrBase(const StaticDataMgrBase&) = delete;
    StaticDataMgrBase& operator=(const StaticDataMgrBase&) = delete;

    virtual void Load(const std::string& fileName);
    virtual Engine::Task LoadSync(std::string fileName);
    // Drops every record, then the memory of their lists.
    void Destroy();

    // Reads a table from bytes already in memory (the data tool and tests).
    void LoadBytes(std::span<const uint8_t> bytes);

    const std::string& Extension() const { return m_Extension; }

protected:
    virtual void Load(Vexo::Common::FileStreamEx& fs) = 0;
    // Drops every record the manager holds.
    virtual void Clear() = 0;
    // Where the manager's reader makes the records' lists.
    TableArena* Arena() { return &m_Arena; }

    std::string m_Extension;

private:
    void ParseLoaded(const std::string& fileName);

    TableArena m_Arena;
};

} // namespace Kestrola::Vexo::Data
