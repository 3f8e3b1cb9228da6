#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace gorvik {

// Parts Japanese into phrases (bunsetsu), as a reader would break a line: each independent word with the
// particles, auxiliaries, suffixes and dependent words that lean on it, a number with its counter ("2つ目"),
// a verb with the verb it compounds ("買い足せ"). MeCab's morphology and its IPA dictionary find the words.
class JapanesePhrases {
 public:
  // Null where MeCab's IPA dictionary in UTF-8 is not installed.
  static std::unique_ptr<JapanesePhrases> Load();
  ~JapanesePhrases();
  JapanesePhrases(const JapanesePhrases&) = delete;
  JapanesePhrases& operator=(const JapanesePhrases&) = delete;

  // The byte offsets, after 0 and before the end, at which a phrase begins. After a space or line feed one
  // always does.
  std::vector<std::size_t> Starts(std::string_view text);

 private:
  struct Tagger;
  explicit JapanesePhrases(std::unique_ptr<Tagger> tagger);
  std::unique_ptr<Tagger> tagger_;
};

}  // namespace gorvik
