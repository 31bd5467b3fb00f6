/*
 * Checks how a text field breaks its text into lines and sizes itself, and how broken UTF-8 is
 * decoded. The fixture's fixed character widths let every expected size be worked out by hand. The
 * tests set a size mode and a text, then compare the laid-out lines and the resulting box.
 */
#include "Support/StageScope.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Utf8.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

// Null metrics: font size 20 gives lines of 25, CJK advances of 20, others of 10.
class TextFieldTest : public ::testing::Test {
protected:
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> out;
        for (const auto& line : text->Layout().lines)
            out.push_back(line.text);
        return out;
    }
    Testing::StageScope scope;
    std::shared_ptr<TextField> text = [] {
        auto t = std::make_shared<TextField>();
        t->SetFontSize(20);
        return t;
    }();
};

TEST_F(TextFieldTest, AutoSizeBothFitsTheTextWithoutWrapping)
{
    text->SetAutoSize(AutoSize::Both);
    text->SetText("Port 港口\nab");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Port 港口", "ab"}));
    // The first line is five characters of 10 and two of 20, 90 wide; two lines of 25 make 50.
    EXPECT_EQ(text->Size(), (Vec2{90, 50}));
}

struct WrapCase {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

class TextWrapTest : public TextFieldTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TextWrapTest, WrapsAtTheBoxWidthAndGrowsInHeight)
{
    text->SetSize({GetParam().width, 10});
    text->SetAutoSize(AutoSize::Height);
    text->SetText(GetParam().text);
    EXPECT_EQ(Lines(), GetParam().lines);
    // The starting height of 10 is replaced by the height of the lines, while the width stays as
    // set.
    EXPECT_EQ(text->Height(), 25.0f * GetParam().lines.size());
    EXPECT_EQ(text->Width(), GetParam().width);
}

// A line may fill the width exactly: "sail home" is 9 * 10 = 90, and the space at the break is
// dropped. A word too long for the box is cut between letters. In the 100-wide case five
// characters would fit, but the mark would then start the next line, so 吗 moves down with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapTest,
    ::testing::Values(WrapCase{"sail home now", 90, {"sail home", "now"}},
                      WrapCase{"一二三四五六七", 60, {"一二三", "四五六", "七"}},
                      WrapCase{"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
                      WrapCase{"go 港口城市", 70, {"go 港口", "城市"}},
                      WrapCase{"a\n\nb", 100, {"a", "", "b"}},
                      // Punctuation never starts a line: it takes the character before it along.
                      WrapCase{"确定出售吗？", 100, {"确定出售", "吗？"}},
                      WrapCase{"一二，三四。", 40, {"一", "二，", "三", "四。"}}));

TEST_F(TextFieldTest, BrokenUtf8IsReplacedNotFatal)
{
    auto cps = DecodeUtf8("a\xff\xe6\xb8");
    // One for the letter and one for each of the three bad bytes, the unfinished sequence at the
    // end included.
    ASSERT_EQ(cps.size(), 4u);
    EXPECT_EQ(cps[0].value, U'a');
    EXPECT_EQ(cps[1].value, 0xFFFDu);
    EXPECT_EQ(DecodeUtf8("\xc0\xaf")[0].value, 0xFFFDu) << "overlong";
    EXPECT_EQ(DecodeUtf8("港")[0].value, U'港');
    text->SetAutoSize(AutoSize::Both);
    text->SetText("a\xff");
    EXPECT_EQ(text->Width(), 20) << "the replacement is one character";
}

} // namespace
