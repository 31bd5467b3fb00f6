#pragma once
#include "Common/Callback.h"
#include "Toolkit/List.h"
#include "Toolkit/Timers.h"

#include <deque>
#include <memory>
#include <string>

namespace Kestrola::Vexo::UI {

// A staggered reveal of a list's items: every m_OffsetTime seconds the next item becomes
// visible and plays its transition m_ItemAniName.
class GUIListShowEffect {
public:
    using ItemCallback = Common::Callback<Toolkit::ComponentPtr>;

    GUIListShowEffect(float offsetTime, std::string itemAniName, std::shared_ptr<Toolkit::List> tgtList);
    virtual ~GUIListShowEffect();
    GUIListShowEffect(const GUIListShowEffect&) = delete;
    GUIListShowEffect& operator=(const GUIListShowEffect&) = delete;

    // end runs when the last item's transition ends; isRevese reveals from the last item.
    void DoListEffect(Common::Callback<> end, bool isRevese);
    void DoListEffect(ItemCallback itemStartCb, Common::Callback<> end, bool isRevese);
    void DoListEffectByOneEnd(ItemCallback itemEndCb, Common::Callback<> end);
    // Shows every item still waiting and forgets them.
    void OnDestroy();

    size_t QueuedCount() const { return m_ListItemShowQueue.size(); }

protected:
    // itemsPerStep items are revealed together at each step.
    GUIListShowEffect(float offsetTime, std::string itemAniName, std::shared_ptr<Toolkit::List> tgtList,
                      int itemsPerStep);
    // What a child of the list reveals: the child itself, or none to skip it.
    virtual Toolkit::ComponentPtr RevealTarget(const Toolkit::ObjectPtr& child) const;

private:
    void ShowStep();
    void ShowOneItem();
    void OnItemEnd(const Toolkit::ComponentPtr& item);

    std::shared_ptr<Toolkit::List> m_TgtList;
    float m_OffsetTime;
    int m_ItemsPerStep = 1;
    std::string m_ItemAniName;
    std::deque<Toolkit::ComponentPtr> m_ListItemShowQueue;
    Common::Callback<> m_EndCb;
    ItemCallback m_ItemStartCb;
    ItemCallback m_ItemEndCb;
    Toolkit::TimerId m_Timer = 0;
    // Transition completions and the timer reach the effect only while it lives.
    std::shared_ptr<GUIListShowEffect*> m_Self;
};

} // namespace Kestrola::Vexo::UI
