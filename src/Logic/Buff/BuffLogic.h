#pragma once
#include "Common/Enums.h"
#include "Logic/BaseLogic.h"
#include "Logic/Buff/BuffData.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace Kestrola::Vexo::Data::Initial {
class InitialInfo;
}

namespace Kestrola::Vexo::Logic::Buff {

// The player's active buffs by buff id. Values of one id add up and never expire.
class BuffLogic final : public BaseLogic {
public:
    static BuffLogic& Instance();

    // Adds a value to the player's buff. The two hostility kinds lower every rival's or
    // native's hostility instead of storing a buff. An id the buff table lacks is logged
    // and skipped.
    static void AddBuff(int32_t buffId, int32_t value);
    static const BuffData* GetBuffData(int32_t buffId);
    // Through the first table row of that kind and parameter(s), in table order.
    static const BuffData* GetBuffData(Common::BuffType type, int32_t parameter);
    static const BuffData* GetBuffData(Common::BuffType type, int32_t param1, int32_t param2);

    static void OnInit(const Data::Initial::InitialInfo& info);
    void OnDestroy() override;

    // While one lives, a lookup by kind asks the table once and is then answered from what
    // it found: for a walk over the whole fleet, which asks every boat the same, and during
    // which the buffs held and the table stay as they are. Adding a buff forgets the answers.
    class KindAnswersKept {
    public:
        KindAnswersKept();
        ~KindAnswersKept();
        KindAnswersKept(const KindAnswersKept&) = delete;
        KindAnswersKept& operator=(const KindAnswersKept&) = delete;
    };

private:
    using Entry = std::pair<int32_t, std::unique_ptr<BuffData>>;
    struct KindAnswer {
        Common::BuffType type;
        int32_t param1;
        int32_t param2;
        bool byBoth; // asked by both parameters
        const BuffData* found;
    };
    // Whether the player holds a buff of the kind: a lookup by kind finds nothing without,
    // and the fleet's attributes ask for every attribute's kind of every boat.
    static bool HoldsKind(Common::BuffType type);
    static const BuffData* ByKind(Common::BuffType type, int32_t param1, int32_t param2, bool byBoth);

    static std::vector<KindAnswer> s_KindAnswers;
    static int s_KeepingAnswers;

    // The few buffs a player holds, sorted by id: asked for far more often than added. The
    // rules ask by the kinds' own small ids, which are also found straight by id.
    static std::vector<Entry> m_DicBuff;
    static std::array<const BuffData*, 256> s_BySmallId;
    static std::array<bool, 256> s_HeldKinds; // by BuffType
};

} // namespace Kestrola::Vexo::Logic::Buff
