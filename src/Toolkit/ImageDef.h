#pragma once
#include "Toolkit/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Toolkit {

enum class ArtShape { Rect, RoundRect, Circle, Diamond, Banner };
enum class ArtGradient { None, Vertical, Horizontal, Radial };

// How to draw an image by code: a shape filled with a colour or a gradient, with noise
// and a border. Drawn once when the backend first needs the image.
struct ArtSpec {
    ArtShape shape = ArtShape::Rect;
    Color color{0.5f, 0.5f, 0.5f, 1};
    Color color2{0.3f, 0.3f, 0.3f, 1};
    ArtGradient gradient = ArtGradient::None;
    float noise = 0;  // 0..1, strength of the grain
    uint32_t seed = 1;
    float border = 0; // pixels
    Color borderColor{0, 0, 0, 1};
    float corner = 8; // radius of RoundRect, pixels
};

// An image item of a package: a PNG or SVG file, or art drawn by code, or both (the art is
// the fallback when the file cannot be read). SVG and art are drawn at the pixel size in
// use, so they stay crisp at any zoom.
struct ImageDef {
    std::string key;  // "package/item", unique over all packages
    std::string name;
    std::string file; // path as resolved when the package was read; may be empty
    // The file's bytes when they came packed with the package (or were made by the game).
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    Vec2 size{64, 64};
    std::optional<ArtSpec> art;

    bool IsSvg() const { return file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0; }
};

using ImageDefPtr = std::shared_ptr<const ImageDef>;

} // namespace Kestrola::Vexo::Toolkit
