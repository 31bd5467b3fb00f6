#pragma once
#include "Toolkit/Object.h"

#include <memory>
#include <utility>
#include <vector>

namespace Kestrola::Vexo::UI {

// The controllers a screen made for the objects of a list, one per object, in the order
// they were made (never in pointer order). A pooled object that comes back keeps its
// controller.
template <typename Item>
class ItemMap {
public:
    // The object's controller, made by make(object) the first time.
    template <typename Make>
    Item& Get(Toolkit::Object& object, Make&& make)
    {
        for (auto& [key, item] : m_Items)
            if (key == &object)
                return *item;
        m_Items.emplace_back(&object, make(object.shared_from_this()));
        return *m_Items.back().second;
    }
    Item* Find(const Toolkit::Object& object) const
    {
        for (const auto& [key, item] : m_Items)
            if (key == &object)
                return item.get();
        return nullptr;
    }
    template <typename F>
    void ForEach(F&& f) const
    {
        for (const auto& entry : m_Items)
            f(*entry.second);
    }
    size_t Size() const { return m_Items.size(); }
    void Clear() { m_Items.clear(); }

private:
    std::vector<std::pair<const Toolkit::Object*, std::unique_ptr<Item>>> m_Items;
};

} // namespace Kestrola::Vexo::UI
