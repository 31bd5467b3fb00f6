#include "Backend/Sdl/DrawList.h"

#include "Toolkit/ImageDef.h"

#include <algorithm>
#include <cmath>

namespace Kestrola::Vexo::Backend {

namespace {

// Positions agree within a fiftieth of a pixel, sizes within a thousandth.
bool Near(float a, float b)
{
    return std::abs(a - b) <= 0.02f + 1e-4f * std::abs(b);
}

bool NearSize(float a, float b)
{
    return std::abs(a - b) <= 1e-3f * std::max(1.0f, std::abs(b));
}

bool Touches(const Toolkit::Rect& a, const Toolkit::Rect& b)
{
    return a.x < b.Right() && a.Right() > b.x && a.y < b.Bottom() && a.Bottom() > b.y;
}

// How far a picture on whole pixels may land from a move by parts of a pixel: the rounding
// of the sides of the tiles before it in its row.
constexpr float kSnappedSlack = 3;

// Candidates tried for the call that fixes the move: a page of repeated tiles has a few.
constexpr int kMaxAnchors = 16;

} // namespace

std::optional<Toolkit::Rect> DrawList::Bounds(size_t i) const
{
    const Command& c = m_Commands[i];
    switch (c.op) {
    case Op::FillRect:
    case Op::Image: return c.rect;
    case Op::Text: {
        // No glyph is wider than its size, and a line's every character takes a byte at least.
        float size = std::abs(c.number);
        return Toolkit::Rect{c.rect.x, c.rect.y, static_cast<float>(c.count) * size, 2 * size};
    }
    case Op::Polyline: {
        if (c.count == 0)
            return Toolkit::Rect{};
        float l = m_Points[c.at].x, t = m_Points[c.at].y, r = l, b = t;
        for (uint32_t k = c.at; k < c.at + c.count; ++k) {
            l = std::min(l, m_Points[k].x);
            r = std::max(r, m_Points[k].x);
            t = std::min(t, m_Points[k].y);
            b = std::max(b, m_Points[k].y);
        }
        float pad = std::abs(c.number);
        return Toolkit::Rect{l - pad, t - pad, r - l + 2 * pad, b - t + 2 * pad};
    }
    default: return std::nullopt;
    }
}

std::optional<std::vector<Toolkit::Rect>> DrawList::Touched(size_t from) const
{
    std::vector<Toolkit::Rect> rects;
    for (size_t i = from; i < m_Commands.size(); ++i) {
        if (m_Commands[i].op == Op::Clear)
            return std::nullopt;
        if (auto bounds = Bounds(i))
            rects.push_back(*bounds);
    }
    return rects;
}

bool DrawList::MovedCall(size_t i, const DrawList& other, size_t j, float scale, Toolkit::Vec2 offset) const
{
    const Command& c = m_Commands[i];
    const Command& o = other.m_Commands[j];
    if (c.op != o.op || !(c.color == o.color) || c.image != o.image || !(c.filter == o.filter) || c.flipX != o.flipX ||
        c.flipY != o.flipY || c.count != o.count)
        return false;
    auto at = [&](Toolkit::Vec2 p, Toolkit::Vec2 q) { return Near(p.x, q.x * scale + offset.x) && Near(p.y, q.y * scale + offset.y); };
    auto rect = [&] {
        return at({c.rect.x, c.rect.y}, {o.rect.x, o.rect.y}) && NearSize(c.rect.width, o.rect.width * scale) &&
               NearSize(c.rect.height, o.rect.height * scale);
    };
    // Moved by parts of a pixel or scaled, the kept pixels only stand in until the view is
    // still: a picture its drawer puts on whole pixels (tiles meeting without a seam, each
    // side rounded) lands within a few pixels of where the move takes it. A move by whole
    // pixels keeps it exact.
    auto snapped = [&] {
        const bool exact = std::abs(scale - 1) < 1e-5f && std::abs(offset.x - std::round(offset.x)) < 0.01f &&
                           std::abs(offset.y - std::round(offset.y)) < 0.01f;
        auto whole = [](const Toolkit::Rect& r) {
            return r.x == std::round(r.x) && r.y == std::round(r.y) && r.width == std::round(r.width) &&
                   r.height == std::round(r.height);
        };
        auto pixel = [](float a, float b) { return std::abs(a - b) <= kSnappedSlack; };
        return !exact && whole(c.rect) && whole(o.rect) && pixel(c.rect.x, o.rect.x * scale + offset.x) &&
               pixel(c.rect.y, o.rect.y * scale + offset.y) && pixel(c.rect.width, o.rect.width * scale) &&
               pixel(c.rect.height, o.rect.height * scale);
    };
    auto text = [&] { return std::string_view(m_Text).substr(c.at, c.count) == std::string_view(other.m_Text).substr(o.at, o.count); };
    switch (c.op) {
    case Op::Clear:
    case Op::PopClip: return true;
    case Op::FillRect:
    case Op::PushClip: return rect();
    case Op::Image: return (rect() || snapped()) && NearSize(c.number, o.number * scale) && text();
    case Op::Text: return at({c.rect.x, c.rect.y}, {o.rect.x, o.rect.y}) && NearSize(c.number, o.number * scale) && text();
    case Op::Polyline:
        // A line keeps its width on screen, or grows with the view.
        if (!NearSize(c.number, o.number) && !NearSize(c.number, o.number * scale))
            return false;
        for (uint32_t k = 0; k < c.count; ++k)
            if (!at(m_Points[c.at + k], other.m_Points[o.at + k]))
                return false;
        return true;
    }
    return false;
}

DrawList::Move DrawList::MatchMoved(const DrawList& other, const std::vector<size_t>& marks, const Toolkit::Rect& screen,
                                    float scale, Toolkit::Vec2 offset) const
{
    // Both frames' calls are seen where the other frame drew: this frame's moved back. A
    // pixel more each way, as pictures are drawn on whole pixels.
    auto shows = [&](const DrawList& list, size_t k, bool moved) {
        auto bounds = list.Bounds(k);
        if (!bounds)
            return true;
        Toolkit::Rect r = *bounds;
        if (moved)
            r = {(r.x - offset.x) / scale, (r.y - offset.y) / scale, r.width / scale, r.height / scale};
        return Touches({r.x - 1, r.y - 1, r.width + 2, r.height + 2}, screen);
    };
    Move move{0, 0, std::vector<size_t>(marks.size(), 0), scale, offset};
    size_t i = 0;
    int depth = 0;
    auto mark = [&](size_t j) {
        for (size_t k = 0; k < marks.size(); ++k)
            if (marks[k] == j && depth == 0)
                move.marked[k] = i;
    };
    for (size_t j = 0; j < other.m_Commands.size(); ++j) {
        mark(j);
        if (!shows(other, j, false))
            continue;
        while (i < m_Commands.size() && !shows(*this, i, true))
            ++i;
        if (i == m_Commands.size() || !MovedCall(i, other, j, scale, offset))
            return move;
        depth += m_Commands[i].op == Op::PushClip ? 1 : m_Commands[i].op == Op::PopClip ? -1 : 0;
        ++i;
        if (depth == 0) {
            move.calls = i;
            move.otherCalls = j + 1;
        }
    }
    mark(other.m_Commands.size());
    return move;
}

DrawList::Move DrawList::MovedStart(const DrawList& other, const std::vector<size_t>& marks, const Toolkit::Rect& screen) const
{
    // The other's first picture or text in view fixes the move, with the call of this frame
    // that draws the same thing.
    size_t anchor = other.m_Commands.size();
    for (size_t j = 0; j < other.m_Commands.size() && anchor == other.m_Commands.size(); ++j) {
        const Command& o = other.m_Commands[j];
        if ((o.op == Op::Image && o.rect.width > 0) || (o.op == Op::Text && o.number > 0))
            if (auto bounds = other.Bounds(j); bounds && Touches(*bounds, screen))
                anchor = j;
    }
    if (anchor == other.m_Commands.size())
        return {};
    const Command& o = other.m_Commands[anchor];
    const auto content = std::string_view(other.m_Text).substr(o.at, o.count);
    Move best;
    int tried = 0;
    for (size_t i = 0; i < m_Commands.size() && tried < kMaxAnchors; ++i) {
        const Command& c = m_Commands[i];
        if (c.op != o.op || c.image != o.image || std::string_view(m_Text).substr(c.at, c.count) != content)
            continue;
        ++tried;
        float scale = o.op == Op::Image ? c.rect.width / o.rect.width : c.number / o.number;
        // A pan keeps sizes exactly; the rounding of a ratio must not make it a zoom.
        if (std::abs(scale - 1) < 1e-5f)
            scale = 1;
        if (!(scale >= 0.25f && scale <= 4))
            continue;
        Toolkit::Vec2 offset{c.rect.x - o.rect.x * scale, c.rect.y - o.rect.y * scale};
        Move move = MatchMoved(other, marks, screen, scale, offset);
        // The start must reach past the call that fixed the move.
        if (move.otherCalls > anchor && move.otherCalls > best.otherCalls)
            best = move;
        if (best.otherCalls == other.m_Commands.size())
            break;
    }
    return best;
}

} // namespace Kestrola::Vexo::Backend
