#pragma once
#include "Toolkit/ImageDef.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo::Toolkit {

// RGBA pixels, 4 bytes each, rows top to bottom.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Draws the art of an image by code: the same recipe and size give the same pixels.
Bitmap DrawArt(const ArtSpec& art, int width, int height);
// What an image without a readable file or art shows: a checkerboard tinted by the key.
Bitmap DrawPlaceholder(int width, int height, std::string_view key);

} // namespace Kestrola::Vexo::Toolkit
