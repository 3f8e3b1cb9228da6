#include "engine/drawing/fonts.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "engine/drawing/markup.h"
#include "engine/drawing/shaped_text.h"
#include "engine/drawing/word_breaks.h"
#include "engine/languages.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

constexpr int kShrinkSteps = 9;
// Forgives rounding when a box is made to measure.
constexpr float kSlack = 0.05f;
// Far more than any box shows.
constexpr std::size_t kMaxBytes = 6000;
constexpr std::size_t kLayoutsPerGeneration = 400;
constexpr double kUnitScale = 0.78;
// Its capital I has serifs and its small l a tail, so that neither reads as the other or as a 1.
constexpr const char* kUnitFamily = "Noto Sans Mono CJK JP";

bool HasScript(std::string_view text, GUnicodeScript script) {
  for (const char* letter = text.data(); letter < text.data() + text.size();
       letter = g_utf8_next_char(letter)) {
    if (g_unichar_get_script(g_utf8_get_char(letter)) == script) return true;
  }
  return false;
}

// M PLUS has only the ideographs that Japanese uses, so a Chinese name in another language would be patchy.
bool IsForeignChinese(const std::string& text, const Language& language) {
  return language.code != "jp" && !language.code.starts_with("zh") && HasScript(text, G_UNICODE_SCRIPT_HAN) &&
         !HasScript(text, G_UNICODE_SCRIPT_HIRAGANA) && !HasScript(text, G_UNICODE_SCRIPT_KATAKANA);
}

std::string ValidUtf8(const std::string& text) {
  const auto length = static_cast<gssize>(std::min(text.size(), kMaxBytes));
  return Owned<char, g_free>(g_utf8_make_valid(text.c_str(), length)).get();
}

// Breaking lines is slow for a very long word, so letters that could never be shown are dropped first.
void DropSurplus(std::string& text, const TextStyle& style, Vec2 box) {
  constexpr float kMostLettersPerEm = 5;
  const Vec2 ems = Vec2{std::max(box.x, 0.0f), std::max(box.y, 0.0f)} / style.SmallestSize();
  const int capacity = ToInt((ems.x + 2) * kMostLettersPerEm * (ems.y + 1));
  if (g_utf8_strlen(text.c_str(), -1) <= capacity) return;
  text.resize(g_utf8_offset_to_pointer(text.c_str(), capacity) - text.c_str());
}

void AddAttribute(PangoLayout* layout, PangoAttribute* attribute, std::size_t begin, std::size_t end) {
  attribute->start_index = static_cast<guint>(begin);
  attribute->end_index = static_cast<guint>(end);
  pango_attr_list_insert(pango_layout_get_attributes(layout), attribute);
}

// Unicode allows a break after every Korean syllable, where readers expect one only between words.
void KeepKoreanWordsWhole(const std::string& text, std::vector<KeptSpan>& kept) {
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = std::min(text.find_first_of(" \n", begin), text.size());
    if (HasScript(std::string_view(text).substr(begin, end - begin), G_UNICODE_SCRIPT_HANGUL)) {
      kept.emplace_back(begin, end);
    }
    begin = end + 1;
  }
}

// Japanese and Chinese put no spaces between words, and Unicode would let a line break between any two
// ideographs or kana, even inside a word. The dictionary's breaks are the only ones left.
void KeepDictionaryWordsWhole(const std::string& text, WordBreaks& words, std::vector<KeptSpan>& kept) {
  std::size_t begin = 0;
  for (const std::size_t end : words.LineBreaks(text)) kept.emplace_back(std::exchange(begin, end), end);
  kept.emplace_back(begin, text.size());
}

// A number stays on one line with the letter written against it ("6に", "3個") and with a "Lv. " before it,
// which Unicode would let a line part from it.
void KeepNumbersWithTheirWords(const std::string& text, std::vector<KeptSpan>& kept) {
  constexpr std::string_view kLevel = "Lv. ";
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t begin = 0; begin < text.size(); ++begin) {
    if (!isDigit(text[begin]) || (begin > 0 && isDigit(text[begin - 1]))) continue;
    std::size_t end = begin;
    while (end < text.size() && (isDigit(text[end]) || text[end] == '.' || text[end] == ',')) ++end;
    const std::size_t digitsEnd = end;
    std::size_t start = begin;
    if (start >= kLevel.size() &&
        std::string_view(text).substr(start - kLevel.size(), kLevel.size()) == kLevel) {
      start -= kLevel.size();
    }
    if (end < text.size() && text[end] != ' ' && text[end] != '\n' && text[end] != '(') {
      // To the end of the letter, which may take several bytes.
      ++end;
      while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) ++end;
    }
    if (start < begin || end > digitsEnd) kept.emplace_back(start, end);
  }
}

