/*
 * Checks that the names inside {#...} markers are extracted as text, in order of appearance rather
 * than sorted.
 */
#include "Common/GameFunc.h"

#include <gtest/gtest.h>

using Kestrola::Vexo::Common::GameFunc;
using Names = std::vector<std::string>;

TEST(GameFuncFilterParamList, PlaceholderNamesInOrder)
{
    const std::pair<const char*, Names> cases[] = {
        {"", {}},
        {"no markers here", {}},
        {"{#0} sails to {#1}", {"0", "1"}},
        {"{#1} before {#0}", {"1", "0"}},
        {"coin {#3}", {"3"}},
        {"{#name}!", {"name"}},
        {"{#}", {""}},
        {"{#2", {}},                  // never closed
        {"a}b{#4}c", {"4"}},          // a stray brace before the marker
        {"{#{#5}}", {"5"}},           // braces and hashes trimmed from both ends
        {"{#6}{#7}}", {"6", "7"}},
        {"中文{#0}文字", {"0"}},
    };
    // A marker without a name, {#}, yields one empty entry, which differs from the empty list of a
    // text without markers.
    for (const auto& [text, names] : cases)
        EXPECT_EQ(GameFunc::FilterParamList(text), names) << text;
}
