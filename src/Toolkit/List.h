#pragma once
#include "Toolkit/Component.h"

#include <climits>
#include <functional>
#include <limits>

namespace Kestrola::Vexo::Toolkit {

// Column: one item under the other. Row: side by side. FlowHorizontal: rows that wrap at
// the list width (or after lineItemCount items). FlowVertical: columns that wrap at the
// list height (or after lineItemCount items).
enum class ListLayout { Column, Row, FlowHorizontal, FlowVertical };
enum class SelectionMode { None, Single };

// A component whose children are items placed by a layout. Items come from a pool per
// package url, so removed items are reused; an item renderer fills item i when the item
// count is set. A click on an item selects it (single selection) and reports it.
class List : public Component {
public:
    using ItemRenderer = std::function<void(int index, Object& item)>;

    List();
    const char* TypeName() const override { return "list"; }

    const std::string& DefaultItem() const { return m_DefaultItem; }
    void SetDefaultItem(std::string url) { m_DefaultItem = std::move(url); }
    void SetItemRenderer(ItemRenderer renderer) { m_Renderer = std::move(renderer); }
    void SetOnClickItem(std::function<void(Object& item)> handler) { m_OnClickItem = std::move(handler); }

    int ItemCount() const { return ChildCount(); }
    // Keeps the first n items (the rest go back to the pool), takes more from the pool,
    // then renders every item.
    void SetItemCount(int n);

    // A pooled object of that url (the default item when empty), made when none is free.
    ObjectPtr GetFromPool(const std::string& url = {});
    void ReturnToPool(ObjectPtr item);
    ObjectPtr AddItemFromPool(const std::string& url = {});
    // Appends items, laying them out once.
    void AddItems(std::vector<ObjectPtr> items);
    void RemoveChildToPool(const Object& item);
    void RemoveChildrenToPool();
    size_t PoolSize() const { return m_Pool.size(); }

    SelectionMode Selection() const { return m_Selection; }
    void SetSelection(SelectionMode mode) { m_Selection = mode; }
    int SelectedIndex() const;
    // −1 clears the selection.
    void SetSelectedIndex(int index);
    void ClearSelection() { SetSelectedIndex(-1); }

    ListLayout Layout() const { return m_Layout; }
    void SetLayout(ListLayout layout);
    float LineGap() const { return m_LineGap; }
    float ColumnGap() const { return m_ColumnGap; }
    void SetGaps(float lineGap, float columnGap);
    int LineItemCount() const { return m_LineItemCount; }
    void SetLineItemCount(int n);

    // Grows or shrinks along the layout to show the first itemCount items, up to maxSize.
    void ResizeToFit(int itemCount = INT_MAX, float maxSize = std::numeric_limits<float>::infinity());
    // Places the items now (done every frame and whenever items come or go).
    void Arrange();

    void UpdateLayout() override;
    // It arranges its items at every layout.
    bool LayoutIdle() const override { return false; }
    void Dispose() override;

protected:
    void OnEvent(Event& event) override;
    void OnChildrenChanged() override;
    void OnSizeChanged() override;

private:
    void MarkSelected(const Object* item);
    std::string m_DefaultItem;
    ItemRenderer m_Renderer;
    std::function<void(Object&)> m_OnClickItem;
    std::vector<ObjectPtr> m_Pool;
    SelectionMode m_Selection = SelectionMode::Single;
    const Object* m_SelectedItem = nullptr;
    ListLayout m_Layout = ListLayout::Column;
    float m_LineGap = 0;
    float m_ColumnGap = 0;
    int m_LineItemCount = 0;
    bool m_Arranging = false;
};

} // namespace Kestrola::Vexo::Toolkit
