/*
 * Builds two calendars of daily rewards, one of nine days and one of six, from the same code. A
 * CalendarLook holds what differs between them, and the height of the popup follows from its
 * number of days. BuildCalendar adds the banner, the hidden receipt, the days and the footer in
 * that order, and later parts lie over earlier ones. Each calendar is tied to its own manager,
 * which is stored in the hub first and passed on as an AttendanceManager.
 */
#include "progression/daily_manager.h"
#include "progression/event_daily_manager.h"
#include "scenes/daily/daily_pieces.h"
#include "scenes/kit/kit.h"
#include "ui/clips.h"
#include "ui/sound_players.h"

namespace gorvik {
namespace {

using kit::Finish;
using kit::Tone;

constexpr int kAttendanceTitleText = 1070010;
constexpr int kAttendanceSloganText = 1070011;
constexpr int kHolidayTitleText = 1070012;
constexpr int kHolidaySloganText = 1070013;
constexpr int kTapTodayText = 1070014;
constexpr int kOnceMoreText = 1070015;
constexpr int kReceivedText = 1070016;

// Partly transparent, so that the prize still shows through on a day that is taken.
constexpr Color kTakenTint = Color::Hex(0xc9f2bd).WithAlpha(0.62f);

constexpr int kColumns = 3;
constexpr Vec2 kDaySize{188, 196};
constexpr float kGap = 14;
constexpr float kBannerHeight = 150;
constexpr float kFooterHeight = 100;
// The popup's own margins, above and below its body.
constexpr float kFrameHeight = 106;

// The days must fill whole rows, so their number has to be a multiple of kColumns.
struct CalendarLook {
  int days;
  int titleText;
  int sloganText;
  const char* emblem;
  Tone tone;
};

// The heaps grow row by row, and the last day has the chest.
std::string PrizePicture(int day, int days) {
  // Days count from 0. Of nine days, 0 to 2 show heap 1, 3 to 5 heap 2, 6 and 7 heap 3, and day 8
  // the chest. Of six, the chest is day 5. More rows need more heap pictures.
  return day == days - 1 ? "gem_chest" : Format("gem_heap_{0}", day / kColumns + 1);
}

// Stacks the states of a day in one tile: the card, the shine, the prize with its texts, the
// button, the cover, the check and the dot. The order matters, since the shine must stay behind
// the prize and the check in front of it.
DailyRewardButton& BuildDay(Node& grid, const std::string& prize, Tone tone) {
  Node& tile = kit::Group(grid, Place::Sized(kDaySize.x, kDaySize.y));
  auto& day = tile.Add<DailyRewardButton>();
  kit::Card(tile, Place::Fill());
  Node& shine = BIND(day, activeShine, kit::Group(tile));
  // Reaches 6 beyond the tile on each side, so that a yellow rim pulses around the gold plate.
  kit::Pulse(kit::Rounded(shine, Place::Fill(-6), kit::kYellow, 28).node(), 0.03f);
  kit::Plate(shine, Place::Fill(), Finish::Raised, Tone::Gold, 22);
  kit::Rays(shine, Place::Sized(180, 180), kit::kWhite);

  BIND(day, icon, kit::Icon(tile, Place::Center(0, 0, 112, 112), prize));
  BIND(day, dayCount, kit::Badge(tile, Place::TopBar(9, 38, 20), "", tone));
  BIND(day, rewardCount, kit::Label(tile, Place::BottomBar(10, 44, 8), "", kit::kBold.Sized(33)));
  BIND(day, myBtn, kit::Group(tile).Add<Button>());
  BIND(day, unable, kit::RoundCover(tile, Place::Fill(), 22, 0.03f));
  Node& checker = BIND(day, checker, kit::Group(tile));
  // Kept inside the outline, so that the card's edge stays clear of the tint.
  kit::Rounded(checker, Place::Fill(kit::kOutlineWidth), kTakenTint, 18);
  kit::PopIn(kit::Icon(checker, Place::Sized(96, 96), "check").node());
  BIND(day, notice, kit::Dot(tile));
  return day;
}

void BuildBanner(Node& body, const CalendarLook& look) {
  Node& banner = kit::Plate(body, Place::TopBar(0, kBannerHeight), Finish::Flat, look.tone, 26).node();
  kit::Icon(banner, Place::Left(0, 0, 190, 142), "glow");
  kit::Bob(kit::Icon(banner, Place::Left(24, 2, 142, 142), look.emblem).node(), {0, 4});
  kit::Label(banner, Place::Fill(184, 12, 20, 12), Tr(look.sloganText), kit::kBold.Wrapped());
}

// The hint, the button for one more reward and its cover all take the same place, so they are
// meant to be shown one at a time.
void BuildFooter(AttendanceManager& calendar, Node& body) {
  Node& footer = kit::Group(body, Place::Bottom(0, 0, 460, kFooterHeight));
  BIND(calendar, hint, kit::Label(footer, Place::Fill(), Tr(kTapTodayText), kit::kNote.Sized(26).Wrapped()));
  BIND(calendar, oneMoreRewardButton,
       kit::PriceButton(footer, Place::Fill(), "video", Tr(kOnceMoreText), Tone::Blue).button);
  Node& cover =
      BIND(calendar, unableGetPopup, kit::PriceCover(footer, Place::Fill(), "", Tr(kOnceMoreText)).root);
  BIND(calendar, unableGetCheck, kit::Icon(cover, Place::Left(20, 3, 60, 60), "check"));
  BIND(calendar, notice, kit::Dot(footer));
  // The button for once more shows its own video sign, so its dot is a plain one.
  BIND(calendar, adNotice, kit::Dot(footer));
}

// It lies over the banner, where it hides no day.
Node& BuildReceipt(Node& body) {
  Node& receipt = kit::Plate(body, Place::TopBar(0, kBannerHeight), Finish::Flat, Tone::Night, 26).node();
  kit::Rays(receipt, Place::Left(22, 0, 144, 144));
  kit::Icon(receipt, Place::Left(46, 0, 96, 96), "gem");
  kit::Label(receipt, Place::Fill(184, 12, 20, 12), Tr(kReceivedText),
             kit::kBold.Sized(34).Colored(kit::kYellow).Wrapped());
  kit::Confetti(receipt, Place::Sized(0, 0));
  // PopIn is set up before the node is hidden, and the receipt stays out of sight until the
  // manager shows it.
  return kit::Hidden(kit::PopIn(receipt));
}

void BuildCalendar(AttendanceManager& calendar, Node& layer, const CalendarLook& look) {
  // Whole-number division: a last row that isn't full would get no height.
  const int rows = look.days / kColumns;
  // One gap fewer than rows. Nine days give 3 * 210 - 14 = 616, and six give 2 * 210 - 14 = 406.
  const float gridHeight = static_cast<float>(rows) * (kDaySize.y + kGap) - kGap;
  // Nine days make 106 + 150 + 616 + 100 + 42 = 1014, six make 804. The three gaps are split
  // evenly, 21 above the grid and 21 below it.
  const float height = kFrameHeight + kBannerHeight + gridHeight + kFooterHeight + 3 * kGap;
  const kit::PopupView page = kit::Popup(layer, Tr(look.titleText), {650, height}, look.tone);
  BIND(calendar, dailyCheckPage, page.root).Add<EnableSoundPopup>(clip::kPopup);
  page.close->HeldBy(calendar, "closeBtn");
  page.close->onClick.AddListener([&calendar] { calendar.ExitPage(); });

  BuildBanner(page.body, look);
  // Before the days, which its confetti then falls behind.
  BIND(calendar, getPopup, BuildReceipt(page.body));
  Node& grid =
      kit::Grid(page.body, Place::TopBar(kBannerHeight + 1.5f * kGap, gridHeight), kColumns, kGap).node();
  // Days are bound in order, so a button's index in the calendar is its day counted from 0.
  for (int day = 0; day < look.days; ++day) {
    BIND_NEXT(calendar, rewardButtons, BuildDay(grid, PrizePicture(day, look.days), look.tone));
  }
  BuildFooter(calendar, page.body);
}

}  // namespace

void BuildAttendances(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.dailyManager = &AddManager<DailyManager>(scene);
  BuildCalendar(*hub.dailyManager, scene.popups,
                {9, kAttendanceTitleText, kAttendanceSloganText, "menu_attendance", Tone::Blue});
  hub.e_dailyManager = &AddManager<EventDailyManager>(scene);
  BuildCalendar(*hub.e_dailyManager, scene.popups,
                {6, kHolidayTitleText, kHolidaySloganText, "attendance_holiday", Tone::Red});
}

}  // namespace gorvik
