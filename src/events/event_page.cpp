/*
 * Works out from remote config which event game is live, and keeps the event page, its join button
 * and its notices in step with that. OnStart draws the page and starts EventTimer, which updates
 * the countdown every second and takes the page down at the end. ReturnNowEventState reads the
 * schedule afresh on each call, so games and shop can ask it before they act. running_ is the live
 * event or None and decides what is visible, whereas eventState keeps the last event shown, even
 * after its end.
 */
#include "events/event_page.h"

#include <array>

#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/format.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "events/christmas_event_shop.h"
#include "events/swipe_merge_game_manager.h"
#include "progression/event_daily_manager.h"
#include "services/database_manager.h"
#include "services/firebase_manager.h"
#include "services/time_watcher.h"
#include "shop/item_shop_manager.h"
#include "ui/guide_panel.h"
#include "ui/menu_support.h"
#include "ui/time_text.h"

namespace gorvik {
namespace {

constexpr int kLockedText = 310008;
constexpr int kTimeLeftText = 700122;
constexpr int kThemesNeeded = 3;

// Text that cannot be parsed as a date gives no value, which callers treat as nothing scheduled.
std::optional<DateTime> RemoteDate(const std::string& key) {
  return DateTime::TryParse(FirebaseManager::GetRemoteConfigStr(key));
}

// Puts the player at the start of an event: no currency, the starting tokens, and the event's pack
// for sale again. Raising seenLive keeps ReturnNowEventState from doing this a second time.
void BeginAfresh(EventState event) {
  const EventRules& rules = RulesOf(event);
  Player& record = Record();
  record.otherData.*rules.seenLive = true;
  record.*rules.currency = 0;
  record.*rules.tokens = Data().common.*rules.startingTokens;
  // A purchase list too short to hold the pack has nothing to reset.
  if (rules.packEntry < Count(record.otherData.buyCount)) record.otherData.buyCount[rules.packEntry] = 0;
  (Hub().*rules.drawTokens)();
  (Hub().*rules.drawCurrency)();
}

bool HasPlaysLeft(EventState event) {
  const EventRules& rules = RulesOf(event);
  const Player& record = Record();
  return record.*rules.tokens > 0 || record.otherData.*rules.gemPlays < kGemPlaysPerDay ||
         record.otherData.*rules.videoPlays < kVideoPlaysPerDay;
}

}  // namespace

double EventPage::Schedule::SecondsLeft() const {
  // Zero or negative once the end has been reached, which callers take as over.
  return end - TimeWatcher::inst->ReturnNow();
}

std::optional<EventPage::Schedule> EventPage::ReadSchedule() {
  // Outside live mode the keys become dev_event_date and dev_event_type, so a test schedule can
  // run apart from the live one.
  const std::string prefix = DatabaseManager::inst->liveMode ? "" : "dev_";
  const std::optional<DateTime> end = RemoteDate(prefix + "event_date");
  if (!end) return std::nullopt;
  return Schedule{EventOfKey(FirebaseManager::GetRemoteConfigStr(prefix + "event_type")), *end};
}

EventContentsBox& EventPage::BoxOf(EventState event) const {
  // The order must match IndexOf, and None has no box, so callers pass only game events.
  return *std::array{trash2048, trashSuika, snakeGame, bookGame}[IndexOf(event)];
}

void EventPage::Start() {
  joinBtn->onClick.SetListener([this] { OnPage(); });
  exitBtn->onClick.SetListener([this] { ExitPage(); });
  for (EventState event : kGameEvents) {
    EventContentsBox& box = BoxOf(event);
    box.openBtn->onClick.SetListener([this, event] {
      // Closes this page first, because ExitPage removes the top entry of the back stack and must
      // not hit one added by the game's page.
      ExitPage();
      EventGame::Of(event).OnPage();
    });
    box.guideBtn->onClick.SetListener([event] { EventGame::Of(event).guide->Open(); });
  }
  eventShop->openBtn->onClick.SetListener([] { Hub().swipeMergeGameManager->christmasEventShop->OnPage(0); });
  eventDaily->openBtn->onClick.SetListener([] { Hub().e_dailyManager->OpenPage(); });
}

void EventPage::OnStart() {
  UpdatePage();
  if (const std::optional<Schedule> schedule = ReadSchedule()) StartSequence(EventTimer(*schedule));
  // UpdatePage returns early when no end date can be read, so the notices are refreshed here as
  // well.
  NoticeCheck();
}

void EventPage::OnPage() {
  if (Count(Record().unlocked_Theme) < kThemesNeeded) return Hub().ErrorPopup(Tr(kLockedText));
  UpdatePage();
  popup->SetActive(true);
  PlayClick();
  Hub().SetUIBoolean([this] { ExitPage(); });
}

void EventPage::ExitPage() {
  NoticeCheck();
  popup->SetActive(false);
  PlayClick();
  Hub().PopBackStack();
}

bool EventPage::ReturnNowEventState(const std::string& key) {
  // Attendance has an end date under its own key and does not depend on the game schedule.
  if (key == kAttendanceKey) {
    const std::optional<DateTime> end = RemoteDate(key);
    return end && *end > TimeWatcher::inst->ReturnNow();
  }
  const EventState event = EventOfKey(key);
  const std::optional<Schedule> schedule = ReadSchedule();
  if (event == EventState::None || !schedule || schedule->event != event) return false;
  if (schedule->SecondsLeft() <= 0) return false;
  // The first caller to find the event live resets its balances, even if the event page has not
  // been drawn since.
  if (!(Record().otherData.*RulesOf(event).seenLive)) BeginAfresh(event);
  return true;
}

void EventPage::UpdatePage() {
  const std::optional<Schedule> schedule = ReadSchedule();
  // Without a readable end date the page stays as it was, attendance included.
  if (!schedule) return;
  running_ = schedule->SecondsLeft() > 0 ? schedule->event : EventState::None;
  const bool gameLive = running_ != EventState::None;
  if (gameLive) ShowGame(*schedule);
  for (EventState event : kGameEvents) BoxOf(event).SetActive(event == running_);
  eventShop->SetActive(gameLive);

  const bool attendanceLive = ReturnNowEventState(kAttendanceKey);
  ShowAttendance(attendanceLive);
  joinBtn->SetActive(gameLive || attendanceLive);
  NoticeCheck();
}

void EventPage::ShowGame(const Schedule& schedule) {
  eventState = schedule.event;
  const std::string key = RulesOf(eventState).key;
  // A key that differs from the stored one means another event ran last, so the balances start
  // anew; with the same key they carry over.
  if (Record().lastEventKey != key) BeginAfresh(eventState);
  Record().lastEventKey = key;
  ShowTimeLeft(schedule);
  Hub().itemShopManager->UpdateEvent01Page();
}

void EventPage::ShowAttendance(bool live) const {
  eventDaily->SetActive(live);
  Node& attendancePage = *Hub().e_dailyManager->dailyCheckPage;
  // When the attendance page is not open, the shade and the volume may belong to another page and
  // are left alone.
  if (live || !attendancePage.activeSelf()) return;
  attendancePage.SetActive(false);
  Menu().grayback->SetActive(false);
  Hub().SetVolume(false);
}

void EventPage::ShowTimeLeft(const Schedule& schedule) const {
  const std::string text = Tr(kTimeLeftText) + " : " + HoursMinutesSeconds(schedule.SecondsLeft());
  eventShop->timer->SetText(text);
  BoxOf(schedule.event).timer->SetText(text);
}

// Takes the schedule by value, because the sequence outlives the caller's local variable. It
// follows that copy, so a later change of the end date in remote config does not move this
// countdown.
Sequence EventPage::EventTimer(Schedule schedule) {
  while (schedule.event != EventState::None) {
    co_await Wait(1);
    if (schedule.SecondsLeft() > 0) {
      // A schedule without a known event never enters the loop, so BoxOf is not asked for None.
      ShowTimeLeft(schedule);
    } else if (running_ == schedule.event) {
      // Lowered so that the closing runs once; the loop goes on ticking, but later rounds find
      // running_ different from the schedule's event.
      running_ = EventState::None;
      popup->SetActive(false);
      Hub().itemShopManager->UpdatePage();
      UpdatePage();
    }
  }
}

void EventPage::NoticeCheck() {
  const bool open = Count(Record().unlocked_Theme) >= kThemesNeeded;
  joinLock.Show(!open, WorldNeeded(kThemesNeeded));
  // A dot on a page that will not open yet only sends the player to the notice that it is locked.
  const bool lit = open && running_ != EventState::None && HasPlaysLeft(running_);
  notice_Main->SetActive(lit);
  for (EventState event : kGameEvents) BoxOf(event).notice->SetActive(lit && event == running_);
}

}  // namespace gorvik
