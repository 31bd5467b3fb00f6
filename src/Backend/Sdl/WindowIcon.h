#pragma once
#include <cstdint>
#include <vector>

struct SDL_Window;

namespace Kestrola::Vexo::Backend {

// The game's icon (data/desktop/vexo.svg, the one installed for the desktop), built into the
// program so its window has it wherever the game runs from.
extern const char* const IconSvg;

// The icon drawn size × size: RGBA bytes row by row, its corners transparent; empty (logged)
// when it cannot be drawn.
std::vector<uint8_t> DrawIcon(int size);

// Gives the window the icon; without one the window keeps the desktop's default.
void SetWindowIcon(SDL_Window* window);

} // namespace Kestrola::Vexo::Backend
