/*
 * Changes the bin in use with one coroutine, Change: it stops the drop, sells the load, and then
 * either fades back to a bin earlier in the table or goes on to a later one, through a theme's
 * cover if the theme differs, and plays the swap. nowUsedTrashCan points at the old bin until
 * HandOver, though the record names the new one sooner. onNow stays set from the start until
 * LetTrashFall, also while a refused change waits in changeId_ for ResumeHeldChange or
 * CancelHeldChange.
 */
#include "core/trash_can_changer.h"

#include <string>
#include <utility>

#include "core/game_manager.h"
#include "core/object_drop_controller.h"
#include "core/trash_can.h"
#include "core/trash_object_selling_manager.h"
#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "progression/news_page.h"
#include "progression/skill_manager.h"
#include "progression/theme_manager.h"
#include "services/database_manager.h"
#include "ui/bottom_menu_manager.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

constexpr int kMovingToText = 900038;
// Long enough for a cover or the black page to have become opaque.
constexpr double kCoverSeconds = 0.75;
// A new theme is first seen from far away, with the old bin tiny in it.
constexpr float kDistantBinScale = 0.25f;
constexpr float kWholeStage = 10000;
constexpr double kUnlockSeconds = 1;
constexpr double kFirstLookSeconds = 2;
constexpr double kPollSeconds = 0.1;

// A change_theme of 0 or less opens nothing, and a theme already owned gives false too, so a bin
// unlocks its theme on the first trip alone.
bool OpensLockedTheme(int binId) {
  const int theme = Data().bin.ReturnToId(binId)->change_theme;
  return theme > 0 && !Record().ReturnHaveTheme(theme);
}

bool IsNewspaperDue(int binId) {
  if (Data().country != "ko" || !OpensLockedTheme(binId)) return false;
  // The row follows the number of unlocked themes, not the bin: with three unlocked, index 2 is
  // asked for. An empty list, or one that begins with kNone, means no story.
  const auto& news = NearestRow(Data().theme.listthemeRow, Count(Record().unlocked_Theme) - 1).ending_news;
  return !news.empty() && news.front() != kNone;
}

void ShowCover(int themeId) {
  ThemeChangeLoading& cover = *Hub().themeLoading;
  const std::string& name = Tr(Data().theme.ReturnToID(themeId)->theme_name);
  cover.SetActive(true);
  cover.title->SetText(Tr(kMovingToText, "<color=#fff55a>" + name + "</color>"));
  cover.SetFade(ThemeChangeLoading::Fade::FadeOut);
}

bool IsStageLoaded(int binId) {
  const ThemeObject* stage =
      Hub().themeManager->ReturnThemeObject(ParseInt(Data().theme.ReturnImgNameToBinID(binId)));
  // A theme without a stage object counts as loaded, since TravelToTheme polls this and would
  // otherwise wait for ever.
  return !stage || stage->node().childCount() > 0;
}

void RefreshLists() {
  Hub().bottomMenuManager->RefreshList(BottomMenuManager::kBinPage);
  Hub().objectDrop->SetDropTable();
}

void HandOver(TrashCan& next) {
  GameManager& hub = Hub();
  hub.objectDrop->ResetEnableTrashs();
  hub.nowUsedTrashCan = &next;
  hub.bottomMenuManager->SetChallengeBtn();
}

// Whether the change has run or is held, the press starts over and the server gets a copy.
void Close() {
  Hub().skillManager->ResetSkill();
  DatabaseManager::inst->PostDataBaseSendSaveData();
}

void LetTrashFall() {
  GameManager& hub = Hub();
  hub.trashCanChanger->onNow = hub.nowChanged = false;
  // A refused sale does not reach the point where this flag is used up, so a cancelled change
  // would leave it set for the next ordinary sale.
  hub.sellingManager->allCleanSign = false;
  hub.objectDrop->DropStart();
}

}  // namespace

int TrashCanChanger::ReturnMyThemeID(int binId) {
  return Data().theme.ReturnIdToBinID(binId);
}

int TrashCanChanger::ReturnBinOnField() {
  const TrashCan* can = Hub().nowUsedTrashCan;
  return can != nullptr ? can->id : Record().nowUsedBin;
}

int TrashCanChanger::ReturnMyThemeIDTrash(int trashId) {
  return Data().theme.ReturnIdToTrashID(trashId);
}

void TrashCanChanger::SetTrashCan() {
  GameManager& hub = Hub();
  hub.nowUsedTrashCan = &TrashCan::Take(Record().nowUsedBin);
  hub.nowUsedTrashCan->PlaceUnder(*hub.trashCanParents);
}

void TrashCanChanger::TrashCanChange(int id) {
  if (IsNewspaperDue(id)) {
    // The bin's row marks the new bin as in use beforehand. Until the story has been read the record keeps
    // the bin on the field, so that a restart finds the change, and the story, still to come.
    Record().nowUsedBin = Hub().nowUsedTrashCan->id;
    Hub().newsPage->NewsPageSequence(*Data().theme.ReturnToID(Record().unlocked_Theme.back()), id);
  } else {
    OnStartChangeSquence(id);
  }
}

void TrashCanChanger::OnStartChangeSquence(int id) {
  StartSequence(Change(id));
}

