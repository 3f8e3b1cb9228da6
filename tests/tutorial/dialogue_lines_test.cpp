#include <gtest/gtest.h>

#include <set>

#include "data/tables.h"
#include "engine/drawing/fonts.h"

namespace gorvik {
namespace {

// Every line that the tutorial and the stories at the end of a theme say in Japanese, in boxes from a
// narrow bubble's width to a wide one's.
TEST(DialogueLines, NoJapaneseLineTearsAPhraseAtAnyWidth) {
  constexpr int kOpeningLine = 820101;
  constexpr int kTutorialLines = 830000;
  const Tables tables = LoadJsonData(GORVIK_SOURCE_ASSETS);
  std::set<int> lines;
  for (const auto& entry : tables.ending.listendingRow) lines.insert(entry.content);
  for (const auto& row : tables.stringTable.liststringtableRow) {
    if (row.id == kOpeningLine || row.id / 1000 == kTutorialLines / 1000) lines.insert(row.id);
  }
  Fonts fonts;
  fonts.SetLanguage("jp");
  const TextStyle style = TextStyle{.size = 30}.Wrapped();
  int wrapped = 0;
  for (const auto& row : tables.stringTable.liststringtableRow) {
    if (!lines.contains(row.id)) continue;
    for (float width = 420; width <= 900; width += 12) {
      const auto layout = fonts.Layout(row.In("jp"), true, "", style, {width, 2000});
      EXPECT_EQ(fonts.SplitWords(*layout), std::vector<std::size_t>{})
          << row.id << " at " << width << ": " << layout->text();
      wrapped += layout->wrapStarts().empty() ? 0 : 1;
    }
  }
  EXPECT_GT(lines.size(), 100U);
  EXPECT_GT(wrapped, 1000) << "the widths are narrow enough to wrap";
}

}  // namespace
}  // namespace gorvik
