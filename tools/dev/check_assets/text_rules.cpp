/*
 * Checks the table of texts from two sides. CheckTranslations compares each row's languages with
 * its English, using Placeholders, and CheckTextsNamedInCode walks the source folder and has
 * CheckTextsNamedIn look up the text ids that constants there hold.
 */
#include <fstream>
#include <regex>

#include "dev/check_assets/asset_check.h"
#include "engine/format.h"
#include "engine/languages.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

// Each entry keeps its opening brace and drops the closing one, so "{0} of {1}" gives "{0" and
// "{1". Being a set, it ignores order and repetition, which lets a translation move its
// placeholders about.
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> found;
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    found.insert(text.substr(open, text.find('}', open) - open));
  }
  return found;
}

void CheckTranslations(AssetCheck& check) {
  for (const auto& row : check.tables.stringTable.liststringtableRow) {
    check.Require(row.en, !row.en.empty(), Format("text {0} must not be empty", row.id));
    check.Require(row.kor, !row.kor.empty(), Format("text {0} must not be empty", row.id));
    const std::set<std::string> english = Placeholders(row.en);
    for (const Language& language : kLanguages) {
      const std::string& text = row.In(language.code);
      // An empty translation passes; one with any text must match the English.
      check.Require(text, text.empty() || Placeholders(text) == english,
                    Format("text {0} must have the placeholders of the English", row.id));
    }
  }
}

// The code names its texts as `constexpr int kSomeText = 1;` or `constexpr std::array kSomeTexts = {1, 2};`.
void CheckTextsNamedIn(AssetCheck& check, const std::filesystem::path& source) {
  // The value may hold only digits, blanks, commas and braces, so a constant set from another name
  // is passed over. For "kSomeTexts = {1, 2};" the third group is "{1, 2}", and kNumber then finds
  // 1 and 2 in it.
  static const std::regex kConstant(R"(\b(k\w*Texts?)(\[\w*\])? =\s+([{\d][\d\s,{}]*);)");
  static const std::regex kNumber(R"(\d+)");
  std::ifstream file(source);
  // Reading up to a semicolon rather than a line end keeps a declaration that spans several lines
  // in one piece. getline drops the semicolon, and the pattern ends in one, so it is put back.
  for (std::string statement; std::getline(file, statement, ';');) {
    statement += ';';
    std::smatch constant;
    if (statement.find("constexpr") == std::string::npos ||
        !std::regex_search(statement, constant, kConstant))
      continue;
    for (std::sregex_iterator id(constant[3].first, constant[3].second, kNumber), end; id != end; ++id) {
      if (check.HasText(ParseInt(id->str()))) continue;
      check.Report(Format("{0}, {1} = {2}", source.filename().string(), constant.str(1), id->str()),
                   "there is no such text");
    }
  }
}

// An installed copy of the assets has no sources beside it.
void CheckTextsNamedInCode(AssetCheck& check) {
  const std::filesystem::path sources = check.folder / "../src";
  if (!std::filesystem::is_directory(sources)) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
    if (entry.is_regular_file()) CheckTextsNamedIn(check, entry.path());
  }
}

const AssetRules kRules{CheckTranslations, CheckTextsNamedInCode};

}  // namespace

}  // namespace gorvik
