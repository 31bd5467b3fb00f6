#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace Kestrola::Vexo::Toolkit {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// How a child follows its parent's size changes: it keeps its distance to the anchor point
// of the parent (fractions of the size: 0 left/top, 0.5 centre, 1 right/bottom), and on a
// stretched axis it grows with the parent instead.
struct Relation {
    Vec2 anchor;
    bool stretchX = false;
    bool stretchY = false;

    bool Any() const { return anchor.x != 0 || anchor.y != 0 || stretchX || stretchY; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool Empty() const { return !(width > 0 && height > 0); }
    Rect Intersect(const Rect& o) const
    {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
        return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
    }
    // Shares a point with the other (touching edges count).
    bool Meets(const Rect& o) const { return !(Right() < o.x || x > o.Right() || Bottom() < o.y || y > o.Bottom()); }
    friend bool operator==(const Rect& a, const Rect& b) = default;
};

// The smallest rect holding both.
inline Rect Enclosing(const Rect& a, const Rect& b)
{
    float l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.Right(), b.Right()) - l, std::max(a.Bottom(), b.Bottom()) - t};
}

// The smallest rect holding every point (an empty one at the origin for none).
template <typename Points>
Rect BoundsOf(const Points& points)
{
    auto it = std::begin(points);
    if (it == std::end(points))
        return {};
    Rect box{it->x, it->y, 0, 0};
    for (; it != std::end(points); ++it)
        box = Enclosing(box, Rect{it->x, it->y, 0, 0});
    return box;
}

// Colour with components in [0, 1].
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color FromRgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, a * alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    friend bool operator==(const Color& x, const Color& y) = default;
};

// Brightness, contrast and saturation adjustments, each in [-1, 1]; all zero is no filter.
struct ColorFilter {
    float brightness = 0;
    float contrast = 0;
    float saturation = 0;

    bool IsIdentity() const { return brightness == 0 && contrast == 0 && saturation == 0; }
    Color Apply(Color c) const;
    friend bool operator==(const ColorFilter& x, const ColorFilter& y) = default;
};

} // namespace Kestrola::Vexo::Toolkit
