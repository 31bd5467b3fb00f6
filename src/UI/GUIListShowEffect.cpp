/*
 * Hides a list's items, queues them and reveals them step by step. DoListEffect fills the queue
 * and runs the first step at once; each step takes items from the front, and a timer starts the
 * next one. Transitions and the timer hold only a weak reference to m_Self, which expires with the
 * effect.
 */
#include "UI/GUIListShowEffect.h"

#include "Toolkit/Transition.h"

#include <algorithm>

namespace Kestrola::Vexo::UI {

GUIListShowEffect::GUIListShowEffect(float offsetTime, std::string itemAniName, std::shared_ptr<Toolkit::List> tgtList)
    : GUIListShowEffect(offsetTime, std::move(itemAniName), std::move(tgtList), 1)
{
}

// At least one item goes per step: a step that revealed none would set no timer, and the rest
// would stay hidden.
GUIListShowEffect::GUIListShowEffect(float offsetTime, std::string itemAniName, std::shared_ptr<Toolkit::List> tgtList,
                                     int itemsPerStep)
    : m_TgtList(std::move(tgtList)), m_OffsetTime(offsetTime), m_ItemsPerStep(std::max(itemsPerStep, 1)),
      m_ItemAniName(std::move(itemAniName)), m_Self(std::make_shared<GUIListShowEffect*>(this))
{
}

Toolkit::ComponentPtr GUIListShowEffect::RevealTarget(const Toolkit::ObjectPtr& child) const
{
    return std::dynamic_pointer_cast<Toolkit::Component>(child);
}

GUIListShowEffect::~GUIListShowEffect()
{
    Toolkit::Timers::Cancel(m_Timer);
}

void GUIListShowEffect::DoListEffect(Common::Callback<> end, bool isRevese)
{
    // An empty list returns before end is stored, so end is not called.
    if (!m_TgtList || m_TgtList->ItemCount() == 0)
        return;
    m_EndCb = std::move(end);
    // Items still hidden from an earlier run are shown first; one that has since left the list
    // would otherwise never be made visible again.
    OnDestroy();
    const auto& children = m_TgtList->Children();
    for (size_t i = 0; i < children.size(); ++i) {
        // In reverse the index counts back from the end: of five children, the first turn takes
        // number 4 and the last takes number 0.
        auto item = RevealTarget(children[isRevese ? children.size() - 1 - i : i]);
        if (!item)
            continue;
        item->SetVisible(false);
        m_ListItemShowQueue.push_back(std::move(item));
    }
    Toolkit::Timers::Cancel(m_Timer);
    ShowStep();
}

void GUIListShowEffect::DoListEffect(ItemCallback itemStartCb, Common::Callback<> end, bool isRevese)
{
    m_ItemStartCb = std::move(itemStartCb);
    DoListEffect(std::move(end), isRevese);
}

void GUIListShowEffect::DoListEffectByOneEnd(ItemCallback itemEndCb, Common::Callback<> end)
{
    m_ItemEndCb = std::move(itemEndCb);
    DoListEffect(std::move(end), false);
}

void GUIListShowEffect::OnDestroy()
{
    for (const auto& item : m_ListItemShowQueue)
        item->SetVisible(true);
    m_ListItemShowQueue.clear();
}

void GUIListShowEffect::ShowStep()
{
    // Seven items at three per step appear as 3, 3 and 1; turns on an empty queue do nothing.
    for (int i = 0; i < m_ItemsPerStep; ++i)
        ShowOneItem();
}

void GUIListShowEffect::ShowOneItem()
{
    if (m_ListItemShowQueue.empty())
        return;
    Toolkit::ComponentPtr item = m_ListItemShowQueue.front();
    m_ListItemShowQueue.pop_front();
    auto transition = item->GetTransition(m_ItemAniName);
    item->SetVisible(true);
    m_ItemStartCb(item);
    std::weak_ptr<GUIListShowEffect*> self = m_Self;
    if (transition) {
        transition->Play([self, item] {
            if (auto alive = self.lock())
                (*alive)->OnItemEnd(item);
        });
    }
    // Every item in a step sets the timer anew, so the step leaves just one running. The one set
    // by the last item finds the queue empty and ends the chain.
    Toolkit::Timers::Cancel(m_Timer);
    m_Timer = Toolkit::Timers::CallLater(m_OffsetTime, [self] {
        if (auto alive = self.lock())
            (*alive)->ShowStep();
    });
    // An item without the transition has nothing to wait for.
    if (!transition)
        OnItemEnd(item);
}

void GUIListShowEffect::OnItemEnd(const Toolkit::ComponentPtr& item)
{
    if (m_ListItemShowQueue.empty())
        m_EndCb();
    m_ItemEndCb(item);
}

} // namespace Kestrola::Vexo::UI
