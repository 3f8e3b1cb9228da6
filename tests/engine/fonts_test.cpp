/*
 * Lays out texts in many scripts and checks their size, line breaks, markup and drawn pixels. Most
 * tests go through Lay(), which places a text in a box around the origin, and then compare the
 * layout with the same words measured alone in a very wide box. This keeps the expectations free
 * of fixed font widths. The wrapping tests rebuild the lines from the byte offsets in
 * wrapStarts(). Chinese and Japanese texts are laid out at many widths, so that the breaks fall in
 * many places.
 */
#include "engine/drawing/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "engine/drawing/bitmap.h"
#include "engine/drawing/markup.h"

namespace gorvik {
namespace {

constexpr TextStyle kStyle{.size = 40};

// Every test gets fresh fonts, so a language set in one does not reach the next.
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
    // Equal widths in a box 50 high and one 500 high show that the low box did not shrink the
    // line.
    EXPECT_EQ(tight->bounds().Size().x, Lay(text, {600, 500})->bounds().Size().x);
    EXPECT_NEAR(tight->ink().Center().y, 0, 4);
  }
}

TEST_F(FontsTest, ATextShrinksOrWrapsToItsBoxAndSaysWhenItCannot) {
  const std::string text = "Squash all the trash";
  // The natural width at full size. The boxes below are shares of it, which also tells how far the
  // text has to shrink.
  const float width = Lay(text, {2000, 50})->bounds().Size().x;

  // Fitting takes a size of 40 * 0.6 = 24, which is still allowed.
  const auto shrunk = Lay(text, {width * 0.6f, 50});
  EXPECT_FALSE(shrunk->clipped());
  EXPECT_NEAR(shrunk->bounds().Size().x, width * 0.6f, 1);

  // This would take a size of 16, below the least size, so the text is cut at the box's edge
  // instead.
  const auto cut = Lay(text, {width * 0.4f, 50});
  EXPECT_TRUE(cut->clipped());
  EXPECT_LE(cut->bounds().Size().x, width * 0.4f + 1);

  // The width is the same as for the shrunken line, but with room for two lines the text wraps and
  // keeps its size.
  const auto wrapped = Lay(text, {width * 0.6f, 100}, kStyle.Wrapped().Left());
  EXPECT_FALSE(wrapped->clipped());
  EXPECT_GT(wrapped->bounds().Size().y, 95) << "two lines at full size";
  // The box is centred on 0, so its left edge lies at minus half of 0.6 widths.
  EXPECT_NEAR(wrapped->bounds().min.x, -width * 0.3f, 0.1f);
}

TEST_F(FontsTest, NoTextShrinksBelowTheLeastSizeThatReads) {
  const std::string text = "1016양 1215자t";
  for (const TextStyle& style : {TextStyle{.size = 30}, TextStyle{.size = 30}.Wrapped()}) {
    const float width = Lay(text, {2000, 50}, style)->bounds().Size().x;
    // Its share would let it shrink to 18 units.
    const auto cut = Lay(text, {width * 0.6f, 40}, style);
    EXPECT_EQ(cut->size(), kLeastTextSize);
    EXPECT_TRUE(cut->clipped());
    // At three quarters of the width the size is 22.5, just above the least, so nothing is cut.
    EXPECT_FALSE(Lay(text, {width * 0.75f, 40}, style)->clipped());
  }
  // Figures that may grow without bound shrink further rather than be cut.
  EXPECT_FALSE(Lay(text, {200, 40}, TextStyle{.size = 30}.ShrinkingTo(0.4f))->clipped());
  // A style smaller than that keeps its size where it fits.
  EXPECT_EQ(Lay(text, {2000, 50}, TextStyle{.size = 18})->size(), 18);
}

