/*
 * Records draw calls as a flat list of commands that can be compared with another list and
 * replayed on a real renderer. Text, image keys and points of variable length lie in two shared
 * buffers, and a command holds its offset and count there. CommonStart finds how much of two lists
 * is the same, and its result can serve as the start for Replay.
 */
#include "Backend/Sdl/DrawList.h"

#include "Toolkit/ImageDef.h"

#include <algorithm>

namespace Kestrola::Vexo::Backend {

// The reference holds until the next Add, which may move the commands, so callers fill it in at
// once.
DrawList::Command& DrawList::Add(Op op)
{
    Command& c = m_Commands.emplace_back();
    c.op = op;
    return c;
}

void DrawList::Clear(Toolkit::Color color) { Add(Op::Clear).color = color; }

void DrawList::FillRect(const Toolkit::Rect& rect, Toolkit::Color color)
{
    Command& c = Add(Op::FillRect);
    c.rect = rect;
    c.color = color;
}

void DrawList::DrawImage(const Toolkit::ImageDef& image, const Toolkit::Rect& rect, const Toolkit::ImageStyle& style)
{
    Command& c = Add(Op::Image);
    c.rect = rect;
    c.color = style.tint;
    // Just the address is kept, so the image must outlive the list's last Replay.
    c.image = &image;
    c.filter = style.filter;
    c.flipX = style.flipX;
    c.flipY = style.flipY;
    c.number = style.pixelsPerUnit;
    // The offset is taken before the key is appended. Replay doesn't need the key; it is stored so
    // that comparing two lists also compares the keys.
    c.at = static_cast<uint32_t>(m_Text.size());
    c.count = static_cast<uint32_t>(image.key.size());
    m_Text += image.key;
}

void DrawList::DrawText(std::string_view utf8Line, Toolkit::Vec2 topLeft, float fontSize, Toolkit::Color color)
{
    Command& c = Add(Op::Text);
    // The rectangle carries the top left corner alone; its size is unused for text.
    c.rect = {topLeft.x, topLeft.y, 0, 0};
    c.color = color;
    c.number = fontSize;
    c.at = static_cast<uint32_t>(m_Text.size());
    c.count = static_cast<uint32_t>(utf8Line.size());
    m_Text += utf8Line;
}

void DrawList::DrawPolyline(std::span<const Toolkit::Vec2> points, float width, Toolkit::Color color)
{
    Command& c = Add(Op::Polyline);
    c.color = color;
    c.number = width;
    c.at = static_cast<uint32_t>(m_Points.size());
    c.count = static_cast<uint32_t>(points.size());
    m_Points.insert(m_Points.end(), points.begin(), points.end());
}

void DrawList::PushClip(const Toolkit::Rect& rect) { Add(Op::PushClip).rect = rect; }

void DrawList::PopClip() { Add(Op::PopClip); }

// Empties all three together, since the commands' offsets point into the other two.
void DrawList::Reset()
{
    m_Commands.clear();
    m_Text.clear();
    m_Points.clear();
}

bool DrawList::operator==(const DrawList& other) const
{
    return m_Commands == other.m_Commands && m_Text == other.m_Text && m_Points == other.m_Points;
}

// Compares the command and then the text or points it refers to. The caller must keep i within
// both lists.
bool DrawList::SameCall(size_t i, const DrawList& other) const
{
    const Command& c = m_Commands[i];
    if (!(c == other.m_Commands[i]))
        return false;
    switch (c.op) {
    case Op::Image:
    case Op::Text: return std::string_view(m_Text).substr(c.at, c.count) == std::string_view(other.m_Text).substr(c.at, c.count);
    case Op::Polyline:
        // The offset of this list is used for the other one too, which relies on the commands
        // having compared equal above.
        return std::equal(m_Points.begin() + c.at, m_Points.begin() + c.at + c.count, other.m_Points.begin() + c.at);
    default: return true;
    }
}

// Returns how many leading commands are the same in both lists, cut back to a point where no clip
// is open, so that a replay from there misses no PushClip. For FillRect, PushClip, Text, PopClip
// with a differing Text the result is 1, not 2, because the clip is still open after the second
// command.
size_t DrawList::CommonStart(const DrawList& other) const
{
    const size_t n = std::min(m_Commands.size(), other.m_Commands.size());
    size_t cut = 0;
    int depth = 0;
    for (size_t i = 0; i < n && SameCall(i, other); ++i) {
        depth += m_Commands[i].op == Op::PushClip ? 1 : m_Commands[i].op == Op::PopClip ? -1 : 0;
        if (depth == 0)
            cut = i + 1;
    }
    return cut;
}

void DrawList::Replay(Toolkit::IRenderer& renderer, size_t from, size_t to) const
{
    // A larger end means up to the last command, and a start at or past the end draws nothing.
    to = std::min(to, m_Commands.size());
    for (size_t i = from; i < to; ++i) {
        const Command& c = m_Commands[i];
        switch (c.op) {
        case Op::Clear: renderer.Clear(c.color); break;
        case Op::FillRect: renderer.FillRect(c.rect, c.color); break;
        case Op::Image:
            renderer.DrawImage(*c.image, c.rect, Toolkit::ImageStyle{c.color, c.filter, c.flipX, c.flipY, c.number});
            break;
        case Op::Text:
            renderer.DrawText(std::string_view(m_Text).substr(c.at, c.count), {c.rect.x, c.rect.y}, c.number, c.color);
            break;
        case Op::Polyline:
            renderer.DrawPolyline(std::span<const Toolkit::Vec2>(m_Points).subspan(c.at, c.count), c.number, c.color);
            break;
        case Op::PushClip: renderer.PushClip(c.rect); break;
        case Op::PopClip: renderer.PopClip(); break;
        }
    }
}

} // namespace Kestrola::Vexo::Backend
