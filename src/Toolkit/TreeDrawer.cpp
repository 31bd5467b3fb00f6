#include "Toolkit/TreeDrawer.h"

#include "Toolkit/Component.h"

#include <cmath>
#include <vector>

namespace Kestrola::Vexo::Toolkit {

namespace {

// Maps an object's local space to the screen: screen = offset + local * scale.
struct Mapping {
    Vec2 offset;
    Vec2 scale;
};

// Where and how the object is drawn under its parent's mapping; false when it is not.
bool Place(const Object& object, const Mapping& parent, float parentAlpha, bool parentGrayed, Mapping& mine,
           DrawState& state)
{
    if (!object.InternalVisible() || object.Alpha() <= 0)
        return false;
    Vec2 origin = object.LocalToParent({0, 0});
    Vec2 scale = object.Scale() * parent.scale;
    mine = {parent.offset + origin * parent.scale, scale};
    Vec2 extent = object.Size() * scale;
    // A mirrored box runs back from its origin; drawers get it the right way round.
    state.flipX = scale.x < 0;
    state.flipY = scale.y < 0;
    state.screenRect = {state.flipX ? mine.offset.x + extent.x : mine.offset.x,
                        state.flipY ? mine.offset.y + extent.y : mine.offset.y, std::abs(extent.x), std::abs(extent.y)};
    state.scale = {std::abs(scale.x), std::abs(scale.y)};
    state.alpha = parentAlpha * object.Alpha();
    state.grayed = parentGrayed || object.Grayed();
    return true;
}

// Whether clipping to `clip` would hide nothing of `shown` (to within half a pixel, as the
// clip is made of whole pixels).
bool Keeps(const Rect& clip, const std::optional<Rect>& shown)
{
    constexpr float kHalf = 0.5f;
    return shown && clip.x <= shown->x + kHalf && clip.y <= shown->y + kHalf && clip.Right() >= shown->Right() - kHalf &&
           clip.Bottom() >= shown->Bottom() - kHalf;
}

void DrawObject(const Object& object, const Mapping& parent, float parentAlpha, bool parentGrayed,
                IRenderer& renderer, const std::optional<Rect>& shown);

void DrawChildren(const Component& component, const Mapping& mine, const DrawState& state, IRenderer& renderer,
                  const std::optional<Rect>& shown)
{
    if (!component.CullRect()) {
        for (const auto& child : component.Children())
            DrawObject(*child, mine, state.alpha, state.grayed, renderer, shown);
        return;
    }
    std::vector<int> inView;
    component.ChildrenInView(inView);
    for (int i : inView)
        DrawObject(*component.Children()[static_cast<size_t>(i)], mine, state.alpha, state.grayed, renderer, shown);
}

void DrawObject(const Object& object, const Mapping& parent, float parentAlpha, bool parentGrayed,
                IRenderer& renderer, const std::optional<Rect>& shown)
{
    Mapping mine;
    DrawState state;
    if (!Place(object, parent, parentAlpha, parentGrayed, mine, state))
        return;
    object.Draw(renderer, state);
    const auto* component = object.AsComponent();
    if (!component || component->ChildCount() == 0)
        return;
    bool clip = component->GetOverflow() != Overflow::Visible && !Keeps(state.screenRect, shown);
    std::optional<Rect> inner = shown;
    if (clip) {
        renderer.PushClip(state.screenRect);
        inner = shown ? shown->Intersect(state.screenRect) : state.screenRect;
    }
    DrawChildren(*component, mine, state, renderer, inner);
    if (clip)
        renderer.PopClip();
}

} // namespace

void DrawTree(const Object& root, IRenderer& renderer, float scale, std::optional<Rect> screen)
{
    DrawObject(root, {{0, 0}, {scale, scale}}, 1, false, renderer, screen);
}

} // namespace Kestrola::Vexo::Toolkit
