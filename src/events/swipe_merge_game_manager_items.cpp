/*
 * Handles the two items of the swipe-merge game, from their buttons to their effect on a tile.
 * Choosing an item arms it if there is stock and offers a video otherwise; the next tap on a tile
 * then applies it. `armed_` holds the state in between, and SetRewardButtonEvents redraws buttons,
 * dimming and tile highlights from it. Stock is spent when the item takes effect, not when it is
 * armed, so cancelling costs nothing.
 */
#include "core/game_manager.h"
#include "data/text.h"
#include "engine/ui.h"
#include "events/reward_button_in_2048.h"
#include "events/swipe_merge_game_manager.h"
#include "events/tile_board.h"
#include "platform/platform.h"
#include "ui/clips.h"
#include "ui/menu_support.h"
#include "ui/reward_popup.h"

namespace gorvik {
namespace {

constexpr int kUpgradeOfferText = 530008;
constexpr int kUpgradeHintText = 530009;
constexpr int kInfoText = 530013;
constexpr int kRemoverHintText = 530014;
constexpr int kRemoverOfferText = 530015;
constexpr int kTooFewTilesText = 530022;
constexpr int kTooLargeText = 530023;
constexpr int kSplashText = 1101004;

// A tile must be below this to be upgraded: 2048 may still be, 4096 is refused.
constexpr int kUpgradeLimit = 4096;
constexpr int kFewestTilesForRemover = 2;

struct ItemKind {
  const char* stockKey;
  const char* picture;
  int nameText;
  int offerText;
  int hintText;
  int clip;
};

// By Item.
constexpr ItemKind kItems[] = {
    {},
    {"Reward_Upgrade", "tile_upgrade", SwipeMergeGameManager::kUpgradeText, kUpgradeOfferText,
     kUpgradeHintText, clip::kUpgrade},
    {"Reward_Remover", "tile_remover", SwipeMergeGameManager::kRemoverText, kRemoverOfferText,
     kRemoverHintText, clip::kSwipeRemove},
};

int Stock(const ItemKind& kind) {
  return Platform::current().preferences.GetInt(kind.stockKey);
}

void AddStock(const ItemKind& kind, int count) {
  Platform::current().preferences.SetInt(kind.stockKey, Stock(kind) + count);
}

}  // namespace

void SwipeMergeGameManager::BindItems() {
  rewardButtons[kInfo]->myBtn->onClick.SetListener([this] {
    PlayClick();
    rewardPopup->Open({kInfoTitleText, kInfoText, "guide_swipe_merge", kSplashText, "tile_2"},
                      [] { Hub().PopSound(clip::kSwipeInfo); });
  });
  // The tips button is left out because its row in `kItems` is empty and has no stock key.
  for (const Item item : {kUpgrade, kRemover}) {
    rewardButtons[item]->myBtn->onClick.SetListener([this, item] { ChooseItem(item); });
    rewardButtonsActive[item]->onClick.SetListener([this] { CancelItem(); });
  }
  closeRvBtn->onClick.SetListener([this] { CloseRVPopupBtn(); });
}

void SwipeMergeGameManager::CloseRVPopupBtn() {
  CloseRewardItem();
  Hub().PopSound(clip::kUpgrade);
}

void SwipeMergeGameManager::SetRewardButtonEvents() const {
  for (const Item item : {kUpgrade, kRemover}) {
    rewardButtons[item]->SetCount(Stock(kItems[item]));
    rewardButtons[item]->unableBtn->SetActive(rvSkillChecker_[item]);
    // The two buttons of an item take turns: exactly one of them is active.
    rewardButtons[item]->SetActive(armed_ != item);
    rewardButtonsActive[item]->SetActive(armed_ == item);
  }
  background->SetActive(IsItemArmed());
  board->HighlightTile(IsItemArmed());
}

void SwipeMergeGameManager::ChooseItem(Item item) {
  // Disarms the other item first, so that its back entry is gone before a new one is made.
  CloseRewardItem();
  // With a single tile, the remover would leave an empty board.
  if (item == kRemover && board->grid().TileCount() < kFewestTilesForRemover) {
    return Hub().ErrorPopup(Tr(kTooFewTilesText));
  }
  PlayClick();
  if (Stock(kItems[item]) > 0) return Arm(item);
  OfferItem(item);
}

void SwipeMergeGameManager::OfferItem(Item item) {
  const ItemKind& kind = kItems[item];
  const auto grant = [this, item] {
    rewardPopup->ClosePopup();
    // The item goes through the stock like any other, so the one spent in TileEvent is there, and
    // it is kept if the player cancels.
    AddStock(kItems[item], 1);
    Arm(item);
  };
  rewardPopup->Open(RewardPopup::ForVideo(kind.nameText, kind.offerText, kind.picture), [grant] {
    PlayClick();
    Hub().RewardEvent(grant, "0");
  });
}

void SwipeMergeGameManager::Arm(Item item) {
  armed_ = item;
  rewardText->SetText(Tr(kItems[item].hintText));
  SetRewardButtonEvents();
  // Lets the back button cancel the item. CloseRewardItem takes this entry off again.
  Hub().SetUIBoolean([this] { CancelItem(); });
}

void SwipeMergeGameManager::CancelItem() {
  // The sound depends on the armed item, so it comes before the item is cleared.
  if (armed_) Hub().PopSound(kItems[*armed_].clip);
  CloseRewardItem();
}

void SwipeMergeGameManager::CloseRewardItem() {
  // Many paths call this as a precaution. Without the check, a call with nothing armed would pop
  // an entry that belongs to something else.
  if (!armed_) return;
  // Cleared before the redraw, which reads it.
  armed_.reset();
  SetRewardButtonEvents();
  Hub().PopBackStack();
}

void SwipeMergeGameManager::TileEvent(int cell) {
  if (!armed_) return;
  // A copy, because CloseRewardItem clears `armed_` before this method is done.
  const Item item = *armed_;
  Hub().PopSound(kItems[item].clip);
  if (item == kRemover) {
    board->RemoveTile(cell);
  } else if (board->grid().numbers[cell] < kUpgradeLimit) {
    board->UpgradeTile(cell);
  } else {
    // Leaves before anything is spent, and the item stays armed for a smaller tile.
    return Hub().ErrorPopup(Tr(kTooLargeText));
  }
  AddStock(kItems[item], -1);
  // Set before CloseRewardItem, whose redraw then covers the button for the rest of this game.
  rvSkillChecker_[item] = true;
  CloseRewardItem();
  // An upgrade can break up the last pair of a full board, and then no move would ever end the game.
  board->EndIfStuck();
}

}  // namespace gorvik
