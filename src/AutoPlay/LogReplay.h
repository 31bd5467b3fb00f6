#pragma once
#include "AutoPlay/HeadlessGame.h"
#include "AutoPlay/OrderLog.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Logic::Fight {
class FightTips;
}

namespace Kestrola::Vexo::AutoPlay {

// Plays an order log on the seams: given to a headless game as its answer source, it makes
// every entry act at its frame and place, the player's orders through Orders, and checks
// that the logic asks what it asked in the game the log was kept of, at the same frames.
// The first place where the game leaves the log is kept; the entries go on regardless.
class LogReplay final : public AnswerSource {
public:
    explicit LogReplay(const OrderLog& log);

    void AtInput(HeadlessGame& game, int64_t frame) override;
    void AfterLogic(HeadlessGame& game, int64_t frame) override;
    void OnAsk(HeadlessGame& game, AskKind kind) override;
    bool ViewReady(HeadlessGame& game, Logic::GameView view) override;

    // Every entry has acted.
    bool Done() const { return m_Next == m_Log.Entries().size() && m_NextView == m_ViewEntries.size(); }
    // The frame of the log's last entry.
    int64_t LastFrame() const;
    // Empty while the game follows the log, else where and how it left it first.
    const std::string& Divergence() const { return m_Divergence; }
    // The setup of the game chosen last.
    const GameSetup& Setup() const { return m_Setup; }

private:
    void RunAnchored(HeadlessGame& game, int64_t frame, Anchor anchor);
    void Apply(HeadlessGame& game, const OrderEntry& entry);
    void Diverged(const OrderEntry& entry, const std::string& why);

    const OrderLog& m_Log;
    // The next entry to act outside any ask; asks' entries act when the ask comes.
    size_t m_Next = 0;
    std::map<int64_t, std::vector<const OrderEntry*>> m_AskEntries;
    // The views shown, in order, taken by the views' tasks as they step.
    std::vector<const OrderEntry*> m_ViewEntries;
    size_t m_NextView = 0;
    // Where the frames are: the last place entries were given at.
    int64_t m_AtFrame = 0;
    Anchor m_At = Anchor::Input;
    int64_t m_Asked = 0;
    std::map<int64_t, std::shared_ptr<Logic::Fight::FightTips>> m_TipsOfAsk;
    GameSetup m_Setup;
    std::string m_Divergence;
};

} // namespace Kestrola::Vexo::AutoPlay