TEST_F(FontsTest, KoreanBreaksOnlyBetweenWords) {
  fonts.SetLanguage("ko");
  // The box holds 1.7 words. A break inside the second word would leave a first line wider than
  // one word, so a width of exactly one word shows that the break fell between them.
  const float word = Lay("쓰레기를", {600, 50})->bounds().Size().x;
  EXPECT_NEAR(Lay("쓰레기를 압축해요", {word * 1.7f, 200}, kStyle.Wrapped())->bounds().Size().x, word, 1);
}

// The lines of a wrapped layout, split where wrapping began them and at line feeds.
std::vector<std::string> LinesOf(const TextLayout& layout) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  // Each start ends the line before it, so n starts give n + 1 lines. The offsets count bytes of
  // the layout's own text.
  for (const std::size_t end : layout.wrapStarts()) {
    lines.push_back(layout.text().substr(begin, end - begin));
    begin = end;
  }
  lines.push_back(layout.text().substr(begin));
  std::vector<std::string> split;
  for (const std::string& line : lines) {
    // Splits at line feeds too. A line without one passes through whole, and an empty line still
    // yields one entry.
    for (std::size_t at = 0, feed = 0; feed != std::string::npos; at = feed + 1) {
      feed = line.find('\n', at);
      split.push_back(line.substr(at, feed == std::string::npos ? feed : feed - at));
    }
  }
  return split;
}

// The code point of the first or the last letter, or 0.
char32_t LetterAt(const std::string& line, bool last) {
  if (line.empty()) return 0;
  // For the last letter, steps back from the final byte over UTF-8 continuation bytes, which have
  // the form 10xxxxxx, to the lead byte.
  std::size_t at = last ? line.size() - 1 : 0;
  while (last && at > 0 && (static_cast<unsigned char>(line[at]) & 0xc0) == 0x80) --at;
  const auto lead = static_cast<unsigned char>(line[at]);
  const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
  // The mask drops the length bits of the lead byte. For る, the bytes e3 82 8b, the length is 3
  // and the mask 0x0f, which leaves 3. The loop then adds six bits at a time: 0xc2, then 0x308b.
  // It stops at the end of the line if the letter is cut short.
  char32_t letter = length == 1 ? lead : lead & (0x7f >> length);
  for (int next = 1; next < length && at + next < line.size(); ++next)
    letter = (letter << 6) | (static_cast<unsigned char>(line[at + next]) & 0x3f);
  return letter;
}

// The bar also follows the last line, so expected strings end with one.
std::string Joined(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += line + "|";
  return joined;
}

// A word too long for its box is broken between letters, in every script without a hyphen: each line is as
// wide as its letters alone.
TEST_F(FontsTest, AWordBrokenToFitItsBoxTakesNoHyphen) {
  for (const auto& [code, text] : {std::pair{"en", "Supercalifragilisticexpialidocious"},
                                   {"jp", "ゴミSUPERCALIFRAGILISTICEXPIALIDOCIOUS"},
                                   {"jp", "新しいゴミを解放する新しいゴミを解放する"},
                                   {"zh_hans", "点击出售我的货车就会把垃圾运走垃圾桶是要赢来的"}}) {
    SCOPED_TRACE(code);
    fonts.SetLanguage(code);
    // ShrinkingTo(1) rules out a smaller size, so the word has to be broken.
    const TextStyle style = kStyle.Wrapped().ShrinkingTo(1);
    const auto broken = Lay(text, {200, 400}, style);
    const std::vector<std::string> lines = LinesOf(*broken);
    ASSERT_GT(lines.size(), 2U);
    // The widest line is measured by laying out each line alone. A hyphen added at a break would
    // make the broken text wider than that.
    float widest = 0;
    for (const std::string& line : lines)
      widest = std::max(widest, Lay(line, {2000, 50}, kStyle)->bounds().Size().x);
    EXPECT_NEAR(broken->bounds().Size().x, widest, 0.5f) << Joined(lines);
  }
}