void TrashCanChanger::ResumeHeldChange() {
  // Emptying changeId_ first lets the restarted change be held again. With nothing held the call
  // does nothing, so a sale may make it after any popup.
  if (const auto id = std::exchange(changeId_, std::nullopt)) OnStartChangeSquence(*id);
}

void TrashCanChanger::CancelHeldChange() {
  if (std::exchange(changeId_, std::nullopt)) LetTrashFall();
}

Sequence TrashCanChanger::Change(int id) {
  GameManager& hub = Hub();
  TrashObjectSellingManager& seller = *hub.sellingManager;
  onNow = hub.nowChanged = true;
  hub.objectDrop->DropStop();
  hub.bottomMenuManager->CloseAllBottomMenu();
  // onNow is already set, so a sale that ends during this wait leaves the drop stopped.
  co_await WaitUntil([&seller] { return !seller.nowSelling; });

  if (!hub.objectDrop->nowEnableTrashs.empty()) {
    seller.allCleanSign = true;
    seller.SellingTrash(true);
    // If all the items lie above the fill line, no sale starts and no popup is raised. That is no
    // refusal, and the change goes on.
    const bool refused = seller.onPopup && !seller.nowSelling;
    if (refused) {
      changeId_ = id;
      // The bin's row marks it as in use beforehand, when it expects the sale to go through.
      Record().nowUsedBin = hub.nowUsedTrashCan->id;
    }
    co_await Wait(TrashObjectSellingManager::kArrivalSeconds + TrashObjectSellingManager::kDepartureSeconds);
    // onNow stays true and the drop stays stopped until the popup is answered.
    if (refused) co_return Close();
  }

  const int oldId = hub.nowUsedTrashCan->id;
  Record().nowUsedBin = id;
  TrashCan& next = TrashCan::Take(id);
  // Compared by place in the bin table, not by id. From index 3, a change to 3 or 2 takes the
  // fade, and one to 4 the swap.
  if (Data().bin.ReturnIndex(id) <= Data().bin.ReturnIndex(oldId)) {
    co_await ChangeBack(next);
  } else {
    if (ReturnMyThemeID(id) != ReturnMyThemeID(oldId)) co_await TravelToTheme(id);
    co_await Swap(next);
  }

  hub.objectDrop->ResetDropCooldown();
  LetTrashFall();
  // Take set the fill line before the waits; this slides it if the bin's level has grown since.
  next.UpdataTrashCan();
  Close();
}

Sequence TrashCanChanger::ChangeBack(TrashCan& next) {
  GameManager& hub = Hub();
  hub.Fade();
  co_await Wait(kCoverSeconds);

  // Kept now, because HandOver points nowUsedTrashCan at the new bin.
  Node& old = hub.nowUsedTrashCan->node();
  hub.themeManager->ThemeChanger(ReturnMyThemeID(next.id), next.id, false);
  RefreshLists();
  HandOver(next);
  PoolManager::inst->ReturnPoolObject(TrashCan::kPoolKey, old);
  next.PlaceUnder(*hub.trashCanParents);
  co_await Wait(kCoverSeconds);
}

Sequence TrashCanChanger::TravelToTheme(int binId) {
  GameManager& hub = Hub();
  const bool unlocks = OpensLockedTheme(binId);
  const int theme = unlocks ? Data().bin.ReturnToId(binId)->change_theme : ReturnMyThemeID(binId);
  if (unlocks) hub.bottomMenuManager->ResetScrollRect();
  ShowCover(theme);
  co_await Wait(kCoverSeconds);

  if (unlocks) ThemeManager::Unlock(theme);
  hub.themeManager->ThemeChanger(theme, binId, false);
  if (unlocks) {
    co_await Wait(kUnlockSeconds);
    hub.themeManager->ThemeViewSetter(theme, kWholeStage);
    hub.nowUsedTrashCan->anchor->SetScale(kDistantBinScale);
    co_await Wait(kPollSeconds);
  }
  while (!IsStageLoaded(binId)) co_await Wait(kPollSeconds);
  hub.themeLoading->SetFade(ThemeChangeLoading::Fade::FadeIn);
  if (unlocks) co_await Wait(kFirstLookSeconds);
}

Sequence TrashCanChanger::Swap(TrashCan& next) {
  GameManager& hub = Hub();
  TrashCan& old = *hub.nowUsedTrashCan;
  // After a first trip to a theme the old bin grows from 0.25 to 1 here. Take sets the scale anew
  // at its next use.
  tween::Scale(*old.anchor, 1, ThemeManager::kZoomSeconds);
  hub.themeManager->ThemeViewChanger(ReturnMyThemeID(next.id), next.id);
  co_await Wait(ThemeManager::kZoomSeconds);

  RefreshLists();
  old.PlaceUnder(*baseBody);
  next.PlaceUnder(*newBody);
  myAnim->SetTrigger("change");
  hub.outLine->SetActive(false);
  hub.PopSound(clip::kBuild);
  co_await Wait(kSwapSeconds);

  HandOver(next);
  co_await Wait(kSettleSeconds);

  myAnim->Reset();
  PoolManager::inst->ReturnPoolObject(TrashCan::kPoolKey, old.node());
  next.PlaceUnder(*hub.trashCanParents);
  hub.outLine->SetActive(true);
}

}  // namespace gorvik
