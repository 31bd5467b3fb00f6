#pragma once
#include "Logic/Boat/BoatData.h"
#include "Logic/Land/LandBaseDate.h"
#include "Logic/Land/LandBuffData.h"
#include "Logic/Land/ProductData.h"

#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Player {
class RoleData;
}

namespace Kestrola::Vexo::Logic::Land {

// The player's record of a known land: its products and own buffs unlock as exploration,
// prosperity and bribes reach their thresholds; the player's buffs act on its growth.
// Held by the land map through std::shared_ptr.
class LandData final : public LandBaseDate {
public:
    explicit LandData(int32_t nLandId);

    void UpdateExplore(uint64_t explore) override;
    void UpdateHuman(uint64_t human) override;
    void UpdateProsperity(uint64_t nValue) override;
    void UpdateBribery(uint64_t nValue) override;
    uint64_t HireProsperityIncreaseBuff(uint64_t prosperity) const override;
    uint64_t HumanIncreaseBuff(uint64_t human) const override;
    uint64_t ProsperityIncreaseBuff(uint64_t prosperity) const override;
    uint64_t CalculateTotalFight() const override;
    void FightFail() override;
    virtual uint64_t CalculateTotalBlood() const;
    virtual uint64_t CalculateCurBlood() const;

    // The player starts work on the land; false when the land cannot take it. A settlement
    // broadcasts LAND_REGIME_FLAG with no role (std::shared_ptr<Player::RoleData>) and the
    // land id.
    bool BuildLandEvent();
    using LandBaseDate::BuildLandEvent;
    // Pays one task's cost and queues the task; false, with nothing paid, when the land
    // has no work or the player lacks the coin.
    bool OnAddTaskEvent();
    // Takes one waiting task off and refunds its cost; false, with nothing refunded, when
    // no task waits.
    bool OnCancelTaskEvent();

    Common::LandBuildProcess CheckCanBuildState();
    void CheckUnLockProduct();
    void CheckUnLockBuff();
    bool hasUnlockProduct() const;
    // More exploring would still open something here: the settlement threshold, a product
    // not yet offered or a closed fog over the land. Kept as they change, not rescanned.
    bool WantsExplore() const;
    // The highest need of the closed fogs over the land (0 when none); the land map sets it
    // whenever its closed fogs change.
    void SetFogNeed(uint64_t need);

    // The next unit a trade boat with this cargo loads, or none when the land offers the
    // boat nothing more.
    std::shared_ptr<Boat::GoodsData> RandomGoods(const Boat::BoatData::Cargo& goodList) const;
    float CaculationPrice(const ProductData& productData) const;
    int32_t CaculationNum(const ProductData& productData) const;

    bool CheckLandEventByState(Common::BoatState state) const;
    // The rival regimes holding a settlement here, then the natives: the most hostile
    // first, those of equal hostility the later in that order first.
    std::vector<std::shared_ptr<Player::RoleData>> GetRoleDatas() const;
    // The first of GetRoleDatas, without making the list; none when it is empty.
    std::shared_ptr<Player::RoleData> MostHostileRole() const;
    bool IsAllOccupied() const;
    static int32_t GetRepairValue();

    const std::vector<ProductData>& ProductList() const { return m_ProductList; }
    const std::vector<LandBuffData>& BuffList() const { return m_BuffList; }
    Common::LandBuildProcess CurLandBuildProcess() const { return m_CurLandBuildProcess; }

protected:
    std::shared_ptr<LandBuildData> MakeWork(bool needTimer) override;

private:
    // The percent sum of the local buffs that act on a product: those of its own kind
    // (the given sub-type, second parameter 1) and those for all the land's products.
    int32_t LocalBuffSum(const ProductData& productData, Common::BuffType kindBuff, Common::BuffType landBuff) const;
    // The land's people as strength plus one measure summed over its Free boats.
    template <typename Measure>
    uint64_t SumFreeBoats(Measure measure) const;
    // Broadcasts LAND_EXPLORE_STATE when hasUnlockProduct or WantsExplore changed since it
    // was last told.
    void NoteExploreState();
    uint8_t ExploreState() const;
    uint64_t ProductNeed() const;

    std::vector<LandBuffData> m_BuffList;
    std::vector<ProductData> m_ProductList;
    Common::LandBuildProcess m_CurLandBuildProcess = Common::LandBuildProcess::None;
    uint64_t m_ExploreNeed = 0; // the most exploring a product not yet offered or a closed fog asks
    uint64_t m_FogNeed = 0;
    bool m_OffersProduct = false; // hasUnlockProduct, kept: a product once offered stays so
    uint8_t m_ToldExploreState = 0;
};

} // namespace Kestrola::Vexo::Logic::Land