// Lines are cut from one shaping of the whole text: a line that ends between two letters that the font kerns
// is as wide as its letters alone, and no line starts inside a ligature ("ff").
TEST_F(FontsTest, AWrappedLineIsAsWideAsItsLettersAlone) {
  fonts.SetLanguage("de");
  // The last word would fill its line better with a break between the two f, but they form one
  // glyph, so both move down.
  for (const auto& [text, width, lines] : {std::tuple{"Wächter-Chancen", 120.f, "Wächter-|Chancen|"},
                                           {"Fahrzeug-Traglast", 120.f, "Fahrzeug-|Traglast|"},
                                           {"Korallenriff", 120.f, "Korallenri|ff|"}}) {
    const auto wrapped = Lay(text, {width, 400}, TextStyle{.size = 26}.Wrapped());
    EXPECT_EQ(Joined(LinesOf(*wrapped)), lines);
    float widest = 0;
    // Measured at the size the wrapped layout ended up with, as it may have shrunk below 26.
    for (const std::string& line : LinesOf(*wrapped))
      widest = std::max(widest, Lay(line, {2000, 50}, TextStyle{.size = wrapped->size()})->bounds().Size().x);
    EXPECT_NEAR(wrapped->bounds().Size().x, widest, 0.01f) << text;
  }
  // The break after the hyphen is enough to fit 120 units, so the text keeps its full size.
  EXPECT_EQ(Lay("Wächter-Chancen", {120, 400}, TextStyle{.size = 26}.Wrapped())->size(), 26);
}

// Lines that wrap at every width from a short phrase's to a whole sentence's.
class FontsCjkTest : public FontsTest {
 protected:
  template <class Check>
  void AtEveryWidth(const char* code, const std::string& text, Check check) {
    fonts.SetLanguage(code);
    // This makes 41 widths. The box is 2000 high, so that its width alone decides the breaks.
    for (float width = 420; width <= 900; width += 12) {
      const auto layout = Lay(text, {width, 2000}, kStyle.Wrapped());
      SCOPED_TRACE(testing::Message() << code << " at " << width << ": " << Joined(LinesOf(*layout)));
      check(*layout);
    }
  }
};

TEST_F(FontsCjkTest, JapaneseAndChineseBreakOnlyBetweenWords) {
  const std::pair<const char*, std::string> texts[] = {
      {"jp", "<color=#ad4100>売る</color>をタップすれば、わしのワゴンが運んでいく。"},
      {"jp", "ゴミ箱は買うものじゃない、勝ち取るものだ。<color=#ad4100>チャレンジ</color>をタップ。"},
      {"jp", "新しいゴミを解放する新しいゴミを解放する"},
      {"jp", "<color=#ad4100>研究</color>、不動産、図鑑。ぜんぶ最後のタブにある。"},
      {"jp", "グワッハッハ！この羽でか？いいや、わしは監督だ。"},
      {"jp", "子どもがしゃべった。ほら、これでおあいこだ。"},
      {"jp", "守り神 Lv.12 守り神 Lv.12 守り神 Lv.12"},
      {"zh_hans", "把垃圾卖掉，就能获得金币。点击研究，升级你的垃圾桶吧。"},
      {"zh_hant", "把垃圾賣掉，就能獲得金幣。點擊研究，升級你的垃圾桶吧。"}};
  // Counts the layouts that really wrapped. Without it, the checks on breaks could pass on single
  // lines alone.
  int wrapped = 0;
  for (const auto& [code, text] : texts) {
    AtEveryWidth(code, text, [&](const TextLayout& layout) {
      EXPECT_FALSE(layout.clipped());
      // An empty list means that no break fell inside a word.
      EXPECT_EQ(fonts.SplitWords(layout), std::vector<std::size_t>{});
      wrapped += layout.wrapStarts().empty() ? 0 : 1;
      // An ideograph keeps the kana of its phrase: 解放|する would leave する dangling.
      const std::vector<std::string> lines = LinesOf(layout);
      for (std::size_t line = 1; line < lines.size(); ++line) {
        // The ranges are the common ideographs and hiragana. LetterAt() gives 0 for an empty line,
        // which lies in neither.
        const bool endsInIdeograph =
            LetterAt(lines[line - 1], true) >= U'\u4e00' && LetterAt(lines[line - 1], true) <= U'\u9fff';
        const bool startsWithKana =
            LetterAt(lines[line], false) >= U'\u3041' && LetterAt(lines[line], false) <= U'\u309f';
        EXPECT_FALSE(endsInIdeograph && startsWithKana) << lines[line];
      }
    });
  }
  // Nine texts at 41 widths make 369 layouts, and more than 200 of them have to wrap.
  EXPECT_GT(wrapped, 200) << "the widths are narrow enough to wrap";
}

