/*
 * Fills balances and counts with the longest values they can show and checks that no label is cut
 * off, in ten languages and at two window sizes. One suite opens a range of gallery pages on such
 * a record, and the other sets the texts of the sell button directly. Both read the widgets'
 * clipping after a short wait, which lets the new texts be laid out.
 */
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "core/game_manager.h"
#include "dev/gallery/gallery.h"
#include "play/play_test.h"

namespace gorvik {
namespace {

// No count goes beyond this: a record that says more is repaired on loading.
constexpr int kMostOfACount = 1'000'000'000;

// The widest text that an amount takes: every group full in Korean, and the last wide unit elsewhere.
double WidestAmount(const std::string& language) {
  // Korean groups digits by four, so sixteen eights fill four groups. The other value stays below
  // the largest double, about 1.8e308.
  return language == "ko" ? 8'888'888'888'888'888 : 8.88888e305;
}

// Every balance and count at the most that it can show.
void FillToTheTop(Player& player, const std::string& language) {
  // Works through pointers to the record's fields, so a new balance or count has to be added to
  // the lists here to be tested.
  const double amount = WidestAmount(language);
  for (double* balance : {&player.money, &player.gem, &player.junk, &player.gum, &player.nowBuildingMoney,
                          &player.eventCoin_Toothpaste, &player.eventCoin_Suika, &player.eventCoin_Snake,
                          &player.eventCoin_Book, &player.maximumSellPrice}) {
    *balance = amount;
  }
  for (int* count :
       {&player.heart_2048, &player.star_Suika, &player.token_Snake, &player.token_Book,
        &player.ticketGuardian, &player.ticketFoot, &player.ticketArtifact, &player.ticketTalisman}) {
    *count = kMostOfACount;
  }
  player.magnet = player.tongs = kMostOfACount;
  // The level of the last row in the experience table, so that no higher one needs to fit.
  player.level = static_cast<int>(Data().exp.listexpRow.size());
}

using Place = std::tuple<std::string, std::string, Vec2>;

// Each case is a gallery page, a language and a window size.
class CounterFitTest : public PlayTest, public testing::WithParamInterface<Place> {};

TEST_P(CounterFitTest, EveryCounterShowsItsLargestValueWhole) {
  const auto& [pageName, language, size] = GetParam();
  const GalleryPage& page = GalleryPageNamed(pageName);
  options.language = language;
  // The language, settings and size are set before Reach boots the game with them.
  options.settings = page.settings;
  windowSize = size;
  GalleryPage filled = page;
  // The page's own preparation runs first and the large values go on top, so the page cannot
  // overwrite them. The language is copied into the lambda by name because it is a structured
  // binding, which older standards do not let a lambda capture.
  filled.prepare = [&, language = language](Player& player) {
    if (page.prepare) page.prepare(player);
    FillToTheTop(player, language);
  };
  Reach(filled, *this);
  Wait(0.1);
  // Collects the clipped labels instead of stopping at the first, so one failure lists all of them
  // with their texts.
  std::vector<std::string> clipped;
  for (const Widget& widget : Screen()) {
    if (widget.Label() && widget.IsClipped())
      clipped.push_back(widget.names.front() + " " + widget.ShownText());
  }
  EXPECT_THAT(clipped, testing::IsEmpty());
}

using Screen = std::tuple<std::string, Vec2>;

// Needs no gallery page, just a language and a window size, as the button is on the main screen.
class SellButtonFitTest : public PlayTest, public testing::WithParamInterface<Screen> {};

TEST_P(SellButtonFitTest, ShowsTheHeaviestLoadAndItsPriceWhole) {
  const auto& [language, size] = GetParam();
  options.language = language;
  windowSize = size;
  BootToMainScreen();
  // In tons from a million grams on.
  Hub().SetWeightText(WidestAmount(language) * 1e6);
  Hub().SetPriceText(WidestAmount(language));
  Wait(0.1);
  // The record text is checked along with the button's two labels.
  for (const char* label : {"sellBtnWeightText", "sellBtnPriceText", "recordText"}) {
    EXPECT_FALSE(Find(label).IsClipped()) << TextOf(label);
  }
}

const std::array<std::string, 10> kLanguages = {"en", "ko", "jp", "zh_hant", "zh_hans",
                                                "es", "pt", "vi", "idn",     "de"};
// Both sizes have the same shape, so the larger one shows whether rounding at another scale cuts a
// text.
constexpr std::array kSizes = {Vec2{540, 960}, Vec2{1080, 1920}};

// Ten languages at two sizes make 20 cases.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, SellButtonFitTest,
                         testing::Combine(testing::ValuesIn(kLanguages), testing::ValuesIn(kSizes)));

// Thirteen pages in ten languages at two sizes make 260 cases, each with a boot of its own, so
// another page adds 20.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, CounterFitTest,
                         testing::Combine(testing::Values("start-main-screen", "shop-packs", "gacha-early",
                                                          "research-early", "estate-early", "metal-chain",
                                                          "event-page-book", "event-page-snake", "event-shop",
                                                          "daily-newspaper", "swipe-merge-start",
                                                          "ball-merge-start", "menu-tech-hub"),
                                          testing::ValuesIn(kLanguages), testing::ValuesIn(kSizes)));

}  // namespace
}  // namespace gorvik
