/*
 * Prepares the bottom menu and keeps its pages, texts and notices in step with the player's
 * record. OnStart binds the buttons at once and leaves the heavy building to SetUp, which spreads
 * it over later moments. A list page is built by its first SetPage, and isLoad then lets the
 * refreshes include it. UpdateContent repaints the common parts, while UpdateAllContent also
 * redraws the built lists and is skipped under the battery saver.
 */
#include "ui/bottom_menu_manager.h"

#include <algorithm>

#include "core/trash_can.h"
#include "core/trash_object_selling_manager.h"
#include "data/currency.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "progression/daily_quest_manager.h"
#include "research/building_game_manager.h"
#include "research/encyclopedia_manager.h"
#include "research/sell_price_infinite_scroll.h"
#include "services/reward_video_manager.h"
#include "shop/gatcha_manager.h"
#include "ui/bottom_menu_page.h"
#include "ui/challenge_button.h"
#include "ui/infinite_scroll.h"
#include "ui/info_manager.h"
#include "ui/large_count_touch.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr int kCapacityText = 159002;
constexpr double kHubSetUpSeconds = 1.2;
constexpr double kSetUpStepSeconds = 0.1;

// Gives row positions, not ids, sorted by `order`; rows without a positive order are left out.
// Orders 2, 0 and 1 give positions 2 and 0.
std::vector<int> ListedArtifacts() {
  const std::vector<Artifacts::Artifact>& rows = Data().artifact.listartifactRow;
  std::vector<int> listed;
  for (int index = 0; index < Count(rows); ++index) {
    if (rows[index].order > 0) listed.push_back(index);
  }
  // Stable, so rows with equal order keep their places from the table.
  std::ranges::stable_sort(listed, {}, [&rows](int index) { return rows[index].order; });
  return listed;
}

}  // namespace

void BottomMenuManager::OnStart() {
  artifactOrder = ListedArtifacts();
  // Taken from the current layout, so this has to run while the skill bar is at its lower
  // position.
  baseBottomSkillUiPos = bottomSkillUI->anchoredPosition().y;
  upperBottomSkillUiPos = baseBottomSkillUiPos + skillBarLift;
  nowSelectTheme = railPage = Record().nowUsedTheme;
  SwipeThemeButtonSet();
  SwipeCanButtonSet();
  BindTabs();
  BindTechPage();
  BindThemeArrows();
  BindOtherButtons();
  StartSequence(SetUp());
}

// The heavy parts take a step each, after the hub has set up the features that they show.
Sequence BottomMenuManager::SetUp() {
  co_await Wait(kHubSetUpSeconds);
  Hub().buildingGameManager->SetPage();
  co_await Wait(kSetUpStepSeconds);
  UpdateAllContent(false);
  co_await Wait(kSetUpStepSeconds);
  sellPriceInfiniteScroll->Init();
}

void BottomMenuManager::BindOtherButtons() {
  Hub().popupSellingButton->onClick.SetListener([] {
    Hub().sellingManager->SellingTrashBin();
    PlayClick();
  });
  gachaBtn->onClick.SetListener([] {
    // Checked first, so a refused tap neither opens the page nor changes the volume.
    if (RefusedByTutorial()) return;
    Hub().gachaManager->OnPage();
    PlayClick();
    Hub().SetVolume(true);
  });
  challengeBtn->myBtn->onClick.SetListener([this] { OnChallengeTapped(); });
}

// A slot may hold no page, and a page that has not been opened has no rows yet; both count as not
// built.
bool BottomMenuManager::IsBuilt(int page) const {
  return bottomMenuPages[page] != nullptr && bottomMenuPages[page]->isLoad;
}

// Builds a list once. Empty slots, pages without a list and pages already built are passed over,
// so it can be called at every opening.
void BottomMenuManager::SetPage(int num) {
  BottomMenuPage* page = bottomMenuPages.at(num);
  if (page == nullptr || page->infiniteScroll == nullptr || page->isLoad) return;
  SetGuardian();
  page->infiniteScroll->Init();
  // From here on RefreshList and UpdateAllContent redraw this page too.
  page->isLoad = true;
}

