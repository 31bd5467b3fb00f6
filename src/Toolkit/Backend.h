#pragma once
#include "Toolkit/Geometry.h"

#include <span>
#include <string_view>

namespace Kestrola::Vexo::Toolkit {

struct ImageDef;

// Measures text for layout. Sizes are in the same units as the font size asked for.
class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    virtual float LineHeight(float fontSize) const = 0;
    virtual float Advance(char32_t codePoint, float fontSize) const = 0;
};

// How an image is drawn: tint (with the object's alpha), colour filter, mirroring, and the
// screen pixels per unit of the image's declared size (art borders and corners follow it).
struct ImageStyle {
    Color tint = Color::White();
    ColorFilter filter;
    bool flipX = false;
    bool flipY = false;
    float pixelsPerUnit = 1;
};

// What the toolkit tree is drawn with. Every rectangle and point is in screen pixels;
// colours already carry the object's alpha.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Clear(Color color) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    virtual void DrawImage(const ImageDef& image, const Rect& rect, const ImageStyle& style) = 0;
    virtual void DrawText(std::string_view utf8Line, Vec2 topLeft, float fontSize, Color color) = 0;
    virtual void DrawPolyline(std::span<const Vec2> points, float width, Color color) = 0;
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
};

// Something the game draws itself inside a graph (a scene object on the map, a fog bank).
class IDrawable {
public:
    virtual ~IDrawable() = default;
    virtual void Draw(IRenderer& renderer, const Rect& screenRect, float alpha) = 0;
};

} // namespace Kestrola::Vexo::Toolkit
