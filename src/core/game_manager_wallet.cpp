/*
 * Keeps the player's balances. Apart from the tickets, a change is written to the record first and
 * the matching SetPlayer method is called after it, so that what is shown comes from the new
 * balance. The removing methods do not compare the price with the balance, so a caller has to ask
 * first, for instance through ReturnPlayerMoneyCheck. Tongs and hearts also have a cap, which cash
 * grants pass.
 */
#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "engine/numbers.h"
#include "events/swipe_merge_game_manager.h"
#include "progression/buff_manager.h"
#include "research/building_game_manager.h"
#include "research/tech_tree_manager.h"
#include "services/firebase_manager.h"
#include "ui/battery_save_mode_manager.h"
#include "ui/bottom_menu_manager.h"

namespace gorvik {
namespace {

void AddSaturating(int& balance, int count) {
  // The sum is made as a double, because 2147483647 + 1 would overflow an int before ToInt could
  // bring it back into range.
  balance = ToInt(static_cast<double>(balance) + count);
}

// A balance that a purchase has lifted over its cap stays there.
double AddUpToCap(double balance, double count, double cap) {
  // With a cap of 10, a balance of 8 and a count of 5 give 10, while a balance of 12 stays 12. A
  // negative count below the cap stops at 0.
  return balance < cap ? std::max(0.0, std::min(balance + count, cap)) : balance;
}

}  // namespace

bool GameManager::ReturnPlayerMoneyCheck(double price, bool useGem) const {
  return price <= (useGem ? Record().gem : Record().money);
}

bool GameManager::ReturnPlayerBoneCheck(double price) const {
  return price <= Record().gum;
}

double GameManager::ReturnCoinsWithBonus(double cnt) const {
  // The bonuses multiply one another and the result is rounded up once, at the end: 10 coins with
  // factors of 1.5, 2 and 1 make 30.
  return std::ceil(ReturnBonusCoin() * cnt * buffManager->ReturnBuff(slot::kCoins) *
                   Data().artifact.ReturnTalismanOffline());
}

void GameManager::AddPlayerMoney(double cnt, bool addBonus, bool noticeCheck) {
  // Coins without a bonus are rounded up too, so 2.1 adds 3.
  const double coins = addBonus ? ReturnCoinsWithBonus(cnt) : std::ceil(cnt);
  Record().money += coins;
  // The tally takes the amount after bonus and rounding, so it agrees with what the balance
  // gained.
  if (onBatterySaveMode) batterySaveModeManager->AddToTally(coins);
  SetPlayerMoney();
  if (!noticeCheck) return;
  bottomMenuManager->UpdateAllContent(true);
  bottomMenuManager->NoticeCheck();
}

void GameManager::RemovePlayerMoney(double cnt) {
  Record().money -= std::ceil(cnt);
  SetPlayerMoney();
  bottomMenuManager->NoticeCheck();
}

void GameManager::AddPlayerGem(double cnt, const std::string& type) {
  Record().gem += std::ceil(cnt);
  // The label "0" stands for no source, and such gems are left out of analytics.
  if (type != "0") FirebaseManager::EventLog("dia_get", "id", type);
  SetPlayerGem();
  bottomMenuManager->NoticeCheck();
}

void GameManager::RemovePlayerGem(double cnt) {
  Record().gem -= std::ceil(cnt);
  SetPlayerGem();
  bottomMenuManager->NoticeCheck();
}

void GameManager::AddPlayerJunk(double cnt) {
  // Unlike money and gems, junk is added without rounding, so the balance can hold a fraction.
  Record().junk += cnt;
  SetPlayerJunk();
  techTreeManager->UpdateLines();
  bottomMenuManager->NoticeCheck();
}

void GameManager::RemovePlayerJunk(double cnt) {
  Record().junk -= std::ceil(cnt);
  SetPlayerJunk();
  bottomMenuManager->NoticeCheck();
}

void GameManager::AddPlayerGum(double cnt) {
  Record().gum += cnt;
  SetPlayerGum();
  techTreeManager->UpdateLines();
  buildingGameManager->UpdateContetns();
}

void GameManager::RemovePlayerGum(double cnt) {
  Record().gum -= cnt;
  SetPlayerGum();
  buildingGameManager->UpdateContetns();
}

int GameManager::ReturnMaxTongs() const {
  // The cap is worked out at each call, so a larger research bonus counts from the next grant on.
  return Data().common.SG_initial_max_try_count + Data().techBonus.maxTongCount;
}

void GameManager::AddPlayerTongs(double cnt, bool isCash) {
  double& tongs = Record().tongs;
  tongs = isCash ? tongs + cnt : AddUpToCap(tongs, cnt, ReturnMaxTongs());
  SetPlayerTong();
}

void GameManager::RemovePlayerTongs(double cnt) {
  // A removal has to go the uncapped way. With 10 tongs of 10, AddUpToCap would return the balance
  // unchanged and nothing would be taken.
  AddPlayerTongs(-cnt, true);
}

int GameManager::ReturnMaxHearts() const {
  return Data().common.mini_game_heart_default + Data().techBonus.maxHeartCount;
}

void GameManager::AddPlayerHeart(int cnt, bool isCash) {
  int& hearts = Record().heart_2048;
  // Both branches give a double, so ToInt sees the full sum before it becomes an int again.
  hearts = ToInt(isCash ? static_cast<double>(hearts) + cnt : AddUpToCap(hearts, cnt, ReturnMaxHearts()));
  SetPlayerHeart();
  bottomMenuManager->NoticeCheck();
  swipeMergeGameManager->SetStartButton();
}

void GameManager::RemovePlayerHeart(int cnt) {
  AddSaturating(Record().heart_2048, -cnt);
  SetPlayerHeart();
  bottomMenuManager->NoticeCheck();
}

void GameManager::AddPlayerMagnet(double cnt) {
  Record().magnet += cnt;
  SetPlayerMagnet();
}

void GameManager::AddPlayerTooth(double cnt) {
  Record().eventCoin_Toothpaste += cnt;
  SetPlayerTooth();
}

void GameManager::AddPlayerPhone(double cnt) {
  Record().eventCoin_Suika += cnt;
  SetPlayerPhone();
}

void GameManager::AddPlayerRice(double cnt) {
  Record().eventCoin_Snake += cnt;
  SetPlayerRice();
}

void GameManager::AddPlayerBook(double cnt) {
  Record().eventCoin_Book += cnt;
  SetPlayerBook();
}

void GameManager::AddPlayerStar(int cnt) {
  // Stars, tokens and tickets are kept as ints, so they go through AddSaturating, where the double
  // balances above are added to directly.
  AddSaturating(Record().star_Suika, cnt);
  SetPlayerStar();
}

void GameManager::AddPlayerSnakeToken(int cnt) {
  AddSaturating(Record().token_Snake, cnt);
  SetPlayerSnakeToken();
}

void GameManager::AddPlayerBookToken(int cnt) {
  AddSaturating(Record().token_Book, cnt);
  SetPlayerBookToken();
}

void GameManager::AddPlayerTicketG(int cnt) {
  // The three ticket balances refresh nothing here, so a page that shows them has to read the
  // record itself.
  AddSaturating(Record().ticketGuardian, cnt);
}

void GameManager::AddPlayerTicketP(int cnt) {
  AddSaturating(Record().ticketFoot, cnt);
}

void GameManager::AddPlayerTicketA(int cnt) {
  AddSaturating(Record().ticketArtifact, cnt);
}

}  // namespace gorvik
