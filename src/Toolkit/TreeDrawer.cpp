#include "Toolkit/TreeDrawer.h"

#include "Toolkit/Component.h"

#include <cmath>
#include <cstring>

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

uint64_t Mix(uint64_t hash, uint64_t value)
{
    return (hash ^ value) * 0x100000001b3ULL;
}

uint64_t Bits(float f)
{
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// What the tree under the object looks like on the screen now, as one number.
void Sign(const Object& object, const Mapping& parent, float parentAlpha, bool parentGrayed, uint64_t& hash)
{
    Mapping mine;
    DrawState state;
    if (!Place(object, parent, parentAlpha, parentGrayed, mine, state))
        return;
    for (uint64_t v : {uint64_t{object.Id()}, Bits(state.screenRect.x), Bits(state.screenRect.y),
                       Bits(state.screenRect.width), Bits(state.screenRect.height), Bits(state.alpha),
                       uint64_t{state.grayed} | uint64_t{state.flipX} << 1 | uint64_t{state.flipY} << 2, object.DrawKey()})
        hash = Mix(hash, v);
    if (const auto* component = dynamic_cast<const Component*>(&object))
        for (const auto& child : component->Children())
            if (!component->IsCulled(*child))
                Sign(*child, mine, state.alpha, state.grayed, hash);
}

void DrawObject(const Object& object, const Mapping& parent, float parentAlpha, bool parentGrayed,
                IRenderer& renderer);

void DrawChildren(const Component& component, const Mapping& mine, const DrawState& state, IRenderer& renderer)
{
    for (const auto& child : component.Children())
        if (!component.IsCulled(*child))
            DrawObject(*child, mine, state.alpha, state.grayed, renderer);
}

void DrawObject(const Object& object, const Mapping& parent, float parentAlpha, bool parentGrayed,
                IRenderer& renderer)
{
    Mapping mine;
    DrawState state;
    if (!Place(object, parent, parentAlpha, parentGrayed, mine, state))
        return;
    object.Draw(renderer, state);
    const auto* component = dynamic_cast<const Component*>(&object);
    if (!component || component->ChildCount() == 0)
        return;
    bool clip = component->GetOverflow() != Overflow::Visible;
    if (clip)
        renderer.PushClip(state.screenRect);
    if (component->IsCachedLayer() && renderer.KeepsLayers()) {
        uint64_t signature = 0xcbf29ce484222325ULL;
        for (const auto& child : component->Children())
            if (!component->IsCulled(*child))
                Sign(*child, mine, state.alpha, state.grayed, signature);
        if (renderer.BeginLayer(object.Id(), signature, state.screenRect, component->IsOpaqueLayer()))
            DrawChildren(*component, mine, state, renderer);
        renderer.EndLayer();
    } else {
        DrawChildren(*component, mine, state, renderer);
    }
    if (clip)
        renderer.PopClip();
}

} // namespace

void DrawTree(const Object& root, IRenderer& renderer, float scale)
{
    DrawObject(root, {{0, 0}, {scale, scale}}, 1, false, renderer);
}

} // namespace Kestrola::Vexo::Toolkit
