/*
 * Checks the shared scene resources with a small hand-made set of fields. What goes in as a
 * template must come out as a copy, so changing one caller's highlight leaves the next caller's
 * alone. The instance pointer is set while an object lives and null after its scope ends, so the
 * tests build theirs one at a time as locals.
 */
#include "GlobalRes.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;

namespace {

GlobalRes::Fields Scene()
{
    GlobalRes::Fields fields;
    fields.m_CNFont = "cn.ttc";
    fields.m_EnFont = "en.ttf";
    fields.m_SelectLandMat = {"selectLand", Toolkit::Color::White(), 4};
    // fog_a is listed twice, with 100 and then 10, so a lookup that took the last match would give
    // 10.
    fields.m_objFog = {{"fog_a", 100}, {"fog_b", 80}, {"fog_a", 10}};
    return fields;
}

} // namespace

TEST(GlobalResTest, EachMarkerGetsAHighlightOfItsOwn)
{
    GlobalRes res(Scene());
    auto a = res.SelectLandMat(), b = res.SelectLandMat();
    EXPECT_NE(a, b);
    a->width = 9;
    EXPECT_EQ(b->width, 4);
    EXPECT_EQ(res.SelectLandMat()->name, "selectLand");
}

TEST(GlobalResTest, AFogIsACopyOfTheFirstTemplateOfItsName)
{
    GlobalRes res(Scene());
    auto fog = res.GetFog("fog_a");
    ASSERT_TRUE(fog);
    EXPECT_EQ(fog->reach, 100);
    EXPECT_FALSE(res.GetFog("fog_c"));
}

TEST(GlobalResTest, TheShippedSceneHasTheTablesFogBanksAndAHighlight)
{
    GlobalRes res(GlobalRes::SeaScene());
    for (const char* name : {"fog_small", "fog_medium", "fog_large"})
        EXPECT_TRUE(res.GetFog(name)) << name;
    EXPECT_GT(res.SelectLandMat()->width, 0);
    EXPECT_FLOAT_EQ(res.MapCamera().orthographicSize, 3.5f);
}

TEST(GlobalResTest, TheSceneHoldsOneInstanceWhileItLives)
{
    {
        GlobalRes res(Scene());
        EXPECT_EQ(GlobalRes::Instance(), &res);
        EXPECT_EQ(GlobalRes::Instance()->CNFont(), "cn.ttc");
        EXPECT_EQ(GlobalRes::Instance()->ENFont(), "en.ttf");
    }
    EXPECT_EQ(GlobalRes::Instance(), nullptr);
}
