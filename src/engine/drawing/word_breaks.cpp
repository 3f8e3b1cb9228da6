#include "engine/drawing/word_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/drawing/japanese_phrases.h"
#include "engine/log.h"
#include "engine/owned.h"

namespace gorvik {
namespace {

using Text = Owned<UText, utext_close>;

// Reads UTF-8 in place, so that the iterator's offsets are byte offsets.
Text Utf8(std::string_view text) {
  UErrorCode error = U_ZERO_ERROR;
  return Text(utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &error));
}

// The dictionary reads UTF-16 in place, where it would copy UTF-8 letter by letter, so the text is handed
// over in UTF-16 and the boundaries are turned back into byte offsets.
std::vector<std::size_t> Boundaries(icu::BreakIterator& iterator, std::string_view text) {
  const icu::UnicodeString utf16 =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  iterator.setText(utf16);
  std::vector<std::size_t> found;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  int32_t byte = 0;
  int32_t unit = 0;
  for (int32_t at = iterator.next(); at != icu::BreakIterator::DONE; at = iterator.next()) {
    while (unit < at && byte < length) {
      UChar32 letter = 0;
      U8_NEXT(bytes, byte, length, letter);
      unit += U16_LENGTH(letter < 0 ? 0xfffd : letter);
    }
    if (byte < length) found.push_back(static_cast<std::size_t>(byte));
  }
  return found;
}

// The letter before or after a byte offset, or 0 at either end.
UChar32 LetterAt(std::string_view text, std::size_t at, bool before) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  auto offset = static_cast<int32_t>(at);
  UChar32 letter = 0;
  if (before && offset > 0) {
    U8_PREV(bytes, 0, offset, letter);
  } else if (!before && at < text.size()) {
    U8_NEXT(bytes, offset, static_cast<int32_t>(text.size()), letter);
  }
  return letter;
}

UScriptCode ScriptOf(UChar32 letter) {
  UErrorCode error = U_ZERO_ERROR;
  return uscript_getScript(letter, &error);
}

// The kana written after a kanji or a katakana word belong to its phrase, as in 解放する or ワゴンが, though
// a dictionary may see two words there.
bool PartsKanaFromTheirWord(std::string_view text, std::size_t at) {
  const UScriptCode before = ScriptOf(LetterAt(text, at, true));
  return (before == USCRIPT_HAN || before == USCRIPT_KATAKANA) &&
         ScriptOf(LetterAt(text, at, false)) == USCRIPT_HIRAGANA;
}

// Words that lean on the word before them and never begin a phrase; the endings only where they close a
// sentence, since the dictionary also finds them at the start of other words, as in だ|まされる.
constexpr std::array<std::string_view, 5> kDependentWords = {"もの", "こと", "よう", "はず", "わけ"};
constexpr std::array<std::string_view, 3> kEndings = {"だ", "です", "ます"};

bool IsHiragana(UChar32 letter) {
  return ScriptOf(letter) == USCRIPT_HIRAGANA;
}

// How many letters lie between two byte offsets.
int32_t LettersBetween(std::string_view text, std::size_t begin, std::size_t end) {
  int32_t letters = 0;
  for (auto at = static_cast<int32_t>(begin); at < static_cast<int32_t>(end); ++letters) {
    U8_FWD_1(reinterpret_cast<const uint8_t*>(text.data()), at, static_cast<int32_t>(end));
  }
  return letters;
}

}  // namespace

struct WordBreaks::Iterators {
  icu::Locale locale;
  std::unique_ptr<icu::BreakIterator> words;
  bool failed = false;

  // Made when first needed: a dictionary takes a while to load.
  bool Ready() {
    if (words || failed) return !failed;
    UErrorCode error = U_ZERO_ERROR;
    words.reset(icu::BreakIterator::createWordInstance(locale, error));
    if (U_FAILURE(error)) {
      LogWarning(std::string("no word dictionary for ") + locale.getName() + ": " + u_errorName(error));
      words.reset();
      failed = true;
    }
    return !failed;
  }
};

WordBreaks::WordBreaks(const char* locale, bool phrases)
    : iterators_(std::make_unique<Iterators>(Iterators{.locale = icu::Locale(locale)})),
      phrases_(phrases ? JapanesePhrases::Load() : nullptr),
      japanese_(phrases) {
  if (phrases && !phrases_) LogWarning("no MeCab dictionary: Japanese lines break between words");
}

WordBreaks::~WordBreaks() = default;

std::vector<std::size_t> WordBreaks::LineBreaks(std::string_view text) {
  std::vector<std::size_t> breaks;
  if (phrases_) {
    breaks = phrases_->Starts(text);
  } else if (iterators_->Ready()) {
    breaks = Boundaries(*iterators_->words, text);
  } else {
    return {};
  }
  std::erase_if(breaks, [&](std::size_t at) { return PartsKanaFromTheirWord(text, at); });
  return breaks;
}

bool WordBreaks::SplitsAWord(std::string_view text, std::size_t offset) {
  if (offset == 0 || offset >= text.size() || !iterators_->Ready()) return false;
  const Text utf8 = Utf8(text);
  UErrorCode error = U_ZERO_ERROR;
  icu::BreakIterator& words = *iterators_->words;
  words.setText(utf8.get(), error);
  if (U_FAILURE(error)) return false;
  const UChar32 before = LetterAt(text, offset, true);
  const UChar32 after = LetterAt(text, offset, false);
  const auto at = static_cast<int32_t>(offset);
  if (!words.isBoundary(at)) {
    // Between two hiragana the dictionary often finds a short word across a phrase's edge, as in
    // 長|くつ|なげ.
    constexpr int32_t kTrustedLetters = 3;
    const auto begin = static_cast<std::size_t>(words.preceding(at));
    const auto end = static_cast<std::size_t>(words.following(at));
    return !japanese_ || !IsHiragana(before) || !IsHiragana(after) ||
           LettersBetween(text, begin, end) >= kTrustedLetters;
  }
  if (!japanese_) return false;
  // The dictionary's words make phrases: a particle or an ending stays with the word before it, a counter
  // with its number.
  if (PartsKanaFromTheirWord(text, offset)) return true;
  if (u_isdigit(before) && u_isalpha(after)) return true;
  const std::size_t counter = offset - U8_LENGTH(before);
  if (after == U'目' && u_isdigit(LetterAt(text, counter, true))) return true;
  const auto next = static_cast<std::size_t>(words.following(at));
  const std::string_view word = text.substr(offset, next - offset);
  const bool closes = !u_isalpha(LetterAt(text, next, false));
  return u_isalpha(before) && (std::ranges::find(kDependentWords, word) != kDependentWords.end() ||
                               (closes && std::ranges::find(kEndings, word) != kEndings.end()));
}

}  // namespace gorvik
