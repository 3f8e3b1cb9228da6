#include "engine/drawing/word_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>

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

std::vector<std::size_t> Boundaries(icu::BreakIterator& iterator, std::string_view text) {
  const Text utf8 = Utf8(text);
  UErrorCode error = U_ZERO_ERROR;
  iterator.setText(utf8.get(), error);
  std::vector<std::size_t> found;
  for (int32_t at = iterator.next(); at != icu::BreakIterator::DONE; at = iterator.next()) {
    if (static_cast<std::size_t>(at) < text.size()) found.push_back(static_cast<std::size_t>(at));
  }
  return found;
}

UScriptCode ScriptAt(std::string_view text, std::size_t at, bool before) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  auto offset = static_cast<int32_t>(at);
  UChar32 letter = 0;
  if (before) {
    U8_PREV(bytes, 0, offset, letter);
  } else {
    U8_NEXT(bytes, offset, static_cast<int32_t>(text.size()), letter);
  }
  UErrorCode error = U_ZERO_ERROR;
  return uscript_getScript(letter, &error);
}

// The kana written after an ideograph belong to its phrase, as in 解放する, though the dictionary may see two
// words there.
bool PartsKanaFromTheirIdeograph(std::string_view text, std::size_t at) {
  return ScriptAt(text, at, true) == USCRIPT_HAN && ScriptAt(text, at, false) == USCRIPT_HIRAGANA;
}

}  // namespace

struct WordBreaks::Iterators {
  std::unique_ptr<icu::BreakIterator> lines;
  std::unique_ptr<icu::BreakIterator> words;
};

WordBreaks::WordBreaks(const char* locale) : iterators_(std::make_unique<Iterators>()) {
  const icu::Locale chosen(locale);
  UErrorCode error = U_ZERO_ERROR;
  iterators_->lines.reset(icu::BreakIterator::createLineInstance(chosen, error));
  iterators_->words.reset(icu::BreakIterator::createWordInstance(chosen, error));
  if (U_FAILURE(error)) {
    LogWarning(std::string("no word dictionary for ") + locale + ": " + u_errorName(error));
    iterators_->lines.reset();
    iterators_->words.reset();
  }
}

WordBreaks::~WordBreaks() = default;

std::vector<std::size_t> WordBreaks::LineBreaks(std::string_view text) {
  if (!iterators_->lines) return {};
  std::vector<std::size_t> breaks = Boundaries(*iterators_->lines, text);
  const std::vector<std::size_t> words = Boundaries(*iterators_->words, text);
  std::erase_if(breaks, [&](std::size_t at) {
    return !std::ranges::binary_search(words, at) || PartsKanaFromTheirIdeograph(text, at);
  });
  return breaks;
}

bool WordBreaks::SplitsAWord(std::string_view text, std::size_t offset) {
  if (!iterators_->words || offset == 0 || offset >= text.size()) return false;
  const Text utf8 = Utf8(text);
  UErrorCode error = U_ZERO_ERROR;
  iterators_->words->setText(utf8.get(), error);
  return U_SUCCESS(error) && !iterators_->words->isBoundary(static_cast<int32_t>(offset));
}

}  // namespace gorvik
