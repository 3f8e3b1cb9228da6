#include "engine/drawing/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/drawing/bitmap.h"
#include "engine/drawing/markup.h"

namespace gorvik {
namespace {

constexpr TextStyle kStyle{.size = 40};

class FontsTest : public testing::Test {
 protected:
  std::shared_ptr<const TextLayout> Lay(const std::string& text, Vec2 box, const TextStyle& style = kStyle) {
    return fonts.Layout(text, true, "", style, box);
  }

  Fonts fonts;
};

TEST_F(FontsTest, EveryScriptHasItsGlyphsAndSitsUnshrunkInTheMiddleOfALine) {
  for (const auto& [code, text] : {std::pair{"en", "HELLO 123"},
                                   {"ko", "쓰레기 압축"},
                                   {"jp", "ゴミを圧縮"},
                                   {"zh_hans", "压缩垃圾"},
                                   {"zh_hant", "壓縮垃圾"},
                                   {"th", "ขยะ"},
                                   {"vi", "THƯƠNG"},
                                   {"tr", "KAZANDI"}}) {
    SCOPED_TRACE(code);
    fonts.SetLanguage(code);
    const auto tight = Lay(text, {600, 50});
    EXPECT_FALSE(tight->lacksGlyphs());
    EXPECT_EQ(tight->bounds().Size().x, Lay(text, {600, 500})->bounds().Size().x);
    EXPECT_NEAR(tight->ink().Center().y, 0, 4);
  }
}

TEST_F(FontsTest, ATextShrinksOrWrapsToItsBoxAndSaysWhenItCannot) {
  const std::string text = "Squash all the trash";
  const float width = Lay(text, {2000, 50})->bounds().Size().x;

  const auto shrunk = Lay(text, {width * 0.6f, 50});
  EXPECT_FALSE(shrunk->clipped());
  EXPECT_NEAR(shrunk->bounds().Size().x, width * 0.6f, 1);

  const auto cut = Lay(text, {width * 0.4f, 50});
  EXPECT_TRUE(cut->clipped());
  EXPECT_LE(cut->bounds().Size().x, width * 0.4f + 1);

  const auto wrapped = Lay(text, {width * 0.6f, 100}, kStyle.Wrapped().Left());
  EXPECT_FALSE(wrapped->clipped());
  EXPECT_GT(wrapped->bounds().Size().y, 95) << "two lines at full size";
  EXPECT_NEAR(wrapped->bounds().min.x, -width * 0.3f, 0.1f);
}

TEST_F(FontsTest, KoreanBreaksOnlyBetweenWords) {
  fonts.SetLanguage("ko");
  const float word = Lay("쓰레기를", {600, 50})->bounds().Size().x;
  EXPECT_NEAR(Lay("쓰레기를 압축해요", {word * 1.7f, 200}, kStyle.Wrapped())->bounds().Size().x, word, 1);
}

TEST_F(FontsTest, OnlyWellFormedColourTagsAreMarkup) {
  EXPECT_EQ(WithoutMarkup("a<color=#FF0000>b<color=#00ff00>c</color>d</color>e"), "abcde");
  for (const char* text : {"<b>a</b> &amp;", "<color=red>a</color>", "<color=#12345g>", "<color=#12"}) {
    EXPECT_EQ(WithoutMarkup(text), text);
  }

  const auto showsRed = [&](bool markup) {
    const auto layout = fonts.Layout("H<color=#ff0000>H</color>", markup, "", kStyle, {900, 50});
    return std::ranges::count(layout->Rasterise(layout->ink(), 300, 40).pixels, 0xffff0000) > 0;
  };
  EXPECT_TRUE(showsRed(true));
  EXPECT_FALSE(showsRed(false));
}

TEST_F(FontsTest, TheUnitLettersOfAnAmountAreFoundWhereTheyStandAlone) {
  const auto units = [](std::string_view text) {
    std::vector<std::string_view> found;
    for (const auto& [begin, end] : FindAmountUnits(text)) found.push_back(text.substr(begin, end - begin));
    return found;
  };
  using Found = std::vector<std::string_view>;
  EXPECT_EQ(units("947.07O"), Found{"O"});
  EXPECT_EQ(units("+4.75I and 1A/s, 12.50ab, 2.50At, 3AAt"), (Found{"I", "A", "ab", "At", "AAt"}));
  for (const char* none :
       {"999", "Lv.5A", "x10", "3Am", "1st", "500g", "1.50kg", "12t", "1.2.3A", "A1", "1234만"}) {
    EXPECT_EQ(units(none), Found{}) << none;
  }
}

// Drawn as the digits are, an O reads as a 0 and an I as a 1.
TEST_F(FontsTest, TheUnitOfAnAmountIsSmallerThanItsDigitsExceptInOutsideText) {
  const auto width = [&](const std::string& text, bool markup) {
    return fonts.Layout(text, markup, "", kStyle, {900, 50})->bounds().Size().x;
  };
  EXPECT_LT(width("947.07O", true), width("947.07O", false) - 5);
  EXPECT_EQ(width("Otto", true), width("Otto", false));
}

TEST_F(FontsTest, HostileTextsAndBoxesAreHarmless) {
  std::string marks = "a";
  for (int i = 0; i < 500; ++i) marks += "\u0301";
  for (const std::string& text : {std::string("\xff\xfe\xed\x95"), std::string("a\0b", 3),
                                  std::string(10000, 'W'), std::string(10000, '\n'), marks, std::string()}) {
    for (const Vec2 box : {Vec2{300, 100}, Vec2{}, Vec2{-5, -5}}) {
      for (const TextStyle& style : {kStyle, kStyle.Wrapped()}) {
        const Vec2 ink = Lay(text, box, style)->ink().Size();
        EXPECT_LT(ink.x, 400);
        EXPECT_LT(ink.y, 200);
      }
    }
  }
}

}  // namespace
}  // namespace gorvik
