#include "Toolkit/TreeDrawer.h"

#include "Toolkit/Component.h"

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
    state.screenRect = {mine.offset.x, mine.offset.y, extent.x, extent.y};
    state.scale = scale;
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
