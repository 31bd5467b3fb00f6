/*
 * Checks the pool that hands out UI objects by package and component name. An object given back is
 * hidden together with its controller and waits in the free list until the same component is asked
 * for again; when the pool goes, it disposes used and free objects alike. The package comes from a
 * string, so no file is loaded, and Marker stands in as a controller that counts its hides.
 */
#include "Engine/Log.h"
#include "Support/StageScope.h"
#include "Toolkit/Packages.h"
#include "UI/UIBase.h"
#include "UI/UIManager.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using UI::UIManager;

namespace {

const char kMap[] = R"({"format": "vexo-ui-package", "version": 1, "name": "package_map",
  "components": {"markCom": {"size": [80, 80]}, "flagCom": {"size": [40, 40]}}})";

class Marker final : public UI::UIBase {
public:
    explicit Marker(Toolkit::ObjectPtr root) { OnCreate(std::move(root)); }
    void OnHide() override
    {
        UIBase::OnHide();
        ++hides;
    }
    int hides = 0;
};

class UIManagerTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without its package.
    void SetUp() override { ASSERT_TRUE(Toolkit::Packages::AddFromJson(kMap, "test")); }
    Testing::StageScope scope;
};

} // namespace

TEST_F(UIManagerTest, AGivenBackObjectIsTakenAgainInvisibleWithItsController)
{
    UIManager pool;
    auto plane = pool.GetSourceByName("package_map", "markCom");
    ASSERT_TRUE(plane->ObjPlane());
    auto marker = std::make_shared<Marker>(plane->ObjPlane());
    plane->SetUIBase(marker);
    plane->SetUIBase(std::make_shared<Marker>(plane->ObjPlane()));
    EXPECT_EQ(plane->UIBase(), marker) << "one controller stays attached";

    pool.RemoveSource(plane);
    EXPECT_EQ(marker->hides, 1);
    EXPECT_FALSE(plane->ObjPlane()->Visible());
    EXPECT_NE(pool.GetSourceByName("package_map", "flagCom"), plane) << "another component: a new object";
    // Shown by hand while it lies in the pool, so that the check below proves that taking it hides
    // it.
    plane->ObjPlane()->SetVisible(true);
    auto again = pool.GetSourceByName("package_map", "markCom");
    EXPECT_EQ(again, plane);
    EXPECT_FALSE(again->ObjPlane()->Visible());
    EXPECT_EQ(again->UIBase(), marker);
    // The flag's object was never given back, so it is in use beside the mark's.
    EXPECT_EQ(pool.UsingList().size(), 2u);
    EXPECT_TRUE(pool.FreePlaneList().empty());
}

TEST_F(UIManagerTest, GivingBackAnObjectNotInUseIsLoggedAndChangesNothing)
{
    UIManager pool;
    auto plane = pool.GetSourceByName("package_map", "markCom");
    pool.RemoveSource(plane);
    Engine::LogCapture log;
    pool.RemoveSource(plane);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "UIManage RemoveSource GObject is null,  " + std::to_string(plane->ObjPlane()->Id())));
    // Still one entry: a second one would let the pool hand the same object to two callers.
    EXPECT_EQ(pool.FreePlaneList().size(), 1u);
}

TEST_F(UIManagerTest, ThePoolDisposesEveryObjectWhenItGoes)
{
    // Held outside the block, so the objects can still be asked after the pool is gone.
    Toolkit::ObjectPtr used, freed;
    {
        UIManager pool;
        EXPECT_EQ(UIManager::Instance(), &pool);
        used = pool.GetSourceByName("package_map", "markCom")->ObjPlane();
        // The first object is still in use, so this request makes a second one.
        auto plane = pool.GetSourceByName("package_map", "markCom");
        freed = plane->ObjPlane();
        pool.RemoveSource(plane);
    }
    EXPECT_TRUE(used->IsDisposed());
    EXPECT_TRUE(freed->IsDisposed());
    EXPECT_EQ(UIManager::Instance(), nullptr);
}
