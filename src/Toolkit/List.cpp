/*
 * Lays out a component's children as list items and reuses removed ones through a pool searched by
 * source url. Changes to the items, gaps or layout lead to Arrange, which walks the children in
 * order and sets their positions. While m_Arranging is set Arrange returns at once, which batches
 * bulk changes and stops it from re-entering itself. Clicks come in through OnEvent, which finds
 * the item, selects it in single mode and then reports it.
 */
#include "Toolkit/List.h"

#include "Engine/Log.h"
#include "Toolkit/Button.h"
#include "Toolkit/Packages.h"

#include <algorithm>

namespace Kestrola::Vexo::Toolkit {

namespace {
constexpr int MaxItems = 100000;
}

List::List()
{
    SetOverflow(Overflow::Scroll);
}

void List::SetItemCount(int n)
{
    n = std::clamp(n, 0, MaxItems);
    // One layout at the end, not one per item.
    m_Arranging = true;
    // Removing from the end keeps the remaining items at their indices.
    while (ChildCount() > n)
        RemoveChildToPool(*GetChildAt(ChildCount() - 1));
    while (ChildCount() < n) {
        if (!AddItemFromPool()) {
            Engine::Log::Warning("List {}: no item to make from \"{}\"", Name(), m_DefaultItem);
            // A failed item leaves the count unchanged, so without this break the loop would never
            // end.
            break;
        }
    }
    m_Arranging = false;
    // Rendering comes before the final Arrange, so sizes the renderer sets count in the layout.
    if (m_Renderer)
        for (int i = 0; i < ChildCount(); ++i)
            if (auto item = GetChildAt(i))
                m_Renderer(i, *item);
    Arrange();
}

ObjectPtr List::GetFromPool(const std::string& url)
{
    const std::string& want = url.empty() ? m_DefaultItem : url;
    auto it = std::find_if(m_Pool.begin(), m_Pool.end(), [&](const ObjectPtr& o) { return o->SourceUrl() == want; });
    if (it != m_Pool.end()) {
        ObjectPtr item = std::move(*it);
        m_Pool.erase(it);
        return item;
    }
    return want.empty() ? nullptr : Packages::CreateObjectFromUrl(want);
}

void List::ReturnToPool(ObjectPtr item)
{
    if (!item || item->IsDisposed())
        return;
    // Selection is cleared here so that a reused item doesn't come back looking selected.
    if (item.get() == m_SelectedItem)
        m_SelectedItem = nullptr;
    if (auto* button = dynamic_cast<Button*>(item.get()))
        button->SetSelected(false);
    // An item pooled twice could be handed out for two places at once.
    if (std::find(m_Pool.begin(), m_Pool.end(), item) == m_Pool.end())
        m_Pool.push_back(std::move(item));
}

ObjectPtr List::AddItemFromPool(const std::string& url)
{
    ObjectPtr item = GetFromPool(url);
    if (item)
        AddChild(item);
    return item;
}

void List::AddItems(std::vector<ObjectPtr> items)
{
    m_Arranging = true;
    for (auto& item : items)
        AddChild(std::move(item));
    m_Arranging = false;
    Arrange();
}

void List::RemoveChildToPool(const Object& item)
{
    // An object that isn't a child of this list is left alone.
    int index = GetChildIndex(item);
    if (index >= 0)
        ReturnToPool(RemoveChildAt(index));
}

void List::RemoveChildrenToPool()
{
    while (ChildCount() > 0)
        RemoveChildToPool(*GetChildAt(ChildCount() - 1));
}

int List::SelectedIndex() const
{
    // Looked up on each call, so the index stays right when items before the selected one come or
    // go.
    return m_SelectedItem ? GetChildIndex(*m_SelectedItem) : -1;
}

void List::SetSelectedIndex(int index)
{
    auto item = GetChildAt(index);
    MarkSelected(item.get());
}

// Null matches no child, so it deselects every button.
void List::MarkSelected(const Object* item)
{
    m_SelectedItem = item;
    for (const auto& child : Children())
        if (auto* button = dynamic_cast<Button*>(child.get()))
            button->SetSelected(child.get() == item);
}

void List::SetLayout(ListLayout layout)
{
    m_Layout = layout;
    Arrange();
}

void List::SetGaps(float lineGap, float columnGap)
{
    m_LineGap = lineGap;
    m_ColumnGap = columnGap;
    Arrange();
}

void List::SetLineItemCount(int n)
{
    m_LineItemCount = std::max(0, n);
    Arrange();
}

void List::Arrange()
{
    if (m_Arranging)
        return;
    m_Arranging = true;
    float x = 0, y = 0, lineExtent = 0;
    int inLine = 0;
    for (const auto& item : Children()) {
        // Layout uses the scaled size, so an item of width 40 at scale 2 takes up 80.
        Vec2 size = item->Size() * item->Scale();
        switch (m_Layout) {
        case ListLayout::Column:
            item->SetPosition({0, y});
            y += size.y + m_LineGap;
            break;
        case ListLayout::Row:
            item->SetPosition({x, 0});
            x += size.x + m_ColumnGap;
            break;
        case ListLayout::FlowHorizontal:
            // With width 100, gap 10 and items 40 wide, the second ends at 90 and the third would
            // end at 140, so it wraps. The inLine check lets an item wider than the list stand
            // alone on its line instead of leaving an empty one.
            if (inLine > 0 && ((m_LineItemCount > 0 && inLine >= m_LineItemCount) ||
                               (m_LineItemCount == 0 && x + size.x > Width()))) {
                x = 0;
                y += lineExtent + m_LineGap;
                lineExtent = 0;
                inLine = 0;
            }
            item->SetPosition({x, y});
            x += size.x + m_ColumnGap;
            // The tallest item of the line decides where the next line starts.
            lineExtent = std::max(lineExtent, size.y);
            ++inLine;
            break;
        case ListLayout::FlowVertical:
            // The same wrapping with the axes swapped: lines run down and the widest item sets the
            // step to the right.
            if (inLine > 0 && ((m_LineItemCount > 0 && inLine >= m_LineItemCount) ||
                               (m_LineItemCount == 0 && y + size.y > Height()))) {
                y = 0;
                x += lineExtent + m_ColumnGap;
                lineExtent = 0;
                inLine = 0;
            }
            item->SetPosition({x, y});
            y += size.y + m_LineGap;
            lineExtent = std::max(lineExtent, size.x);
            ++inLine;
            break;
        }
    }
    m_Arranging = false;
}

void List::ResizeToFit(int itemCount, float maxSize)
{
    // The extent is read from item positions, so they must be current.
    Arrange();
    bool vertical = m_Layout == ListLayout::Column || m_Layout == ListLayout::FlowHorizontal;
    float extent = 0;
    int n = std::min(itemCount, ChildCount());
    for (int i = 0; i < n; ++i) {
        const auto& item = Children()[static_cast<size_t>(i)];
        Vec2 far = item->Position() + item->Size() * item->Scale();
        // Measuring far edges leaves out the gap after the last item, and the maximum matters in
        // flows, where the last item may not reach furthest.
        extent = std::max(extent, vertical ? far.y : far.x);
    }
    extent = std::min(extent, std::max(0.0f, maxSize));
    if (vertical)
        SetHeight(extent);
    else
        SetWidth(extent);
}

void List::UpdateLayout()
{
    Component::UpdateLayout();
    // Runs after the base layout so that it works with the sizes that leaves.
    Arrange();
}

void List::Dispose()
{
    // Emptying the member first keeps this loop valid if disposing an item calls back into the
    // list.
    auto pool = std::move(m_Pool);
    m_Pool.clear();
    for (auto& item : pool)
        item->Dispose();
    Component::Dispose();
}

void List::OnEvent(Event& event)
{
    if (event.type != EventType::Click)
        return;
    // The click may start deep inside an item, so climb to the direct child of this list. A click
    // that started on the list itself ends at null and is ignored.
    Object* item = event.initiator;
    while (item && item->Parent() != this)
        item = item->Parent();
    if (!item)
        return;
    // Selecting first lets the click handler read the new SelectedIndex.
    if (m_Selection == SelectionMode::Single)
        MarkSelected(item);
    if (m_OnClickItem)
        m_OnClickItem(*item);
}

void List::OnChildrenChanged()
{
    // The selection is a plain pointer that doesn't keep the item alive, so it's dropped once the
    // item is no longer a child.
    if (m_SelectedItem && GetChildIndex(*m_SelectedItem) < 0)
        m_SelectedItem = nullptr;
    Arrange();
}

void List::OnSizeChanged()
{
    Component::OnSizeChanged();
    // Only the flow layouts wrap by the list's size; Column and Row positions don't depend on it.
    if (m_Layout == ListLayout::FlowHorizontal || m_Layout == ListLayout::FlowVertical)
        Arrange();
}

} // namespace Kestrola::Vexo::Toolkit
