#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace gorvik {

class JapanesePhrases;

// Finds where a line may break in a language that spaces do not part, such as Japanese or Chinese.
class WordBreaks {
 public:
  // `locale` is an ICU locale such as "zh", whose dictionary finds the words. With `phrases`, the
  // lines of Japanese break between phrases instead, where MeCab's dictionary is installed.
  WordBreaks(const char* locale, bool phrases);
  ~WordBreaks();
  WordBreaks(const WordBreaks&) = delete;
  WordBreaks& operator=(const WordBreaks&) = delete;

  // The byte offsets, after 0 and before the end, at which a line may break: between two phrases or words,
  // never between a kanji or katakana and the hiragana that follow it. Pango's own rules then keep a small
  // kana or closing punctuation from starting a line and an opening bracket from ending one.
  std::vector<std::size_t> LineBreaks(std::string_view text);
  // A line that began at this byte offset would cut a word in two, or in Japanese tear a phrase: this is
  // judged by ICU's dictionary, apart from what breaks the lines, so that it sees their faults.
  bool SplitsAWord(std::string_view text, std::size_t offset);

 private:
  struct Iterators;
  std::unique_ptr<Iterators> iterators_;
  std::unique_ptr<JapanesePhrases> phrases_;
  bool japanese_;
};

}  // namespace gorvik
