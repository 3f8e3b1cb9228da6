/*
 * Fills a list with four fixed rows that set the player's own load beside three record weights,
 * and binds each row to the page as a ContentsBar. The names and weights come from the table
 * below, and the rows keep its order.
 */
#include "scenes/status/hall_of_fame.h"

#include <array>

#include "data/currency.h"
#include "scenes/kit/kit.h"
#include "ui/bottom_menu_page.h"
#include "ui/contents_bar.h"

namespace gorvik {
namespace {

constexpr int kOwnLoadText = 1120102;
constexpr int kWorldRecordText = 1120103;
constexpr int kNationalRecordText = 1120104;
constexpr int kTownRecordText = 1120105;

// A text id and a weight. The weight is a double because the largest, 7.77e48, is far beyond a
// 64-bit integer.
struct Entry {
  int name;
  double grams;
};

// The player's row comes first and starts at 0, the records follow from heaviest to lightest.
constexpr std::array<Entry, 4> kEntries{{{kOwnLoadText, 0},
                                         {kWorldRecordText, 7.77e48},
                                         {kNationalRecordText, 3.5e24},
                                         {kTownRecordText, 1.2e8}}};

constexpr float kRowHeight = 126;

ContentsBar& BuildRow(Node& row, const Entry& entry) {
  auto& bar = row.Add<ContentsBar>();
  kit::Card(row, Place::Fill());
  const Place iconPlace = Place::Left(20, 3, 90, 90);
  Image& highlight = kit::Rounded(row, Place::Fill(5, 5, 5, 11), kit::kYellow.WithAlpha(0.45f), 17);
  // The icon is a child of the highlight, so switching playerBackground switches both. The three
  // medals use the same place and are stacked there, in the order gold, silver, bronze, so their
  // index is the rank.
  kit::Icon(BIND(bar, playerBackground, highlight.node()), iconPlace, "chun_2");
  for (const char* medal : {"medal_gold", "medal_silver", "medal_bronze"}) {
    BIND_NEXT(bar, medals, kit::Icon(row, iconPlace, medal));
  }
  BIND(bar, _name,
       kit::Label(row, Place::Fill(126, 14, 240, 20), Tr(entry.name),
                  kit::kHeading.Sized(27).Left().Wrapped()));
  BIND(bar, nowOption, kit::Counter(row, Place::Right(20, 3, 200, 56), "weight").label)
      .SetText(Currency::ToCurrencyString(entry.grams, false));
  return bar;
}

}  // namespace

void BuildHallOfFame(Node& list, BottomMenuPage& page) {
  // Rows are 122 high and step by 126, which leaves gaps of 4: their tops are at 10, 136, 262 and
  // 388.
  float top = 10;
  for (const Entry& entry : kEntries) {
    BIND_NEXT(page, myContents, BuildRow(kit::Group(list, Place::TopBar(top, kRowHeight - 4, 8)), entry));
    top += kRowHeight;
  }
}

}  // namespace gorvik