void SetAttributes(PangoLayout* layout, const RichText& rich) {
  const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  pango_layout_set_attributes(layout, attributes.get());
  const auto channel = [](float value) { return static_cast<guint16>(std::lround(value * G_MAXUINT16)); };
  for (const auto& [begin, end, color] : rich.spans) {
    AddAttribute(layout, pango_attr_foreground_new(channel(color.r), channel(color.g), channel(color.b)),
                 begin, end);
  }
  // Smaller and thinner than the digits, an O is not read as a 0.
  for (const auto& [begin, end] : rich.units) {
    AddAttribute(layout, pango_attr_scale_new(kUnitScale), begin, end);
    AddAttribute(layout, pango_attr_family_new(kUnitFamily), begin, end);
    AddAttribute(layout, pango_attr_weight_new(PANGO_WEIGHT_BOLD), begin, end);
  }
}

// Finds the largest size at which a text goes into a box. A single line is measured by Pango, which also
// ends it with an ellipsis where it is cut; wrapped lines are filled from one shaping at every size tried.
class Fitter {
 public:
  Fitter(PangoLayout* layout, const TextStyle& style, Vec2 box, float linePitch)
      : layout_(layout), style_(style), box_(box), linePitch_(linePitch) {}

  TextFit Fit() {
    const float smallest = style_.SmallestSize();
    int pangoWidth = 0;
    pango_layout_get_size(layout_, &pangoWidth, nullptr);
    const float size = std::min(style_.size, LargestSize(pangoWidth, pango_layout_get_line_count(layout_)));
    if (size >= smallest) return FitAt(size, pango_layout_get_line_count(layout_));
    SetWidthFor(smallest);
    pango_layout_set_ellipsize(layout_, PANGO_ELLIPSIZE_END);
    return Cut(smallest, pango_layout_get_line_count(layout_));
  }

  TextFit Wrap(const LineFill& fill) {
    fill_ = &fill;
    const float smallest = style_.SmallestSize();
    for (int step = 0; step <= kShrinkSteps; ++step) {
      const float size = Lerp(style_.size, smallest, static_cast<float>(step) / kShrinkSteps);
      FillTo(WidthFor(size), false);
      if (LargestSize() >= size) {
        if (LeavesALetterAlone()) Balance(size);
        return FitAt(size, LineCount());
      }
    }
    // Only now may a word be broken.
    FillTo(width_, true);
    return LargestSize() >= smallest ? FitAt(smallest, LineCount()) : Cut(smallest, LineCount());
  }

  // The lines that the box shows.
  std::vector<LineFill::Line> lines;

 private:
  // The largest size at which lines so wide, in Pango units, and so many fit.
  float LargestSize(int pangoWidth, int lineCount) const {
    const float width = static_cast<float>(pangoWidth) / PANGO_SCALE / kShapingSize + OutlineShare();
    const float height = kLineHeight + linePitch_ * static_cast<float>(lineCount - 1);
    return std::min((box_.x + kSlack) / std::max(width, 0.01f), (box_.y + kSlack) / height);
  }

  // The largest size at which the lines fit as they are filled now.
  float LargestSize() const {
    int widest = 0;
    for (const LineFill::Line& line : lines) widest = std::max(widest, line.width);
    return LargestSize(widest, LineCount());
  }

  int LineCount() const { return static_cast<int>(lines.size()); }

  float OutlineShare() const { return 2 * style_.outline / style_.size; }

  void FillTo(int width, bool anywhere) {
    width_ = width;
    lines = fill_->Fill(width, anywhere);
  }

  // A line that wrapping began holds a single letter, perhaps with punctuation: "る" or "だ。".
  bool LeavesALetterAlone() const {
    return std::ranges::any_of(lines, [&](const LineFill::Line& line) {
      return !line.paragraphStart && fill_->LettersOn(line) == 1;
    });
  }

  // Narrows the lines as far as they go without needing one more, which evens them out. Kept only if that
  // leaves no letter alone.
  void Balance(float size) {
    const int wide = width_;
    const std::size_t lineCount = lines.size();
    int fits = wide;
    int tooNarrow = wide / 4;
    while (fits - tooNarrow > PANGO_SCALE) {
      const int middle = std::midpoint(tooNarrow, fits);
      (fill_->Fill(middle, false).size() == lineCount ? fits : tooNarrow) = middle;
    }
    FillTo(fits, false);
    if (LeavesALetterAlone() || LargestSize() < size) FillTo(wide, false);
  }

  int WidthFor(float size) const {
    return std::max(1, ToInt((box_.x / size - OutlineShare()) * kShapingSize * PANGO_SCALE));
  }

  void SetWidthFor(float size) { pango_layout_set_width(layout_, WidthFor(size)); }

  TextFit FitAt(float size, int lineCount) const { return {size, linePitch_, lineCount}; }

  // Leaves out the lines for which there is no room.
  TextFit Cut(float size, int lineCount) {
    TextFit fit = FitAt(size, lineCount);
    fit.lineCount = std::clamp(ToInt((box_.y / size - kLineHeight) / linePitch_ + 1), 1, fit.lineCount);
    fit.clipped = true;
    lines.resize(std::min(lines.size(), static_cast<std::size_t>(fit.lineCount)));
    return fit;
  }

  PangoLayout* layout_;
  const TextStyle& style_;
  Vec2 box_;
  float linePitch_;
  const LineFill* fill_ = nullptr;
  int width_ = 0;
};

