/*
 * Defines the gallery pages for missions, quests, attendance, the newspaper and the stories that
 * end the themes. Most entries lead to a single page, while Story gives a tour that takes a
 * picture after each turn. The helpers build on one another: ClaimFifthDay opens the attendance
 * first, and RepeatFifthDay sets its flags before it claims.
 */
#include <algorithm>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "dev/gallery/gallery.h"
#include "progression/daily_quest_manager.h"
#include "progression/event_daily_manager.h"
#include "progression/mission_manager.h"
#include "progression/news_page.h"

namespace gorvik {
namespace {

void OpenQuests(Driver& game) {
  DailyQuestManager& quests = *Hub().dailyQuestManager;
  // Progress is handed to the quests directly, without playing for it, and before the page opens
  // so that it shows from the start.
  for (const char* key : {"101", "201"}) quests.CheckQuest(key, 100);
  quests.CheckQuest("102", 12);
  game.Tap("DailyQuestManager.openBtn");
}

void ShowClaimedQuest(Driver& game) {
  OpenQuests(game);
  game.TapWhenReady("items[0].getRewardBtn");
  // The title only serves to find the list; scrolling ends once closeMission is visible.
  game.ScrollUntil("items[0].title", [&] { return game.IsVisible("closeMission"); });
}

// Four days are marked as taken, at indices 0 to 3, so the fifth at index 4 is next, the one
// ClaimFifthDay taps.
void AttendFourDays(Player& record) {
  record.otherData.dailyCount = 4;
  std::fill_n(record.otherData.dailyRewardCheck.begin(), 4, 1);
}

void OpenAttendance(Driver& game) {
  game.Tap("BurgerMenu.myBtn");
  game.TapWhenReady("BurgerMenu.dailyBtn");
}

void ClaimFifthDay(Driver& game) {
  OpenAttendance(game);
  game.TapWhenReady("rewardButtons[4].myBtn");
}

void RepeatFifthDay(Driver& game) {
  Record().otherData.playerNoAds = 1;
  Record().noAdsCheck = true;
  ClaimFifthDay(game);
  game.Tap("oneMoreRewardButton");
}

void OpenNewspaper(Driver&) {
  const Themes::Theme& theme = Data().theme.listthemeRow.at(3);
  // The sequence gets the number after the theme's last bin: if that is 2012, it gets 2013.
  Hub().newsPage->NewsPageSequence(theme, theme.using_bin.back() + 1);
}

void ReadTwoEntries(Driver& game) {
  OpenNewspaper(game);
  game.Tap("NewsPage.touchPanel");
  // The second tap has to wait until the first has turned the page.
  game.Wait(1.1);
  game.Tap("NewsPage.touchPanel");
}

// Every entry of the story that ends a theme, page by page.
GalleryPage Story(int order) {
  // Order is captured by value, because the tour runs long after Story has returned. It counts
  // from 1 and the rows from 0, so Story(1) reads row 0, and at() throws for a theme that is not
  // there.
  const auto read = [order](Driver& game, const std::function<void(const std::string&)>& take) {
    constexpr double kTurnSeconds = 1.1;
    const Themes::Theme& theme = Data().theme.listthemeRow.at(order - 1);
    Hub().newsPage->NewsPageSequence(theme, theme.using_bin.back() + 1);
    for (std::size_t entry = 1; entry <= theme.ending_news.size(); ++entry) {
      // The first entry is there as soon as the page opens, so three entries need two taps and
      // give pictures 1, 2 and 3.
      if (entry > 1) game.Tap("NewsPage.touchPanel");
      game.Wait(kTurnSeconds);
      take(std::to_string(entry));
    }
  };
  return {.name = "story-" + std::to_string(order), .tour = read};
}

const GalleryPages kPages{
    Story(1),
    Story(2),
    Story(3),
    Story(4),
    Story(5),
    Story(6),
    Story(7),
    Story(8),
    Story(9),
    Story(10),
    Story(11),
    {.name = "daily-mission-open", .reach = [](Driver&) {}},
    {.name = "daily-mission-complete", .reach = [](Driver&) { Hub().missionManager->QuestClear(); }},
    {.name = "daily-offline-income", .reach = [](Driver& game) { game.Away(5000); }},
    {.name = "daily-quests", .reach = OpenQuests},
    {.name = "daily-quests-claimed", .reach = ShowClaimedQuest},
    Paying("daily-quests-paying", OpenQuests, "items[0].getRewardBtn"),
    {.name = "daily-attendance", .prepare = AttendFourDays, .reach = OpenAttendance},
    Paying("daily-attendance-claimed", OpenAttendance, "rewardButtons[4].myBtn", AttendFourDays),
    {.name = "daily-attendance-repeated", .prepare = AttendFourDays, .reach = RepeatFifthDay, .settle = 3.2},
    {.name = "daily-holiday", .reach = [](Driver&) { Hub().e_dailyManager->OpenPage(); }},
    {.name = "daily-newspaper", .reach = OpenNewspaper, .settle = 1},
    {.name = "daily-newspaper-line", .reach = ReadTwoEntries, .settle = 0.4},
};

}  // namespace
}  // namespace gorvik
