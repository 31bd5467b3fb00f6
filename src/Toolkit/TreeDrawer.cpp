#include "Toolkit/TreeDrawer.h"

#include "Toolkit/Component.h"

#include <cmath>

namespace Kestrola::Vexo::Toolkit {

namespace {

// Maps an object's local space to the screen: screen = offset + local * scale.
struct Mapping {
    Vec2 offset;
    Vec2 scale;
};

void DrawObject(const Object& object, const Mapping& parent, float parentAlpha, bool parentGrayed,
                IRenderer& renderer)
{
    if (!object.InternalVisible() || object.Alpha() <= 0)
        return;
    Vec2 origin = object.LocalToParent({0, 0});
    Vec2 scale = object.Scale() * parent.scale;
    Mapping mine{parent.offset + origin * parent.scale, scale};
    DrawState state;
    Vec2 extent = object.Size() * scale;
    // A mirrored box runs back from its origin; drawers get it the right way round.
    state.flipX = scale.x < 0;
    state.flipY = scale.y < 0;
    state.screenRect = {state.flipX ? mine.offset.x + extent.x : mine.offset.x,
                        state.flipY ? mine.offset.y + extent.y : mine.offset.y, std::abs(extent.x), std::abs(extent.y)};
    state.scale = {std::abs(scale.x), std::abs(scale.y)};
    state.alpha = parentAlpha * object.Alpha();
    state.grayed = parentGrayed || object.Grayed();
    object.Draw(renderer, state);
    const auto* component = dynamic_cast<const Component*>(&object);
    if (!component || component->ChildCount() == 0)
        return;
    bool clip = component->GetOverflow() != Overflow::Visible;
    if (clip)
        renderer.PushClip(state.screenRect);
    for (const auto& child : component->Children())
        if (!component->IsCulled(*child))
            DrawObject(*child, mine, state.alpha, state.grayed, renderer);
    if (clip)
        renderer.PopClip();
}

} // namespace

void DrawTree(const Object& root, IRenderer& renderer, float scale)
{
    DrawObject(root, {{0, 0}, {scale, scale}}, 1, false, renderer);
}

} // namespace Kestrola::Vexo::Toolkit