// Each "/" marks where a reader would let the line break: between phrases, never inside one, so that a
// verb keeps its endings, a noun its particles and a number its counter.
TEST_F(FontsCjkTest, JapaneseBreaksOnlyBetweenPhrases) {
  const char* phrases[] = {
      "1つ目は/会心が/出やすく、/2つ目は/強く/なる。",
      "乗り物が/増えるたび/積載量も/増える。/荷が/増えたら/買い足せ。",
      "ゴミ箱は/買うものじゃない、/勝ち取るものだ。/チャレンジを/タップ。",
      "わしの/ガチャを/10回/タダで/回していいぞ。/秘伝の/「会心の/一踏み」を/教えてやる。",
      "売るを/タップすれば、/わしの/ワゴンが/運んでいく。/鉄くず集めを/タップして/掘りに/行くぞ。",
  };
  for (const std::string marked : phrases) {
    std::string text;
    std::vector<std::size_t> starts;
    for (const char letter : marked) {
      if (letter == '/') {
        // Records the byte offset in the text without slashes. In the first phrase, 1 takes one
        // byte and つ目は nine, so the first allowed start is 10. The offsets grow in order, as the
        // binary search below requires.
        starts.push_back(text.size());
      } else {
        text += letter;
      }
    }
    int wrapped = 0;
    AtEveryWidth("jp", text, [&](const TextLayout& layout) {
      EXPECT_FALSE(layout.clipped());
      for (const std::size_t start : layout.wrapStarts()) {
        // A break may fall only at a marked place, but not every mark has to be used.
        EXPECT_TRUE(std::ranges::binary_search(starts, start)) << text.substr(start);
        ++wrapped;
      }
    });
    EXPECT_GT(wrapped, 0) << marked;
  }
}

// Without MeCab's dictionary the lines still break, between the words of ICU's.
TEST_F(FontsCjkTest, JapaneseWrapsWithoutThePhraseDictionary) {
  const char* const rc = std::getenv("MECABRC");
  // Copied because the pointer from getenv may not survive the setenv that follows.
  const std::string kept = rc == nullptr ? "" : rc;
  setenv("MECABRC", "/nonexistent/mecabrc", 1);
  // A separate object, created while the variable points nowhere. The variable is put back before
  // the layout, so only the constructor and SetLanguage see the missing dictionary.
  Fonts withoutPhrases;
  withoutPhrases.SetLanguage("jp");
  kept.empty() ? unsetenv("MECABRC") : setenv("MECABRC", kept.c_str(), 1);
  const auto layout = withoutPhrases.Layout("ゴミ箱は買うものじゃない、勝ち取るものだ。", true, "",
                                            kStyle.Wrapped(), {420, 2000});
  EXPECT_FALSE(layout->clipped());
  ASSERT_FALSE(layout->wrapStarts().empty());
  EXPECT_EQ(withoutPhrases.SplitWords(*layout).size(), 0U);
}

