#pragma once

#include <array>
#include <optional>
#include <vector>

#include "events/merge_event_game.h"

namespace gorvik {

class ChristmasEventShop;
class RewardButtonIn2048;
class RewardPopup;
class TileBoard;
class ToothEffecter;

// The page of the swipe-merge game: its score, its two items and its end. Closing the page only suspends a
// game.
class SwipeMergeGameManager : public MergeEventGame {
 public:
  enum class Ending { BoardFull, Collected };

  static constexpr int kInfoTitleText = 1101001;
  static constexpr int kUpgradeText = 1101002;
  static constexpr int kRemoverText = 1101003;

  SwipeMergeGameManager() : MergeEventGame(EventState::Event2048) {}

  void Start() override;
  void OnPage() override;
  void ClosePage() override;

  // Shows the score of the board as it stands.
  void SetScore();
  void GameOver(Ending ending);

  bool IsItemArmed() const { return armed_.has_value(); }
  // A tap on the tile of that cell.
  void TileEvent(int cell);

  // The board takes input.
  bool onPlay = false;
  TileBoard* board = nullptr;
  ToothEffecter* effecter = nullptr;
  ChristmasEventShop* christmasEventShop = nullptr;
  Text* scoreText = nullptr;
  // Says that the board is full, before the result.
  Node* gameoverPopup = nullptr;

  // Both by Item. The second replaces the first while its item is armed, and disarms it.
  std::vector<RewardButtonIn2048*> rewardButtons;
  std::vector<Button*> rewardButtonsActive;
  RewardPopup* rewardPopup = nullptr;
  // Dims all but the board while an item is armed.
  Node* background = nullptr;
  Text* rewardText = nullptr;
  Button* closeRvBtn = nullptr;

 private:
  // The first button is no item: it opens the tips.
  enum Item { kInfo, kUpgrade, kRemover, kItemCount };

  bool IsPlaying() const override;
  void NewGame() override;
  int Score() const override;
  void PayOut(int amount) override;
  void OnResultClosed() override;
  void LeaveAtEventEnd() override;
  Sequence RevealResult() override;
  void Collect() override { GameOver(Ending::Collected); }

  void SaveHiscore() const;
  void BindItems();
  void SetRewardButtonEvents() const;
  void ChooseItem(Item item);
  void OfferItem(Item item);
  void Arm(Item item);
  void CancelItem();
  void CloseRVPopupBtn();
  void CloseRewardItem();

  Ending ending_ = Ending::Collected;
  std::optional<Item> armed_;
  // The items that have been used in this game.
  std::array<bool, kItemCount> rvSkillChecker_{};
};

}  // namespace gorvik