void BottomMenuManager::RefreshList(int page) {
  if (IsBuilt(page)) bottomMenuPages[page]->infiniteScroll->ForcedSetForUI();
}

// The page must exist and have a list, since neither is checked here; IsBuilt can be asked first.
ContentsBar* BottomMenuManager::ReturnRow(int page, int row) const {
  return bottomMenuPages[page]->infiniteScroll->ReturnContentsBarRow(row);
}

// Each bar is given its position in the list as its number, counted from 0.
void BottomMenuManager::UpdateRanking() {
  const std::vector<ContentsBar*>& rows = bottomMenuPages[kRankingPage]->myContents;
  for (int num = 0; num < Count(rows); ++num) rows[num]->UpdateBar(num);
}

void BottomMenuManager::WeightCheck() {
  if (info->activeSelf()) UpdateRanking();
  SetSellPriceItemWeight();
}

// An automatic sale can reach a record while the list of records is open.
void BottomMenuManager::SetSellPriceItemWeight() {
  if (sellPriceInfiniteScroll->scroll->activeInHierarchy()) sellPriceInfiniteScroll->Redraw();
  // Set even when the list is closed, as a new record has to be announced then as well.
  SetSellPriceNotice();
}

// A late capacity is long: on a line of its own under the caption it needs not shrink.
void BottomMenuManager::SetVehicleHeadText() {
  vehicleHeadText->SetText(Tr(kCapacityText) + "\n" +
                           Currency::ConvertToWeight(Record().ReturnMaximumSellingWeight()));
}

void BottomMenuManager::SetPressIcon() {
  // The icon and its shadow are the same picture, so both have to change together.
  for (Image* image : {skillPressIcon, skillPressIconShadow}) {
    DataManager::LoadSpriteAsync(ToText(Record().nowUsedFootId), *image);
  }
}

void BottomMenuManager::UpdateContent() {
  SetPressIcon();
  SetVehicleHeadText();
  SetReturnNowTabButton();
  Hub().encyclopediaManager->UpdateAllPage();
  Hub().dailyQuestManager->UpdateAllQuest();
  SetSellPriceNotice();
  SetChallengeBtn();
}

void BottomMenuManager::UpdateAllContent(bool isFever) {
  GameManager& hub = Hub();
  // Repainting under the saver would be wasted. Unlocking clears the flag and then calls this
  // method, which makes up for what was skipped.
  if (hub.onBatterySaveMode) return;
  info->SetStatus();
  SetSellPriceItemWeight();
  // Passing the current page back redraws it without moving the player to another one.
  hub.buildingGameManager->SetPage(hub.buildingGameManager->nowPage);
  if (hub.gachaManager->isLoad) hub.gachaManager->UpdateAllButtons();
  // Calls made for a fever leave the guardian as it is.
  if (!isFever) SetGuardian();
  Data().SetPlayerStatus();
  SetVehicleHeadText();
  SetPressIcon();
  SetReturnNowTabButton();
  for (int num = 0; num < kPageCount; ++num) {
    // Unbuilt pages have nothing to redraw, and SetPage fills them when they are first opened.
    if (!IsBuilt(num)) continue;
    // Only some pages need have this selector, hence the test for null.
    if (LargeCountTouch* selector = bottomMenuPages[num]->largeMenu) selector->UpdateNowCount();
    RefreshList(num);
  }
  // There may be no can in use at this moment, whereas the three offers below are expected to
  // exist.
  if (hub.nowUsedTrashCan != nullptr) hub.nowUsedTrashCan->ScreenSetter();
  for (RewardVideoManager* offers :
       {hub.rewardVideoManager, hub.AutoSellVideoManager, hub.metalCollectVideoManager}) {
    offers->UpdateContent();
  }
  hub.dailyQuestManager->UpdateAllQuest();
  hub.dailyQuestManager->NoticeSetter();
  SetSellPriceNotice();
  SetChallengeBtn();
}

}  // namespace gorvik
