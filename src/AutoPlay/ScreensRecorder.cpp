/*
 * Writes the order log by standing in for the logic's windows and views and passing the calls on
 * to the screens. Note gives an entry its place from two pieces of shared state: the stack of open
 * asks and the span of the frame, which AtInput, AfterLogic and AtFrameEnd move on in that order.
 * Pauses, dialogues and flags are found by polling, so Flush comes before anything that changes
 * the place or adds an order. Otherwise an earlier pause would be logged under the wrong ask or
 * after the order it preceded.
 */
#include "AutoPlay/ScreensRecorder.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Engine/Log.h"
#include "Logic/Fight/FightLandData.h"
#include "Logic/Fight/FightTips.h"
#include "Logic/Time/TimeLogic.h"
#include "Toolkit/Stage.h"

#include <cstdlib>

namespace Kestrola::Vexo::AutoPlay {

using FightPtr = std::shared_ptr<Logic::Fight::FightLandData>;

namespace {

int32_t Depth()
{
    const auto* clock = Logic::Time::TimeLogic::Clock();
    return clock ? clock->PauseDepth() : 0;
}

} // namespace

// The seams in force now are kept and called through, so the screens' own must be installed before
// this is made. Input starts at the next frame because none has run under the recorder yet.
ScreensRecorder::ScreensRecorder(const Engine::ManualClock& clock, const Toolkit::Stage& stage, OrderLog& log)
    : m_Clock(clock), m_Stage(stage), m_Log(log), m_Screens(Logic::UIWindows()), m_Views(Logic::UIViews()),
      m_InputFrame(clock.Frame() + 1),
      m_Depth(Depth()), m_FlagListener(Common::Callback<FightPtr>::Bind(this, &ScreensRecorder::OnFlagRemove))
{
    Logic::SetUIWindows(this);
    Logic::SetUIViews(this);
}

ScreensRecorder::~ScreensRecorder()
{
    if (m_WatchingFlags)
        Common::Messenger<FightPtr>::RemoveListener(Common::MessengerEventDef::LAND_FLAG_REMOVE, m_FlagListener);
    Logic::SetUIViews(&m_Views);
    Logic::SetUIWindows(&m_Screens);
}

void ScreensRecorder::WatchFlags()
{
    if (m_WatchingFlags)
        return;
    m_WatchingFlags = true;
    Common::Messenger<FightPtr>::AddListener(Common::MessengerEventDef::LAND_FLAG_REMOVE, m_FlagListener);
}

// An open ask wins over the span, and the innermost one is taken. With no ask, an entry between
// frames goes to m_InputFrame: after frame 41 has ended, that is 42. Inside the logic's update
// there is no place to give, so the entry is counted and dropped.
void ScreensRecorder::Note(OrderVerb verb, std::array<uint64_t, 3> args)
{
    OrderEntry entry{m_InputFrame, Anchor::Input, 0, verb, args};
    if (!m_Asks.empty()) {
        entry.frame = m_Clock.Frame();
        entry.anchor = Anchor::Ask;
        entry.ask = m_Asks.back();
    } else if (m_Span == Span::AfterLogic) {
        entry.frame = m_Clock.Frame();
        entry.anchor = Anchor::AfterLogic;
    } else if (m_Span == Span::Logic) {
        ++m_Unplaced;
        Engine::Log::Error("Order log: {} inside the logic's update, outside any ask, at frame {}",
                           OrderLog::EntryText(entry), m_Clock.Frame());
        return;
    }
    m_Log.Add(entry);
}

// Logs the net change since the last look: depth 1 to 3 gives a Pause of 2, 3 to 0 a Resume of 3.
// A pause and resume between two looks cancel out and leave no entry.
void ScreensRecorder::Flush()
{
    const int32_t depth = Depth();
    const int32_t moved = depth - m_Depth;
    m_Depth = depth;
    if (moved != 0)
        Note(moved > 0 ? OrderVerb::Pause : OrderVerb::Resume, {static_cast<uint64_t>(std::abs(moved)), 0, 0});
}

void ScreensRecorder::AtInput()
{
    if (m_Clock.Frame() != m_InputFrame)
        Engine::Log::Error("Order log: frame {} ran without its end being seen", m_InputFrame);
    m_InputFrame = m_Clock.Frame();
    CheckDialogue();
    CheckFlags(true);
    Flush();
    // Set last, since Note would drop the entries of the checks above once the span is Logic.
    m_Span = Span::Logic;
}

void ScreensRecorder::AfterLogic()
{
    // Flags that went during the update are the logic's own doing, so they are let go without an
    // entry. The span is still Logic for the Flush, so a pause left over from the update counts as
    // unplaced.
    CheckFlags(false);
    Flush();
    m_Span = Span::AfterLogic;
}

void ScreensRecorder::AtFrameEnd()
{
    CheckDialogue();
    CheckFlags(true);
    Flush();
    m_Span = Span::Input;
    m_InputFrame = m_Clock.Frame() + 1;
}

void ScreensRecorder::Order(OrderVerb verb, std::array<uint64_t, 3> args)
{
    Flush();
    Note(verb, args);
    if (verb == OrderVerb::Choose)
        m_InGame = true;
}

Engine::Task ScreensRecorder::ShowViewSync(Logic::GameView view)
{
    return NoteWhenShown(m_Views.ShowViewSync(view), view);
}

Engine::Task ScreensRecorder::NoteWhenShown(Engine::Task inner, Logic::GameView view)
{
    // Asked for outside a game, the view is the start-up's: its frames are each way's own.
    const bool inGame = m_InGame;
    // The flag is copied before this wait because GameLeft may clear it meanwhile; what counts is
    // whether a game was on when the view was asked for.
    co_await std::move(inner);
    if (inGame) {
        Flush();
        Note(OrderVerb::ViewReady, {static_cast<uint64_t>(view), 0, 0});
    }
}

// Asks can nest, so their numbers form a stack and BeginAsk needs its EndAsk. Flushing before the
// push leaves earlier pauses to the outer place; flushing before the pop gives the window's own
// pauses to this ask.
int64_t ScreensRecorder::BeginAsk(AskKind kind)
{
    Flush();
    const int64_t ask = m_Log.AddAsk(m_Clock.Frame(), kind);
    m_Asks.push_back(ask);
    return ask;
}

void ScreensRecorder::EndAsk()
{
    Flush();
    m_Asks.pop_back();
}

void ScreensRecorder::CheckFlags(bool note)
{
    std::erase_if(m_Flags, [&](const FightPtr& fight) {
        if (fight->AwaitsFlagRemoval())
            return false;
        if (note)
            Note(OrderVerb::FlagAcknowledged, {static_cast<uint64_t>(fight->LandId()), 0, 0});
        return true;
    });
}

void ScreensRecorder::GameLeft()
{
    m_Flags.clear();
    m_InGame = false;
}

void ScreensRecorder::CheckDialogue()
{
    // Zero means no dialogue is open. A window that is gone and one that is merely hidden both
    // count as closed.
    if (m_OpenDialogue == 0)
        return;
    const auto window = m_Stage.Root().FindByPath("DialogueWindow");
    if (window && window->IsVisibleInTree())
        return;
    Note(OrderVerb::DialogueClosed, {static_cast<uint64_t>(m_OpenDialogue), 0, 0});
    m_OpenDialogue = 0;
}

// Wraps a callback so that the answer is logged before its effects run. Afterwards the depth is
// read afresh instead of flushed, so pauses made by the callback are not logged as the player's.
// The wrapper holds this recorder and must not be called once it has gone.
Common::Callback<> ScreensRecorder::Answer(OrderVerb verb, int64_t ask, Common::Callback<> inner)
{
    return [this, verb, ask, inner = std::move(inner)] {
        Flush();
        Note(verb, {static_cast<uint64_t>(ask), 0, 0});
        inner();
        // What the logic did to the calendar meanwhile is its own; its asks noted theirs.
        m_Depth = Depth();
        // The confirmed result tore the game down: its battles wait for no flag any more.
        if (verb == OrderVerb::ResultConfirmed)
            m_Flags.clear();
    };
}

void ScreensRecorder::ShowResultWindow(Common::Callback<> complete)
{
    const int64_t ask = BeginAsk(AskKind::Result);
    m_Shown.Add(AskKind::Result);
    if (m_ResultShown)
        m_ResultShown();
    m_Screens.ShowResultWindow(Answer(OrderVerb::ResultConfirmed, ask, std::move(complete)));
    EndAsk();
}

void ScreensRecorder::ShowDialogueWindow(const std::string& dialogue)
{
    // Kept past EndAsk, as the dialogue closes in a later check. A second dialogue asked for while
    // one is up takes over the number, and one close is logged, for the later ask.
    m_OpenDialogue = BeginAsk(AskKind::Dialogue);
    m_Shown.Add(AskKind::Dialogue);
    m_Screens.ShowDialogueWindow(dialogue);
    EndAsk();
}

void ScreensRecorder::ShowFadeTips(const std::string& tip, Common::Callback<> showOver)
{
    BeginAsk(AskKind::FadeTips);
    m_Shown.Add(AskKind::FadeTips);
    m_Screens.ShowFadeTips(tip, std::move(showOver));
    EndAsk();
}

void ScreensRecorder::ShowFightTipsWindow(const std::shared_ptr<Logic::Fight::FightTips>& tips)
{
    const int64_t ask = BeginAsk(AskKind::FightTips);
    m_Shown.Add(AskKind::FightTips, tips);
    // The tips' own close event is kept inside the wrapper and still runs. Null tips are counted
    // and passed on, with no close to log.
    if (tips)
        tips->SetCloseEvent(Answer(OrderVerb::TipsClosed, ask, tips->CloseEvent()));
    m_Screens.ShowFightTipsWindow(tips);
    EndAsk();
}

void ScreensRecorder::ShowLoginWindow()
{
    BeginAsk(AskKind::Login);
    m_Shown.Add(AskKind::Login);
    m_Screens.ShowLoginWindow();
    EndAsk();
}

void ScreensRecorder::OnFlagRemove(FightPtr fight)
{
    // Opened before the flag is looked at, so a flag already gone is logged under this ask; one
    // still waiting is left to CheckFlags.
    BeginAsk(AskKind::FlagRemoval);
    // The map may have taken the flag away at once, before this listener heard of it.
    if (fight && !fight->AwaitsFlagRemoval())
        Note(OrderVerb::FlagAcknowledged, {static_cast<uint64_t>(fight->LandId()), 0, 0});
    else if (fight)
        m_Flags.push_back(std::move(fight));
    EndAsk();
}

} // namespace Kestrola::Vexo::AutoPlay
