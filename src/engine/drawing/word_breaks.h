#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace gorvik {

// Finds the words of a language that spaces do not part, such as Japanese or Chinese, by ICU's dictionary.
class WordBreaks {
 public:
  // An ICU locale such as "ja@lb=strict;lw=phrase". Its line rules say where a line may not start or end.
  explicit WordBreaks(const char* locale);
  ~WordBreaks();
  WordBreaks(const WordBreaks&) = delete;
  WordBreaks& operator=(const WordBreaks&) = delete;

  // The byte offsets, after 0 and before the end, at which a line may break: between two words, or two
  // phrases where the locale asks for them, never between an ideograph and the kana that follow it, never
  // before a small kana or closing punctuation nor after an opening bracket.
  std::vector<std::size_t> LineBreaks(std::string_view text);
  // A line that began at this byte offset would cut a word in two.
  bool SplitsAWord(std::string_view text, std::size_t offset);

 private:
  struct Iterators;
  std::unique_ptr<Iterators> iterators_;
};

}  // namespace gorvik
