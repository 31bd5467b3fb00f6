#pragma once

namespace Kestrola::Vexo::Toolkit {
class Component;
}

namespace Kestrola::Vexo::UI::Land {

// The package of the lands the map package does not place, made while the map is made.
constexpr const char* kWorldPackage = "package_map_world";

// A world made without outlines (the stress world) still gets its chart: every land of the
// table without a loader in the page gets an outline made for it, its component in the
// package kWorldPackage, and its loader in the page, which grows to take it.
void MakeWorldLands(Toolkit::Component& page);
void RemoveWorldLands();

} // namespace Kestrola::Vexo::UI::Land