std::string CacheKey(const std::string& text, bool markup, const std::string& families,
                     const TextStyle& style, Vec2 box) {
  const Color& fill = style.color;
  const Color& edge = style.outlineColor;
  const std::array numbers = {
      box.x,  box.y,  style.size, style.smallestShare, style.outline, fill.r, fill.g, fill.b, fill.a, edge.r,
      edge.g, edge.b, edge.a};
  std::string key(reinterpret_cast<const char*>(numbers.data()), sizeof numbers);
  key +=
      {static_cast<char>(style.align), static_cast<char>(style.verticalAlign), static_cast<char>(style.wraps),
       static_cast<char>(style.shrinksBelowLeast), static_cast<char>(markup)};
  return key + families + '\n' + text;
}

}  // namespace

struct Fonts::Shaper {
  using Cache = std::unordered_map<std::string, std::shared_ptr<const TextLayout>>;

  // Unhinted, so that a text has the same proportions at every size.
  PangoContext* Context() {
    if (context) return context.get();
    context.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    pango_context_set_language(context.get(), pango_language_from_string(language->tag));
    return context.get();
  }

  std::shared_ptr<const TextLayout> Shape(const RichText& rich, const std::string& families,
                                          const TextStyle& style, Vec2 box) {
    ++layoutCount;
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    const char* preferred = families.empty() ? language->families : families.c_str();
    if (IsForeignChinese(rich.text, *language)) preferred = LanguageOf("zh_hans").families;
    pango_font_description_set_family(font.get(), preferred);
    pango_font_description_set_weight(font.get(), PANGO_WEIGHT_ULTRABOLD);
    pango_font_description_set_absolute_size(font.get(), kShapingSize * PANGO_SCALE);

    const GObjectPtr<PangoLayout> layout(pango_layout_new(Context()));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_auto_dir(layout.get(), FALSE);
    pango_layout_set_text(layout.get(), rich.text.c_str(), -1);
    SetAttributes(layout.get(), rich);
    Fitter fitter(layout.get(), style, box, language->linePitch);
    if (!style.wraps) {
      const TextFit fit = fitter.Fit();
      std::vector<GlyphLine> lines = LinesOf(*layout);
      lines.resize(static_cast<std::size_t>(fit.lineCount));
      return std::make_shared<ShapedText>(*layout, std::move(lines), fit, style, box);
    }
    std::vector<KeptSpan> kept;
    if (words) KeepDictionaryWordsWhole(rich.text, *words, kept);
    KeepKoreanWordsWhole(rich.text, kept);
    KeepNumbersWithTheirWords(rich.text, kept);
    const LineFill fill(*layout, kept);
    const TextFit fit = fitter.Wrap(fill);
    return std::make_shared<ShapedText>(*layout, fill.Glyphs(fitter.lines), fit, style, box);
  }

  const Language* language = kLanguages.data();
  // For a language whose words spaces do not part.
  std::unique_ptr<WordBreaks> words;
  GObjectPtr<PangoContext> context;
  // Equal labels share one layout, and so one texture. What is not asked for during two generations is
  // dropped.
  Cache recent;
  Cache older;
  int layoutCount = 0;
};

Fonts::Fonts() : shaper_(std::make_unique<Shaper>()) {}

Fonts::~Fonts() = default;

void Fonts::SetLanguage(std::string_view code) {
  const Language& language = LanguageOf(code);
  *shaper_ = {
      .language = &language,
      .words = language.wordDictionary != nullptr
                   ? std::make_unique<WordBreaks>(language.wordDictionary, language.breaksBetweenPhrases)
                   : nullptr,
      .layoutCount = shaper_->layoutCount};
}

std::vector<std::size_t> Fonts::SplitWords(const TextLayout& layout) const {
  std::vector<std::size_t> split;
  if (!shaper_->words) return split;
  for (const std::size_t start : layout.wrapStarts()) {
    if (shaper_->words->SplitsAWord(layout.text(), start)) split.push_back(start);
  }
  return split;
}

std::shared_ptr<const TextLayout> Fonts::Layout(const std::string& text, bool markup,
                                                const std::string& families, const TextStyle& style,
                                                Vec2 box) {
  if (shaper_->recent.size() >= kLayoutsPerGeneration) shaper_->older = std::exchange(shaper_->recent, {});
  const std::string key = CacheKey(text, markup, families, style, box);
  std::shared_ptr<const TextLayout>& layout = shaper_->recent[key];
  if (layout) return layout;
  if (const auto old = shaper_->older.find(key); old != shaper_->older.end()) return layout = old->second;

  const std::string valid = ValidUtf8(text);
  const TextStyle usable = style.size >= 1 ? style : TextStyle{.size = 1};
  RichText rich = markup ? ParseMarkup(valid) : RichText{valid};
  DropSurplus(rich.text, usable, box);
  if (markup) rich.units = FindAmountUnits(rich.text);
  return layout = shaper_->Shape(rich, families, usable, box);
}

int Fonts::layoutCount() const {
  return shaper_->layoutCount;
}

std::string FontFamiliesFor(std::string_view code) {
  return LanguageOf(code).families;
}

}  // namespace gorvik
