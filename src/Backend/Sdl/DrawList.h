#pragma once
#include "Toolkit/Backend.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo::Backend {

// The draw calls of one frame, kept so that a frame drawing exactly what the frame before
// drew need not be drawn and presented again: a window at rest costs next to nothing.
// Images are told apart by their definition and key, which the rasters are cached by too.
class DrawList final : public Toolkit::IRenderer {
public:
    void Clear(Toolkit::Color color) override;
    void FillRect(const Toolkit::Rect& rect, Toolkit::Color color) override;
    void DrawImage(const Toolkit::ImageDef& image, const Toolkit::Rect& rect, const Toolkit::ImageStyle& style) override;
    void DrawText(std::string_view utf8Line, Toolkit::Vec2 topLeft, float fontSize, Toolkit::Color color) override;
    void DrawPolyline(std::span<const Toolkit::Vec2> points, float width, Toolkit::Color color) override;
    void PushClip(const Toolkit::Rect& rect) override;
    void PopClip() override;

    // Forgets the calls, keeping the room they took.
    void Reset();
    // Makes the calls from `from` up to `to` (all by default) on another renderer, in order.
    void Replay(Toolkit::IRenderer& renderer, size_t from = 0, size_t to = SIZE_MAX) const;
    // How many calls this list begins with as the other does, cut where no clip is in
    // force: what a frame keeps of the last one.
    size_t CommonStart(const DrawList& other) const;
    // A frame whose first calls are another's first calls with the view moved (a chart
    // panned or zoomed): each of them drawn `scale` times as large and shifted by `offset`
    // (this frame's point = scale * the other's + offset). Calls of either that lie wholly
    // outside `screen` as the other frame saw it need not match (what the move brings into
    // view or leaves behind, or a page drawing only what is near the view).
    struct Move {
        size_t calls = 0;      // this frame's first calls that draw the other's first ...
        size_t otherCalls = 0; // ... calls moved, cut where no clip is in force
        // For each of the other's first marks[k] calls asked about, this frame's first calls
        // that draw them moved; 0 where the start falls short of them.
        std::vector<size_t> marked;
        float scale = 1;
        Toolkit::Vec2 offset;
    };
    // The longest such start (calls == 0: none).
    Move MovedStart(const DrawList& other, const std::vector<size_t>& marks, const Toolkit::Rect& screen) const;
    // Where the calls from `from` on could draw, at most: a rect for each call that draws;
    // none when one of them clears the screen.
    std::optional<std::vector<Toolkit::Rect>> Touched(size_t from) const;
    size_t Size() const { return m_Commands.size(); }
    bool Empty() const { return m_Commands.empty(); }
    bool operator==(const DrawList& other) const;

private:
    enum class Op : uint8_t { Clear, FillRect, Image, Text, Polyline, PushClip, PopClip };
    struct Command {
        Op op = Op::Clear;
        Toolkit::Rect rect;     // the rect, or the text's top left and size
        Toolkit::Color color;   // the colour, or the image's tint
        const Toolkit::ImageDef* image = nullptr;
        Toolkit::ColorFilter filter;
        bool flipX = false, flipY = false;
        float number = 0;       // pixels per unit, font size or line width
        uint32_t at = 0, count = 0; // the text's bytes or the line's points
        bool operator==(const Command&) const = default;
    };
    Command& Add(Op op);
    bool SameCall(size_t i, const DrawList& other) const;
    // The screen rect call i could touch, at most; none for calls that always count.
    std::optional<Toolkit::Rect> Bounds(size_t i) const;
    // Call i is the other's call j drawn `scale` times as large, shifted by `offset`.
    bool MovedCall(size_t i, const DrawList& other, size_t j, float scale, Toolkit::Vec2 offset) const;
    // How far this frame begins as the other moved so.
    Move MatchMoved(const DrawList& other, const std::vector<size_t>& marks, const Toolkit::Rect& screen, float scale,
                    Toolkit::Vec2 offset) const;

    std::vector<Command> m_Commands;
    std::string m_Text;                 // texts and image keys, one after another
    std::vector<Toolkit::Vec2> m_Points;
};

} // namespace Kestrola::Vexo::Backend
