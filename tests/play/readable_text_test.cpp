#include <algorithm>
#include <map>
#include <ranges>
#include <string>
#include <tuple>
#include <vector>

#include "dev/gallery/gallery.h"
#include "dev/gallery/text_sizes.h"
#include "dev/overlaps.h"
#include "dev/widgets.h"
#include "engine/drawing/text.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "play/play_test.h"
#include "progression/daily_quest_item.h"

namespace gorvik {
namespace {

using Page = std::tuple<std::string, std::string>;

class ReadableTextTest : public PlayTest, public testing::WithParamInterface<Page> {};

// Pages where texts were once drawn too small, cut or covered, or where a video button's label came out
// smaller than its plain neighbour's: the late Korean weights on the rows and the sale, the machines'
// descriptions beside their question buttons, the player id, the quests' claims, the popups with a video
// button beside a plain one, the vehicles' capacity and their owned mark, the balance and the best sale, the
// unlock caption beside its dot, the forever badge of a granted pack, the packs' long goods and the free
// draw of the tutorial.
TEST_P(ReadableTextTest, NoTextIsDrawnTooSmallCutOrCoveredAndEachRowOfButtonsHasOneLabelSize) {
  const auto& [pageName, language] = GetParam();
  const GalleryPage& page = GalleryPageNamed(pageName);
  options.language = language;
  options.settings = page.settings;
  windowSize = {540, 960};
  Reach(page, *this);
  EXPECT_THAT(FindSmallTexts(Engine::current()), testing::IsEmpty());
  EXPECT_THAT(FindUnevenLabels(Engine::current()), testing::IsEmpty());
  std::vector<std::string> cut;
  for (const Widget& widget : Screen()) {
    if (widget.IsClipped()) cut.push_back(widget.names.front() + " " + widget.ShownText());
  }
  EXPECT_THAT(cut, testing::IsEmpty());
  EXPECT_THAT(FindOverlaps(Engine::current()), testing::IsEmpty());
}

class ClaimLabelTest : public PlayTest, public testing::WithParamInterface<std::string> {};

// The rows stand one under another, so no row of buttons compares them: a claim behind a video must read as
// large as a plain claim in the row above, and as the claims still out of reach.
TEST_P(ClaimLabelTest, EveryQuestsClaimIsDrawnAtOneSize) {
  const GalleryPage& page = GalleryPageNamed("daily-quests");
  options.language = GetParam();
  options.settings = page.settings;
  windowSize = {540, 960};
  Reach(page, *this);
  std::map<std::string, float> sizes;
  for (const DrawnGraphic& drawn : Engine::current().Frame()) {
    const auto* text = dynamic_cast<const Text*>(drawn.graphic);
    const DailyQuestItem* item = text ? text->node().FindInParents<DailyQuestItem>() : nullptr;
    if (item == nullptr) continue;
    for (const Node* button : {&item->getRewardBtn->node(), &item->rewardVideoBtn->node(), item->unalbeBtn,
                               item->unalbeRewardBtn}) {
      for (const Node* up = &text->node(); up != nullptr; up = up->parent()) {
        if (up == button) sizes[NearestName(text->node()) + " " + text->ShownText()] = text->Layout().size();
      }
    }
  }
  ASSERT_GE(sizes.size(), 2u);
  const auto [least, most] = std::ranges::minmax(sizes | std::views::values);
  EXPECT_LE(most - least, 0.5f) << testing::PrintToString(sizes);
}

INSTANTIATE_TEST_SUITE_P(Languages, ClaimLabelTest, testing::Values("en", "ko", "jp", "de", "es", "vi"));

INSTANTIATE_TEST_SUITE_P(
    Pages, ReadableTextTest,
    testing::Combine(testing::Values("menu-late-trash", "gacha-early", "gacha-talismans-maxed",
                                     "options-page", "daily-quests", "daily-offline-income",
                                     "challenge-reward", "hub-quit", "estate-records-late",
                                     "hub-level-reward", "research-late", "menu-early-vehicles",
                                     "menu-closing", "shop-granted", "boosts-power-ups", "boosts-autopilot",
                                     "tutorial-06-free-draw"),
                     testing::Values("en", "ko", "jp", "de", "es", "pt", "vi", "idn")));

}  // namespace
}  // namespace gorvik
