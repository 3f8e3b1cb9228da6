/*
 * Brings the main scene up and keeps its frame loop. OnCreate publishes the shared instance and
 * reads the developer switches, and OnStart launches a coroutine that starts the managers in a
 * fixed order, with short waits between them, and ends in the autosave. Update answers the back
 * key and refreshes the notice about failing saves from the first frame on, but leaves the
 * scheduled actions queued until isStartComplete is set. The theme helpers at the end read the
 * player's record, so they act on whatever bin and theme it names at that moment.
 */
#include "core/game_manager.h"

#include "core/bubble_event.h"
#include "core/object_drop_controller.h"
#include "core/trash_can_changer.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "events/book_stack_game_manager.h"
#include "events/christmas_event_shop.h"
#include "events/event_page.h"
#include "events/metal_collect_manager.h"
#include "events/swipe_merge_game_manager.h"
#include "platform/platform.h"
#include "progression/buff_manager.h"
#include "progression/collect_recharger.h"
#include "progression/daily_manager.h"
#include "progression/daily_quest_manager.h"
#include "progression/event_daily_manager.h"
#include "progression/level_up_reward.h"
#include "progression/mission_manager.h"
#include "progression/offline_reward_manager.h"
#include "progression/theme_manager.h"
#include "research/cluster_bonus_infinite_scroll.h"
#include "research/encyclopedia_manager.h"
#include "services/local_notification_manager.h"
#include "services/option_manager.h"
#include "shop/item_shop_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/bottom_menu_manager.h"
#include "ui/clips.h"
#include "ui/sound_players.h"

namespace gorvik {
namespace {

// The set-up is spread out so that the loading screen keeps moving.
Wait NextStep() {
  return Wait(0.1);
}

}  // namespace

GameManager::~GameManager() {
  // Another manager may already have put itself here, and its pointer must survive the end of this
  // one.
  if (instance == this) instance = nullptr;
}

void GameManager::OnCreate() {
  instance = this;
  const Settings& settings = Platform::current().settings;
  TESTMODE = settings.Flag("TESTMODE");
  buildingTESTMODE = settings.Flag("buildingTESTMODE");
  clusterAllOpenMode = settings.Flag("clusterAllOpenMode");
  Engine& engine = Engine::current();
  // The engine holds these listeners, not this component, so both callbacks go through Guard.
  engine.onSceneEnding.AddListener(Guard([this] { CreditRewardsInFlight(); }));
  engine.onQuit.AddListener(Guard([this] { SaveBeforeQuit(); }));
}

void GameManager::Start() {
  BGMManager::instance->PlaySoundEffect(clip::kFirstStageMusic, true);
}

void GameManager::Update() {
  if (Input::current().KeyDown(Key::Back)) OnBackKey();
  ShowWhySavesFail();
  if (!isStartComplete || shedule_.empty()) return;
  // The action leaves the queue before it runs, so it may call AddSchedule itself; what it adds
  // waits for a later frame.
  const Action next = std::move(shedule_.front());
  shedule_.pop_front();
  next();
}

void GameManager::OnStart() {
  // This has to come before the sequence, because with TESTMODE the sequence calls StartTutorial,
  // which starts the drop again.
  objectDrop->DropStop();
  StartSequence(SetUpMenus());
}

Sequence GameManager::SetUpMenus() {
  if (TESTMODE) StartTutorial();
  GameOpenSetting();
  co_await NextStep();
  buffManager->OnStart();
  DrawAllCounters();
  bookGameManager->SetStartButton();
  co_await NextStep();
  ShopSetter();
  co_await NextStep();
  encyclopediaManager->PageNoticeCheck();
  bottomMenuManager->OnStart();
  co_await NextStep();
  dailyManager->OnStart();
  e_dailyManager->OnStart();
  co_await NextStep();
  optionManager->SetPage();
  co_await NextStep();
  localNotificationManager->OnStart();
  SetAutoBtns();
  co_await NextStep();
  missionManager->SetComment(Record().nowMission);
  clusterBonusInfiniteScroll->Init();
  onInfoBtn->onClick.SetListener([this] { OpenInfoPage(); });
  SetWeightText(0);
  co_await Wait(0.6);
  co_await SetUpTimedFeatures();
  // The waits before this point add up to about 1.9 seconds, so the first autosave cycle begins
  // some 12 seconds after OnStart at the earliest.
  co_await Wait(10);
  co_await Autosave();
}

Sequence GameManager::SetUpTimedFeatures() {
  tongRecharger->OnStart();
  co_await NextStep();
  objectDrop->SetDropTable();
  co_await NextStep();
  FixUpTheme();
  dailyQuestManager->SetPage();
  co_await NextStep();
  // Checked again because the bin in use may have changed during the wait; when bin and theme
  // still agree this does nothing.
  FixUpTheme();
  offlineRewardManager->OnStart();
  co_await NextStep();
  metalCollectManager->SetGame();
  co_await Wait(0.2);
  // Set before the last three managers start, so they already see the load as complete.
  loadCompleate = true;
  eventPage->OnStart();
  levelUpReward->OnStart();
  bubbleEvent->OnStart();
}

void GameManager::GameOpenSetting() {
  themeManager->SizeCheckerSet();
  trashCanChanger->SetTrashCan();
  themeManager->ThemeChanger(Record().nowUsedTheme, Record().nowUsedBin, true);
}

void GameManager::ShopSetter() {
  itemShopManager->OnStart();
  itemShopManager->Closer();
  swipeMergeGameManager->christmasEventShop->SetPage();
}

// The bin decides and the theme follows. After a switch the drop table is set again, since it was
// set while the old theme was in use.
bool GameManager::FixUpTheme() {
  const int theme = TrashCanChanger::ReturnMyThemeID(Record().nowUsedBin);
  if (theme == Record().nowUsedTheme) return false;
  themeManager->ThemeChanger(theme, Record().nowUsedBin, false);
  objectDrop->SetDropTable();
  return true;
}

void GameManager::StartTutorial() {
  objectDrop->DropStart();
  bottomMenuManager->guardianParent->SetActive(false);
  onTutorial = true;
  tutorialManager->OnStart();
}

void GameManager::CompleateStartCutScene() {
  Record().otherData.cutSceneCompleate = 1;
  // Saved right here instead of being left to the next autosave.
  Data().SaveData();
}

// Reads the theme from the record, so call it after nowUsedTheme has changed.
void GameManager::SetGroundColor() {
  ground->color = NearestRow(groundColors, Data().theme.ReturnIndex(Record().nowUsedTheme));
}

}  // namespace gorvik