TEST_F(FontsCjkTest, NoLineStartsWithSmallKanaOrClosingPunctuationNorEndsWithAnOpeningBracket) {
  // The marks are compared as whole UTF-8 strings, since one mark takes several bytes.
  const auto startsWithAny = [](const std::string& line, std::initializer_list<std::string_view> marks) {
    return std::ranges::any_of(marks, [&](std::string_view mark) { return line.starts_with(mark); });
  };
  const auto endsWithAny = [](const std::string& line, std::initializer_list<std::string_view> marks) {
    return std::ranges::any_of(marks, [&](std::string_view mark) { return line.ends_with(mark); });
  };
  const std::pair<const char*, std::string> texts[] = {
      {"jp",
       "「ちょっと」待ってね。キャッチャーがシャッフルしてる（ジャッジ中）。ぁぃぅぇぉっゃゅょー！？『ミッシ"
       "ョン』"},
      {"zh_hans", "「注意」这是一个“特别的”任务（限时）！你准备好了吗？《垃圾大王》，开始吧。"}};
  for (const auto& [code, text] : texts) {
    // The text is dense with small kana, brackets and closing marks, so that as the width changes
    // many possible breaks fall next to one.
    AtEveryWidth(code, text, [&](const TextLayout& layout) {
      for (const std::string& line : LinesOf(layout)) {
        EXPECT_FALSE(startsWithAny(
            line, {"ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ",
                   "ャ", "ュ", "ョ", "ー", "、", "。", "，", "」", "』", "）", "”",  "》", "！", "？"}))
            << line;
        EXPECT_FALSE(endsWithAny(line, {"「", "『", "（", "“", "《"})) << line;
      }
    });
  }
}

TEST_F(FontsCjkTest, NoLetterIsLeftAloneOnALineWhereTheBoxHasRoomToBalance) {
  const std::pair<const char*, std::string> texts[] = {
      {"zh_hans", "把垃圾卖掉就能获得金币。点击研究吧。"},
      {"jp", "子どもがしゃべった。ほら、これでおあいこだ。わしは監督だ。"},
      {"jp", "ゴミ箱は買うものじゃない、勝ち取るものだ。"}};
  for (const auto& [code, text] : texts) {
    AtEveryWidth(code, text, [&](const TextLayout& layout) {
      // Taken by value because the marks are erased from it before counting.
      for (std::string line : LinesOf(layout)) {
        for (const std::string_view mark : {"。", "、", "，", "！", "？", " "}) {
          for (std::size_t at; (at = line.find(mark)) != std::string::npos;) line.erase(at, mark.size());
        }
        // Counts the bytes that begin a letter, which gives letters rather than bytes.
        const auto letters = std::ranges::count_if(
            line, [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; });
        // A line such as 吧。 loses its full stop and is left with one letter, which fails. A line
        // of marks alone counts 0 and passes.
        EXPECT_NE(letters, 1) << line;
      }
    });
  }
}

TEST_F(FontsTest, OnlyWellFormedColourTagsAreMarkup) {
  // Tags may nest, and each closing tag is removed along with its opening one.
  EXPECT_EQ(WithoutMarkup("a<color=#FF0000>b<color=#00ff00>c</color>d</color>e"), "abcde");
  // Other tags, a colour name, a digit that is not hexadecimal and a tag without its end all stay
  // in the text as written.
  for (const char* text : {"<b>a</b> &amp;", "<color=red>a</color>", "<color=#12345g>", "<color=#12"}) {
    EXPECT_EQ(WithoutMarkup(text), text);
  }

  // Looks for fully opaque red pixels. With markup off, the tag is drawn as ordinary letters in
  // the style's colour.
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
    // The ranges are byte offsets, and the views cut from them point into the caller's text, which
    // here is a string literal and so outlives them.
    for (const auto& [begin, end] : FindAmountUnits(text)) found.push_back(text.substr(begin, end - begin));
    return found;
  };
  using Found = std::vector<std::string_view>;
  EXPECT_EQ(units("947.07O"), Found{"O"});
  // A unit may be one to three letters long, and a sign, a slash or a comma may stand beside the
  // amount.
  EXPECT_EQ(units("+4.75I and 1A/s, 12.50ab, 2.50At, 3AAt"), (Found{"I", "A", "ab", "At", "AAt"}));
  // Near misses: ordinary suffixes such as st, g, kg and t, a number that follows letters, one
  // with two points, and a letter before its digit.
  for (const char* none :
       {"999", "Lv.5A", "x10", "3Am", "1st", "500g", "1.50kg", "12t", "1.2.3A", "A1", "1234만"}) {
    EXPECT_EQ(units(none), Found{}) << none;
  }
}

