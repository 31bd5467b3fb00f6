#pragma once
#include <optional>
#include <span>
#include <string>

namespace Kestrola::Vexo::Data {

// Replaces every "{#i}" (i in decimal, from 0) with element i of the array where that
// element is present; absent elements leave their marker.
std::string FillPlaceholders(std::string text, std::span<const std::optional<std::string>> params);

} // namespace Kestrola::Vexo::Data
