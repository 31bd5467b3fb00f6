/*
 * Checks how the boat strip's item and the fleet details' row present a boat, by building each
 * component from the package and wrapping it directly, without opening a window. A test changes
 * the state in the boat's data, refreshes the wrapper and reads the component's transitions, icon,
 * texts or buttons. The boat is the first one of a freshly started game.
 */
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Support/PlayScope.h"
#include "Toolkit/Controller.h"
#include "Toolkit/List.h"
#include "Toolkit/Loader.h"
#include "Toolkit/Packages.h"
#include "Toolkit/Transition.h"
#include "UI/Ship/UI_Boat_DetailItem.h"
#include "UI/Ship/UI_Boat_Item.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Common::BoatState;
using UI::Ship::UI_Boat_Item;

TEST(BoatItemNameTest, TheSerialHasAtLeastTwoDigits)
{
    // 7 is padded to "07", while 123 already has more than two digits and is neither padded nor
    // cut.
    EXPECT_EQ(UI_Boat_Item::BoatName(7, "燕尾快艇"), "07燕尾快艇");
    EXPECT_EQ(UI_Boat_Item::BoatName(123, "燕尾快艇"), "123燕尾快艇");
}

namespace {

class BoatItemsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        play.StartGame("mode2", "regime3");
        boat = Logic::Boat::BoatLogic::CurAllBoatDataList().front();
    }
    Toolkit::ComponentPtr Make(const char* component)
    {
        // The cast gives null if the created object is not a component.
        return std::dynamic_pointer_cast<Toolkit::Component>(Toolkit::Packages::CreateObject("package_game", component));
    }
    Testing::PlayScope play;
    std::shared_ptr<Logic::Boat::BoatData> boat;
};

} // namespace

// Exploring plays "tansuo", trading "maoyi" with the other paused, any other state neither.
TEST_F(BoatItemsTest, TheStateChoosesTheAnimation)
{
    auto root = Make("BoatItem");
    UI_Boat_Item item(root, true);
    item.RefreshItem(boat);
    auto trade = root->GetTransition("maoyi"), explore = root->GetTransition("tansuo");
    // The state is changed in the data first, because RefreshState is what brings the item in line
    // with it.
    boat->ChangeBoatState(BoatState::Search);
    item.RefreshState();
    EXPECT_TRUE(explore->IsPlaying());
    EXPECT_FALSE(trade->IsPlaying());
    boat->ChangeBoatState(BoatState::Trade);
    item.RefreshState();
    EXPECT_TRUE(trade->IsPlaying() && !trade->Paused());
    EXPECT_TRUE(explore->Paused());
    boat->ChangeBoatState(BoatState::Free);
    item.RefreshState();
    EXPECT_FALSE(trade->IsPlaying() || explore->IsPlaying());
    EXPECT_EQ(root->GetChildAs<Toolkit::Loader>("statue")->Url(), "ui://package_game/t_zy_zt_1");

    // The same steps with the flag false: Search would start "tansuo" on the item above, but must
    // not on this one.
    UI_Boat_Item still(Make("BoatItem"), false);
    still.RefreshItem(boat);
    boat->ChangeBoatState(BoatState::Search);
    still.RefreshState();
    EXPECT_FALSE(still.RootComponent()->GetTransition("tansuo")->IsPlaying()) << "an item that plays nothing";
    boat->ChangeBoatState(BoatState::Free);
}

TEST_F(BoatItemsTest, ABoatInBattleOrAnEnemyBoatHasNoSellOrCannonButton)
{
    auto row = Make("BoatDetailRow");
    UI::Ship::UI_Boat_DetailItem detail(row);
    auto sell = row->GetChild("SellBtn"), cannons = row->GetChild("AddAmmoBtn");
    detail.RefreshItem(boat, false);
    EXPECT_TRUE(sell->Visible() && cannons->Visible());
    EXPECT_EQ(row->GetChildAs<Toolkit::TextField>("Speed")->Text(),
              "航速：" + std::to_string(boat->GetAttributeValue(Common::BoatAttr::Speed)));
    EXPECT_EQ(row->GetChildAs<Toolkit::TextField>("Fire")->Text(), "火力：0") << "an attribute the boat lacks reads 0";
    // The boat is still free here, so the enemy flag alone hides the buttons.
    detail.RefreshItem(boat, true);
    EXPECT_FALSE(sell->Visible() || cannons->Visible());
    boat->ChangeBoatState(BoatState::Fight);
    // Now the flag is false and the battle alone hides them, so either reason is enough.
    detail.RefreshItem(boat, false);
    EXPECT_FALSE(sell->Visible() || cannons->Visible());
    boat->ChangeBoatState(BoatState::Free);
}