// Drawn as the digits are, an O reads as a 0 and an I as a 1.
TEST_F(FontsTest, TheUnitOfAnAmountIsSmallerThanItsDigitsExceptInOutsideText) {
  // The flag is the one that turns markup on. Without it the text counts as coming from outside
  // and its unit keeps full size.
  const auto width = [&](const std::string& text, bool markup) {
    return fonts.Layout(text, markup, "", kStyle, {900, 50})->bounds().Size().x;
  };
  EXPECT_LT(width("947.07O", true), width("947.07O", false) - 5);
  // No digits come before these letters, so there is no unit to shrink and both widths agree.
  EXPECT_EQ(width("Otto", true), width("Otto", false));
}

// A plain bar would read as an l: the serifs of a unit I reach well beyond its stem.
TEST_F(FontsTest, TheUnitIHasSerifs) {
  const auto layout = Lay("5I", {900, 50});
  const Bitmap bitmap = layout->Rasterise(layout->ink(), 300, 100);
  // Along a row, or down a column.
  const auto inkIn = [&](int line, int from, int to, bool down = false) {
    // Counts the pixels more than half opaque along one row or column, from the first index up to
    // but not including the last.
    int count = 0;
    for (int at = from; at < to; ++at)
      count += bitmap.Alpha(down ? line : at, down ? at : line) > 0x80 ? 1 : 0;
    return count;
  };
  const auto columnHasInk = [&](int column) { return inkIn(column, 0, bitmap.height, true) > 0; };
  // The I lies right of the last column without ink.
  int gap = bitmap.width - 1;
  while (gap > 0 && columnHasInk(gap)) --gap;
  std::vector<int> widths;
  for (int row = 0; row < bitmap.height; ++row) {
    // Rows without ink are skipped, or the smallest width would be 0 and the comparison below
    // would prove nothing.
    if (const int width = inkIn(row, gap, bitmap.width); width > 0) widths.push_back(width);
  }
  ASSERT_GT(widths.size(), 10U);
  // The widest row is a serif and the narrowest the stem. For a plain bar the two would be nearly
  // equal.
  EXPECT_GT(std::ranges::max(widths), 2 * std::ranges::min(widths));
}

TEST_F(FontsTest, HostileTextsAndBoxesAreHarmless) {
  // One letter under 500 combining accents, which could pile up far beyond the box.
  std::string marks = "a";
  for (int i = 0; i < 500; ++i) marks += "\u0301";
  for (const char* code : {"en", "jp"}) {
    fonts.SetLanguage(code);
    // Malformed UTF-8, a zero byte kept by giving the length, very long runs of letters and of
    // line feeds, the accents, nothing at all, and ideographs among mixed spaces.
    for (const std::string& text :
         {std::string("\xff\xfe\xed\x95"), std::string("a\0b", 3), std::string(10000, 'W'),
          std::string(10000, '\n'), marks, std::string(), std::string("一二三 \n\t　四")}) {
      // An ordinary box, an empty one and one with negative sides, tried with and without
      // wrapping.
      for (const Vec2 box : {Vec2{300, 100}, Vec2{}, Vec2{-5, -5}}) {
        for (const TextStyle& style : {kStyle, kStyle.Wrapped()}) {
          // Measures the ink, the part really drawn. It may pass the largest box, 300 by 100, by
          // less than 100 units each way, even for ten thousand letters.
          const Vec2 ink = Lay(text, box, style)->ink().Size();
          EXPECT_LT(ink.x, 400);
          EXPECT_LT(ink.y, 200);
        }
      }
    }
  }
}

}  // namespace
}  // namespace gorvik
