#pragma once
#include <nlohmann/json.hpp>

namespace Kestrola::Vexo::Data::Authoring {

// Members keep their written order, so dumped records read in layout order.
using Json = nlohmann::ordered_json;

} // namespace Kestrola::Vexo::Data::Authoring
