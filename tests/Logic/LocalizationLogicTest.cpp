/*
 * Checks the starting state: Chinese, a pack folder that ends in a slash, and one instance shared
 * by all callers.
 */
#include "Logic/LocalizationLogic.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Logic::LocalizationLogic;

TEST(LocalizationLogicTest, StartsInChineseWithItsPackFolder)
{
    EXPECT_EQ(LocalizationLogic::CurLanguageType(), Common::LanguageType::CN);
    EXPECT_EQ(LocalizationLogic::FilterLanguagePath(), "CN/");
    EXPECT_EQ(&LocalizationLogic::Instance(), &LocalizationLogic::Instance());
}
