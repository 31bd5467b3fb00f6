#pragma once
#include "Data/Authoring/Diagnostics.h"
#include "Data/Authoring/Json.h"
#include "Data/Authoring/WorldSource.h"

#include <map>
#include <string>

namespace Kestrola::Vexo::Testing {

// A small world in its authoring form that passes every check: two countries (lands 1
// and 2, the second also a rival regime), three lands under one fog, routes between all.
std::map<std::string, Data::Authoring::Json> SmallWorld();

// Reads the tables given (strictly, as check does) into a world.
Data::Authoring::WorldSource ReadWorld(const std::map<std::string, Data::Authoring::Json>& tables,
                                       Data::Authoring::Diagnostics& diag);

} // namespace Kestrola::Vexo::Testing
