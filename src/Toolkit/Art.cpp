#include "Toolkit/Art.h"

#include "Engine/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace Kestrola::Vexo::Toolkit {

namespace {

constexpr int MaxSide = 4096;

// Distance in pixels from (x, y) to the shape's edge, negative outside.
float EdgeDistance(const ArtSpec& art, float x, float y, float w, float h)
{
    float rect = std::min(std::min(x, y), std::min(w - x, h - y));
    switch (art.shape) {
    case ArtShape::Rect:
        return rect;
    case ArtShape::RoundRect: {
        float r = std::min(art.corner, std::min(w, h) / 2);
        float cx = std::clamp(x, r, w - r), cy = std::clamp(y, r, h - r);
        float dx = x - cx, dy = y - cy;
        if (dx == 0 && dy == 0)
            return rect;
        return r - std::sqrt(dx * dx + dy * dy);
    }
    case ArtShape::Circle: {
        float u = (x - w / 2) / (w / 2), v = (y - h / 2) / (h / 2);
        return (1 - std::sqrt(u * u + v * v)) * std::min(w, h) / 2;
    }
    case ArtShape::Diamond: {
        float u = std::abs(x - w / 2) / (w / 2), v = std::abs(y - h / 2) / (h / 2);
        return (1 - (u + v)) * std::min(w, h) / 2 * 0.7071f;
    }
    case ArtShape::Banner: {
        // A flag with a swallow-tail notch cut into its right side.
        float notch = w * 0.75f + w * 0.25f * std::abs(2 * y / h - 1);
        return std::min(rect, (notch - x) * 0.7071f);
    }
    }
    return rect;
}

float GradientAt(const ArtSpec& art, float x, float y, float w, float h)
{
    switch (art.gradient) {
    case ArtGradient::None:
        return 0;
    case ArtGradient::Vertical:
        return y / h;
    case ArtGradient::Horizontal:
        return x / w;
    case ArtGradient::Radial: {
        float u = (x - w / 2) / (w / 2), v = (y - h / 2) / (h / 2);
        return std::min(1.0f, std::sqrt(u * u + v * v));
    }
    }
    return 0;
}

// Rounds half away from zero as lround does (the same byte for every float, NaN giving 0),
// without its call for each channel of each pixel: in double the half is added exactly.
// Written without branches (NaN and everything below zero give 0 by the first test).
uint8_t Byte(float v)
{
    float x = (v > 0.0f ? std::min(v, 1.0f) : 0.0f) * 255;
    return static_cast<uint8_t>(static_cast<int>(static_cast<double>(x) + 0.5));
}

void Put(Bitmap& b, int x, int y, Color c)
{
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(b.width) + static_cast<size_t>(x)) * 4;
    b.rgba[i] = Byte(c.r);
    b.rgba[i + 1] = Byte(c.g);
    b.rgba[i + 2] = Byte(c.b);
    b.rgba[i + 3] = Byte(c.a);
}

void Blank(Bitmap& b, int width, int height)
{
    b.width = std::clamp(width, 1, MaxSide);
    b.height = std::clamp(height, 1, MaxSide);
    b.rgba.assign(static_cast<size_t>(b.width) * static_cast<size_t>(b.height) * 4, 0);
}

} // namespace

Bitmap DrawArt(const ArtSpec& art, int width, int height)
{
    Bitmap b;
    DrawArt(art, width, height, b);
    return b;
}

void DrawArt(const ArtSpec& art, int width, int height, Bitmap& b)
{
    Blank(b, width, height);
    Engine::Random grain(art.seed);
    auto w = static_cast<float>(b.width), h = static_cast<float>(b.height);
    // Without grain no draw is needed: adding a zero changes no byte.
    const bool grainy = art.noise != 0;
    // A gradient that does not change along a row is worked out once for it.
    const bool rowFill = art.gradient == ArtGradient::None || art.gradient == ArtGradient::Vertical;
    auto fillAt = [&](float px, float py) {
        float t = GradientAt(art, px, py, w, h);
        return Color{Lerp(art.color.r, art.color2.r, t), Lerp(art.color.g, art.color2.g, t),
                     Lerp(art.color.b, art.color2.b, t), Lerp(art.color.a, art.color2.a, t)};
    };
    uint8_t* out = b.rgba.data();
    for (int y = 0; y < b.height; ++y) {
        float py = static_cast<float>(y) + 0.5f;
        const Color row = rowFill ? fillAt(0.5f, py) : Color{};
        for (int x = 0; x < b.width; ++x, out += 4) {
            float px = static_cast<float>(x) + 0.5f;
            // The grain is drawn for every pixel, so it does not depend on the shape.
            float n = grainy ? grain.Range(-1.0f, 1.0f) * art.noise * 0.25f : 0.0f;
            float d = EdgeDistance(art, px, py, w, h);
            if (d < 0)
                continue;
            Color c = d < art.border ? art.borderColor : rowFill ? row : fillAt(px, py);
            out[0] = Byte(c.r + n);
            out[1] = Byte(c.g + n);
            out[2] = Byte(c.b + n);
            out[3] = Byte(c.a * std::min(1.0f, d + 0.5f));
        }
    }
}

std::vector<uint8_t> ArtRecipe(const ArtSpec& art, uint32_t version)
{
    // A field added to the recipe's type belongs in its bytes too.
    static_assert(sizeof(ArtSpec) == 4 + 16 + 16 + 4 + 4 + 4 + 4 + 16 + 4);
    std::vector<uint8_t> bytes;
    auto put = [&bytes](const auto& v) {
        const size_t at = bytes.size();
        bytes.resize(at + sizeof(v));
        std::memcpy(bytes.data() + at, &v, sizeof(v));
    };
    put(std::array<char, 4>{'a', 'r', 't', ' '});
    auto putColor = [&put](const Color& c) {
        put(c.r);
        put(c.g);
        put(c.b);
        put(c.a);
    };
    put(version);
    put(static_cast<int32_t>(art.shape));
    putColor(art.color);
    putColor(art.color2);
    put(static_cast<int32_t>(art.gradient));
    put(art.noise);
    put(art.seed);
    put(art.border);
    putColor(art.borderColor);
    put(art.corner);
    return bytes;
}

Bitmap DrawPlaceholder(int width, int height, std::string_view key)
{
    Bitmap b;
    Blank(b, width, height);
    uint32_t hash = 2166136261u;
    for (char ch : key)
        hash = (hash ^ static_cast<uint8_t>(ch)) * 16777619u;
    Color tint{0.4f + (hash & 0xFF) / 512.0f, 0.4f + ((hash >> 8) & 0xFF) / 512.0f,
               0.4f + ((hash >> 16) & 0xFF) / 512.0f, 1};
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            bool dark = ((x / 8) + (y / 8)) % 2 == 0;
            Put(b, x, y, dark ? Color{tint.r * 0.5f, tint.g * 0.5f, tint.b * 0.5f, 1} : tint);
        }
    return b;
}

} // namespace Kestrola::Vexo::Toolkit
