#pragma once
#include "Data/Authoring/Diagnostics.h"
#include "Data/Authoring/WorldSource.h"

#include <map>
#include <set>
#include <string>

namespace Kestrola::Vexo::Data::Authoring {

// What the checks share: the world, the findings, and the first record of each key.
struct CheckContext {
    CheckContext(const WorldSource& w, Diagnostics& d);

    void Error(const std::string& file, const std::string& record, const std::string& field, const std::string& text)
    {
        diag.Error(file, record, field, text);
    }
    void Warning(const std::string& file, const std::string& record, const std::string& field, const std::string& text)
    {
        diag.Warning(file, record, field, text);
    }
    // Reports an id that the named table lacks.
    void Need(bool present, const char* table, int32_t id, const std::string& file, const std::string& record,
              const std::string& field);

    const WorldSource& world;
    Diagnostics& diag;
    std::map<int32_t, const Land::LandInfo*> lands;
    std::set<int32_t> boats, cannons, products, buildings;
    std::map<int32_t, const Boat::BoatInfo*> boatById;
    std::map<int32_t, const Buff::BuffInfo*> buffs;
    std::set<int32_t> initials;
};

std::string Label(const std::string& section, size_t index, const char* key, int64_t id);

void CheckKeys(CheckContext& c);
void CheckReferences(CheckContext& c);
void CheckRules(CheckContext& c);
void CheckMap(CheckContext& c);
// Warns where rivals' funds growth buys a force more boats within a game than it may hold.
void CheckFleetGrowth(CheckContext& c);

} // namespace Kestrola::Vexo::Data::Authoring
