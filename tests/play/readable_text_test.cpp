#include <string>
#include <tuple>

#include "dev/gallery/gallery.h"
#include "dev/gallery/text_sizes.h"
#include "engine/engine.h"
#include "play/play_test.h"

namespace gorvik {
namespace {

using Page = std::tuple<std::string, std::string>;

class ReadableTextTest : public PlayTest, public testing::WithParamInterface<Page> {};

// Pages where texts were once drawn too small, or where a video button's label came out smaller than its
// plain neighbour's: the late Korean weights on the rows and the sale, the machines' descriptions, the player
// id, the quests' claims, the popups with a video button beside a plain one, the vehicles' capacity, the
// balance and the best sale.
TEST_P(ReadableTextTest, NoTextIsDrawnTooSmallAndEachRowOfButtonsHasOneLabelSize) {
  const auto& [pageName, language] = GetParam();
  const GalleryPage& page = GalleryPageNamed(pageName);
  options.language = language;
  options.settings = page.settings;
  windowSize = {540, 960};
  Reach(page, *this);
  EXPECT_THAT(FindSmallTexts(Engine::current()), testing::IsEmpty());
  EXPECT_THAT(FindUnevenLabels(Engine::current()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ReadableTextTest,
    testing::Combine(testing::Values("menu-late-trash", "gacha-early", "options-page", "daily-quests",
                                     "daily-offline-income", "challenge-reward", "hub-quit",
                                     "estate-records-late", "hub-level-reward", "research-late"),
                     testing::Values("en", "ko", "jp", "de", "es", "vi")));

}  // namespace
}  // namespace gorvik
