#include "Logic/Fight/FightTipsQueue.h"

#include "Logic/IUIWindows.h"

namespace Kestrola::Vexo::Logic::Fight {

void FightTipsQueue::Show(const std::shared_ptr<FightTips>& tips)
{
    if (!tips)
        return;
    s_Waiting.push_back(std::make_shared<FightTips>(*tips));
    if (!s_Showing)
        ShowNext();
}

void FightTipsQueue::ShowNext()
{
    if (s_Waiting.empty())
        return;
    s_Showing = std::move(s_Waiting.front());
    s_Waiting.pop_front();
    const uint32_t serial = ++s_Serial;
    s_Showing->SetCloseEvent([battleStep = s_Showing->CloseEvent(), serial] { OnClosed(serial, battleStep); });
    auto shown = s_Showing;
    UIWindows().ShowFightTipsWindow(shown);
}

void FightTipsQueue::OnClosed(uint32_t serial, const Common::Callback<>& battleStep)
{
    // Once per showing, and never after the game that asked for it ended.
    if (serial != s_Serial || !s_Showing)
        return;
    // The battle's step runs first: tips it asks for meanwhile queue behind the waiting ones.
    battleStep();
    if (serial != s_Serial)
        return;
    s_Showing.reset();
    ShowNext();
}

void FightTipsQueue::Clear()
{
    s_Waiting.clear();
    s_Showing.reset();
    ++s_Serial;
}

} // namespace Kestrola::Vexo::Logic::Fight
