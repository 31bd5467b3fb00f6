#pragma once
#include "Common/FileStreamEx.h"
#include "Engine/Task.h"

#include <cstdint>
#include <span>
#include <string>

namespace Kestrola::Vexo::Data {

// Base of every table manager: fetches a table file through the text loader and hands
// its bytes to the manager's Load(fs).
class StaticDataMgrBase {
public:
    StaticDataMgrBase() : m_Extension("bytes") {}
    virtual ~StaticDataMgrBase() = default;
    StaticDataMgrBase(const StaticDataMgrBase&) = delete;
    StaticDataMgrBase& operator=(const StaticDataMgrBase&) = delete;

    virtual void Load(const std::string& fileName);
    virtual Engine::Task LoadSync(std::string fileName);
    virtual void Destroy() = 0;

    // Reads a table from bytes already in memory (the data tool and tests).
    void LoadBytes(std::span<const uint8_t> bytes);

    const std::string& Extension() const { return m_Extension; }

protected:
    virtual void Load(Vexo::Common::FileStreamEx& fs) = 0;

    std::string m_Extension;

private:
    void ParseLoaded(const std::string& fileName);
};

} // namespace Kestrola::Vexo::Data
