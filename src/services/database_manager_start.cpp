/*
 * Takes the main scene from its first second to the title page, as one sequence that can end early
 * in a popup. It waits for the handshake, hands its contents to the clock, the balance data and
 * the ads, and then may offer a saved copy or a tutorial skip. After that it starts the hub,
 * builds the stage behind the loading cover and shows the title. What it leaves in tutorialSkip_
 * and handshakeResult is read again when the player taps that page.
 */
#include "core/game_manager.h"
#include "core/object_drop_controller.h"
#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "data/text.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/rig.h"
#include "engine/ui.h"
#include "platform/platform.h"
#include "platform/services.h"
#include "progression/mission_manager.h"
#include "progression/offline_reward_manager.h"
#include "progression/skill_manager.h"
#include "progression/theme_manager.h"
#include "services/ad_manager.h"
#include "services/database_manager.h"
#include "services/leader_board_manager.h"
#include "services/option_manager.h"
#include "services/player_initialize_manager.h"
#include "services/restore_data_popup.h"
#include "services/time_watcher.h"
#include "ui/bottom_menu_manager.h"
#include "ui/cheat_closer.h"

namespace gorvik {
namespace {

constexpr int kNoConnectionText = 900026;

// Counted in polls of kPollSeconds: 150 polls of 0.1 s make about 15 seconds, and 600 make about a
// minute.
constexpr int kPollsBeforeResend = 150;
constexpr int kPollsBeforeGivingUp = 600;
constexpr float kGaugeSeconds = 0.7f;
constexpr double kStageSettleSeconds = 0.3;
constexpr int kConsentChecks = 10;

constexpr int kTutorialMissions = 13;
constexpr int kDefaultGuardian = 5101;

// The consent service may take a while to learn where the player is.
Sequence HideNeedlessPrivacyOptions() {
  // Asks ten times, a second apart, so an answer that arrives late still closes the option.
  for (int check = 0; check < kConsentChecks; ++check) {
    if (Platform::current().services.consent.PrivacyOptionsRequirement() == PrivacyOptions::NotRequired) {
      Hub().optionManager->CloseGDPR();
    }
    co_await Wait(1);
  }
}

}  // namespace

void DatabaseManager::Start() {
  closer->Set(liveMode);
  After(1, [this] { StartSequence(NextSequence()); });
}

// Each co_return before OnStart leaves the hub unstarted and gameStarted false, with only a popup
// on screen.
Sequence DatabaseManager::NextSequence() {
  if (!Platform::current().device.internetReachable) co_return ShowQuitPopup();
  co_await AwaitHandshake();
  // Runs before the result is checked, so the clock, balance data and ads are started after a
  // refused or missing handshake too.
  ApplyHandshake();
  if (!handshakeResult.Succeeded()) co_return ShowQuitPopup();
  if (handshakeResult.is_update == 1 && liveMode) co_return ShowStorePopup();

  // At most one of the two offers is made. A damaged copy makes PlayerDataLoad return false, and
  // the tutorial skip can then still be offered.
  const bool offeredCopy = handshakeResult.is_userdata == 1 && PlayerDataLoad();
  if (!offeredCopy && Record().otherData.tutorialCompleate == 0 && handshakeResult.is_newUser == 0) {
    OfferTutorialSkip();
  }
  Hub().OnStart();
  gameStarted = true;
  tween::Fill(*loadingGauge, 1, kGaugeSeconds);
  co_await Wait(kGaugeSeconds);

  co_await PrepareStage();
  ShowTitlePage();
  co_await Wait(1);
  ReportProgress();
  co_await Wait(1);
  co_await HideNeedlessPrivacyOptions();
}

// Both requests write to the same handshakeResult, so a late reply to the first one also ends the
// wait. With no reply at all, the result is still kNoReply when the loop gives up, and the caller
// has to check it.
Sequence DatabaseManager::AwaitHandshake() {
  PostDataBaseHandshake();
  for (int polls = 0; polls < kPollsBeforeGivingUp && handshakeResult.result == Result::kNoReply; ++polls) {
    if (polls == kPollsBeforeResend) PostDataBaseHandshake();
    co_await Wait(kPollSeconds);
  }
}

void DatabaseManager::ApplyHandshake() {
  TimeWatcher::inst->OnStart(handshakeResult.servertime);
  Data().UpdateDataBalancer(handshakeResult.Succeeded(), handshakeResult);
  AdManager::inst->OnStart();
  Platform& platform = Platform::current();
  platform.services.attribution.TrackEvent(platform.settings.Text("attribution.startUp"),
                                           {{"id", player->ReturnPlayerID()}});
}

// Returns true only if the copy was handed to the popup. The copy must parse, and its theme and
// bin must be known to the local tables, since the stage is built from those two ids. The text is
// written to LoadData.json before these checks, so a rejected copy is on file as well.
bool DatabaseManager::PlayerDataLoad() {
  Platform::current().files.Write("LoadData.json", handshakeResult.data);
  std::optional<Player> copy = PlayerFromJson(handshakeResult.data);
  if (!copy || !Data().theme.ReturnToID(copy->nowUsedTheme) || !Data().bin.ReturnToId(copy->nowUsedBin)) {
    LogWarning("the server's saved game is damaged and is not offered");
    return false;
  }
  copy->otherData.DailyQuestData.clear();
  restoreDataPopup->SetData(*std::move(copy));
  return true;
}

// Only sets up the page; the start-up goes on without waiting for the player's choice.
void DatabaseManager::OfferTutorialSkip() {
  tutorialSkipCancelBtn->onClick.SetListener([this] { tutorialSkipPage->SetActive(false); });
  tutorialSkipOkayBtn->onClick.SetListener([this] { SkipTutorial(); });
  tutorialSkipPage->SetActive(true);
}

// Writes the record as if the 13 tutorial missions were done: missionClearCount becomes 13 and
// nowMission 14. With tutorialCompleate at 1, StartPlay would enter neither of its tutorial
// branches, so tutorialSkip_ tells it to clear the intro items and start the normal drop.
void DatabaseManager::SkipTutorial() {
  GameManager& game = Hub();
  Player& record = Record();
  tutorialSkip_ = true;
  game.onTutorial = false;
  record.nowMission = kTutorialMissions + 1;
  record.missionClearCount = kTutorialMissions;
  record.otherData.compleateStartCutScene = 1;
  record.otherData.cutSceneCompleate = 1;
  record.otherData.tutorialCompleate = 1;
  game.missionManager->SetComment(record.nowMission);
  tutorialSkipPage->SetActive(false);
  // While the offline reward popup is open, isStartComplete is left alone here.
  if (!game.offlineRewardManager->rewardPoup->activeSelf()) game.isStartComplete = true;
}

Sequence DatabaseManager::PrepareStage() {
  GameManager& game = Hub();
  const Themes& themes = Data().theme;
  PoolManager::inst->PoolStageObject(themes.ReturnIndex(themes.ReturnIdToBinID(Record().nowUsedBin)));
  // The menu is kept invisible behind the title page until StartPlay sets its alpha back to 1.
  game.bottomMenuManager->canvas->alpha = 0;

  // Without a stage object there is nothing to wait for; otherwise the loop polls until the stage
  // has its first child.
  const ThemeObject* stage =
      game.themeManager->ReturnThemeObject(ParseInt(themes.ReturnImageName(Record().nowUsedTheme)));
  while (stage && stage->node().childCount() == 0) co_await Wait(kPollSeconds);
  co_await Wait(kStageSettleSeconds);
}

void DatabaseManager::ShowTitlePage() {
  GameManager& game = Hub();
  loading->SetActive(false);
  mainPage->SetActive(true);
  splash->SetActive(false);
  game.skillManager->OnStart();

  // A player who has not seen the cut scene gets a random intro drop in place of the normal one,
  // and it is cleared before play begins.
  const bool sawCutScene = Record().otherData.cutSceneCompleate != 0;
  if (sawCutScene) {
    game.objectDrop->DropStart();
  } else {
    game.objectDrop->DropStop();
    game.objectDrop->RandomDropSetting();
  }
  const int equipped = Record().nowUsedGuardian;
  // Only ids above 5101 name a skin: 5102 gives "5102", while 5101 or less gives "default".
  guardian->SetSkin(sawCutScene && equipped > kDefaultGuardian ? ToText(equipped) : "default");
  guardian->Play("idle1");
}

void DatabaseManager::ReportProgress() {
  Player& record = Record();
  LeaderBoardManager::SetLeaderBoard(static_cast<int>(record.unlocked_Bin.size()));
  for (const int theme : record.unlocked_Theme) {
    // Achievements count from one, so the theme at index 0 is reported as 1.
    LeaderBoardManager::SetAchievementsTheme(Data().theme.ReturnIndex(theme) + 1);
  }
  // The exchange returns the old flag and sets it, so the checks below run once per record. They
  // begin at the third unlocked theme: with four unlocked, entries 2 and 3 are checked, and with
  // two, none.
  if (std::exchange(record.adjustCheck1, true)) return;
  for (size_t entry = 2; entry < record.unlocked_Theme.size(); ++entry) {
    Hub().ThemeClearCheck(record.unlocked_Theme[entry]);
  }
}

// Serves a missing connection and an unsuccessful handshake alike, both during start-up and after
// the title page is tapped.
void DatabaseManager::ShowQuitPopup() {
  loading->SetActive(false);
  popupText->SetText(Tr(kNoConnectionText));
  closeBtn->onClick.SetListener([] { Engine::current().RequestQuit(); });
  closePopup->SetActive(true);
}

void DatabaseManager::ShowStorePopup() {
  loading->SetActive(false);
  storePopup->SetActive(true);
}

}  // namespace gorvik
