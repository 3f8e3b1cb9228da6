/*
 * Puts the wallet, the level and the sell button on screen. Texts register under a Counter, and
 * the setters format the record's current value and write it to every text of that counter, so a
 * change to the record shows only once its setter runs. The price and weight setters do more than
 * draw: the first raises the best-sale record, and the second can start a sale in auto mode.
 */
#include <cmath>

#include "core/bonus_record_checker.h"
#include "core/game_manager.h"
#include "core/object_drop_controller.h"
#include "core/trash_object_selling_manager.h"
#include "data/currency.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "engine/format.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "events/book_stack_game_manager.h"
#include "events/challenge_mode_manager.h"
#include "progression/buff_manager.h"
#include "progression/level_up_reward.h"
#include "research/building_game_manager.h"
#include "research/sell_price_infinite_scroll.h"
#include "ui/bottom_menu_button.h"
#include "ui/bottom_menu_manager.h"
#include "ui/upgrade_offer.h"

namespace gorvik {
namespace {

using Currency::ToBalanceString;
using Currency::ToCurrencyString;

constexpr Color kWithinCapacity{0, 0, 0};
constexpr Color kOverCapacity{1, 0, 0};

}  // namespace

// Registering doesn't fill the text; it keeps its old content until its counter is next drawn. The
// list holds plain pointers, so a registered text must still exist whenever that happens.
Text& GameManager::AddCounter(Counter counter, Text& text, const std::string& name) {
  if (!name.empty()) text.HeldBy(*this, name);
  counters_[counter].push_back(&text);
  return text;
}

void GameManager::Draw(Counter counter, const std::string& value) {
  // A counter without texts gets an empty list here, so drawing it is harmless.
  for (Text* text : counters_[counter]) text->SetText(value);
}

// Hearts, stars and the snake and book tokens are not part of this first drawing; they appear
// through their own setters.
void GameManager::DrawAllCounters() {
  SetPlayerLevel();
  SetPlayerMoney();
  SetPlayerGem();
  SetPlayerJunk();
  SetPlayerGum();
  SetPlayerTong();
  SetPlayerMagnet();
  SetPlayerTooth();
  SetPlayerPhone();
  SetPlayerRice();
  SetPlayerBook();
}

void GameManager::SetPlayerMoney() {
  Draw(Counter::Coins, ToBalanceString(Record().money));
}

void GameManager::SetPlayerGem() {
  Draw(Counter::Gems, ToBalanceString(Record().gem));
}

void GameManager::SetPlayerJunk() {
  Draw(Counter::Junk, ToBalanceString(Record().junk));
}

void GameManager::SetPlayerGum() {
  Draw(Counter::Gum, ToBalanceString(Record().gum));
  buildingGameManager->UpdateCount();
}

void GameManager::SetPlayerTong() {
  Draw(Counter::Tongs, ToText(Record().tongs));
  Draw(Counter::TongsOfCap, Format(format_EventItems, Record().tongs, ReturnMaxTongs()));
}

void GameManager::SetPlayerHeart() {
  Draw(Counter::Hearts, ToText(Record().heart_2048));
}

void GameManager::SetPlayerMagnet() {
  Draw(Counter::Magnets, ToText(Record().magnet));
}

void GameManager::SetPlayerTooth() {
  Draw(Counter::Toothpaste, ToBalanceString(Record().eventCoin_Toothpaste));
}

void GameManager::SetPlayerPhone() {
  Draw(Counter::Phones, ToBalanceString(Record().eventCoin_Suika));
}

void GameManager::SetPlayerRice() {
  Draw(Counter::Rice, ToBalanceString(Record().eventCoin_Snake));
}

void GameManager::SetPlayerBook() {
  Draw(Counter::Books, ToBalanceString(Record().eventCoin_Book));
}

void GameManager::SetPlayerStar() {
  Draw(Counter::Stars,
       Format(format_EventTokens, Record().star_Suika, Data().common.EVENT2_initial_star_count));
}

void GameManager::SetPlayerSnakeToken() {
  Draw(Counter::SnakeTokens,
       Format(format_EventTokens, Record().token_Snake, Data().common.EVENT4_initial_rice_count));
}

// Book tokens have no Counter of their own, so the start button is refreshed instead.
void GameManager::SetPlayerBookToken() {
  bookGameManager->SetStartButton();
}

void GameManager::SetPlayerLevel() {
  const Player& record = Record();
  const std::string level = Format("Lv.{0}", record.level);
  // Experience may exceed what the level needs; the bar then stays full.
  const auto progress =
      static_cast<float>(std::fmin(record.exp / Data().exp.ReturnToID(record.level).levelup_exp, 1));
  playerLevelText->SetText(level);
  expBar->fillAmount = progress;
  levelUpReward->levelText->SetText(level);
  // A claimable reward fills this bar whatever the progress, so it can differ from the main one.
  levelUpReward->expBar->fillAmount = LevelUpReward::IsClaimable() ? 1 : progress;
}

void GameManager::SetPriceText(double cnt) {
  // Rounded up to whole coins: a load of 25 with a bonus of 1.25 and no boost gives 31.25 and
  // shows 32. The boost is multiplied in here because ReturnBonusCoin leaves it out.
  const double shown = std::ceil(ReturnBonusCoin() * cnt * buffManager->ReturnBuff(slot::kCoins));
  sellBtnPriceText->SetText(ToCurrencyString(shown));
  // A reference into the player's record, so the assignment below changes the record itself.
  // Prices shown while the intro runs don't count towards it.
  double& best = Record().maximumSellPrice;
  if (shown > best && !objectDrop->IntroRunning()) {
    best = shown;
    bonusRecord->myAnim->SetBool("show", true);
  }
  bonusRecord->recordText->SetText(ToCurrencyString(best));
}

void GameManager::SetWeightText(double cnt) {
  const std::string weight = Currency::ConvertToWeight(cnt);
  // A zero weight comes back without a unit, so the unit is added here.
  sellBtnWeightText->SetText(weight == "0" ? "0g" : weight);
  bottomMenuManager->sellPriceInfiniteScroll->CheckNotice();
  // A load exactly at the capacity still fits; only a heavier one turns the text red and goes on
  // to the steps below.
  const bool overloaded = cnt > Record().ReturnMaximumSellingWeight();
  sellBtnWeightText->SetTextColor(overloaded ? kOverCapacity : kWithinCapacity);
  if (!overloaded) return;
  Node& vehicleDot = *bottomMenuManager->bottomMenuButtons[BottomMenuManager::kVehiclePage]->noticeIcon;
  // The dot lights up for either reason: the next vehicle is affordable, or the notice flag is
  // set.
  vehicleDot.SetActive(CanAffordNextVehicle() || isVehicleNoticeToSellPrice);
  // A challenge waits for the sale under way, and would never begin if each were followed by the next.
  const bool inChallenge = challengeMode->onMission || challengeMode->backUI->activeSelf();
  if (onAutoMode && !inChallenge) sellingManager->SellingTrash(false);
}

}  // namespace gorvik
