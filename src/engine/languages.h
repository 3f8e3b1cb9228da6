#pragma once

#include <array>
#include <string_view>

namespace gorvik {

// Everything the game knows of one language of its string table. A new language is a row of kLanguages
// and a column of the string table.
struct Language {
  // The game's own code, as in the settings and on the command line.
  std::string_view code;
  // The string table's column.
  std::string_view column;
  // The ISO 639 codes by which a desktop's locale names it.
  std::array<std::string_view, 2> isoCodes;
  // For the regional letter forms of the shared ideographs.
  const char* tag;
  // A language whose letters M PLUS has only in part must not start with it, or weights mix inside a word.
  const char* families = "M PLUS 2,Noto Sans CJK KR,Noto Sans Thai,Noto Sans";
  // From baseline to baseline, as a factor of the type size: scripts that stack marks need more room.
  float linePitch = 1.24f;
  // Players may choose it, or have it from their desktop. The others have texts that no one has checked.
  bool selectable = true;
  // Where spaces do not part the words, the ICU locale whose dictionary finds them, so that a line breaks
  // only between them.
  const char* wordDictionary = nullptr;
  // Its lines break between phrases, which MeCab's Japanese dictionary finds, or between the ICU
  // dictionary's words where MeCab's is not installed.
  bool breaksBetweenPhrases = false;
};

// English first: it stands in for every language without a row.
inline constexpr std::array kLanguages = {
    Language{.code = "en", .column = "en", .isoCodes = {"en"}, .tag = "en"},
    Language{.code = "ko", .column = "kor", .isoCodes = {"ko"}, .tag = "ko"},
    Language{.code = "jp",
             .column = "jp",
             .isoCodes = {"ja", "jp"},
             .tag = "ja",
             .families = "M PLUS 2,Noto Sans CJK JP",
             .wordDictionary = "ja",
             .breaksBetweenPhrases = true},
    Language{.code = "zh_hant",
             .column = "zh_hant",
             .tag = "zh-tw",
             .families = "Noto Sans CJK TC",
             .wordDictionary = "zh_Hant"},
    Language{.code = "zh_hans",
             .column = "zh_hans",
             .isoCodes = {"zh"},
             .tag = "zh-cn",
             .families = "Noto Sans CJK SC",
             .wordDictionary = "zh"},
    Language{.code = "es", .column = "es", .isoCodes = {"es"}, .tag = "es"},
    Language{.code = "pt", .column = "pt", .isoCodes = {"pt"}, .tag = "pt"},
    Language{.code = "th",
             .column = "th",
             .isoCodes = {"th"},
             .tag = "th",
             .linePitch = 1.4f,
             .selectable = false},
    Language{.code = "vi", .column = "vi", .isoCodes = {"vi"}, .tag = "vi", .linePitch = 1.32f},
    Language{.code = "idn", .column = "idn", .isoCodes = {"id", "idn"}, .tag = "id"},
    Language{.code = "ru", .column = "ru", .isoCodes = {"ru"}, .tag = "ru", .selectable = false},
    Language{.code = "tr", .column = "tr", .isoCodes = {"tr"}, .tag = "tr", .selectable = false},
    Language{.code = "hi", .column = "hi", .isoCodes = {"hi"}, .tag = "hi", .selectable = false},
    Language{.code = "de", .column = "de", .isoCodes = {"de"}, .tag = "de"},
};

// The row of a game code, or nullptr.
const Language* FindLanguage(std::string_view code);
// The row of a game code, or English.
const Language& LanguageOf(std::string_view code);
// The row that a desktop locale's language names ("ja", "zh" with a variant such as "TW"), or nullptr.
const Language* LanguageOfLocale(std::string_view isoCode, std::string_view variant);

}  // namespace gorvik
