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
// The same into out, whose memory is used again when it is large enough.
void DrawArt(const ArtSpec& art, int width, int height, Bitmap& out);

// Raised whenever DrawArt draws other pixels for some art and size. Pictures of art kept
// between runs are found by ArtRecipe, so those an older drawing made are not used.
constexpr uint32_t ArtVersion = 1;
// The bytes that decide DrawArt's pixels at a size: the version and every field of art.
std::vector<uint8_t> ArtRecipe(const ArtSpec& art, uint32_t version = ArtVersion);
// What an image without a readable file or art shows: a checkerboard tinted by the key.
Bitmap DrawPlaceholder(int width, int height, std::string_view key);

} // namespace Kestrola::Vexo::Toolkit
