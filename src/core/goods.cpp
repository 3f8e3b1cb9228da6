/*
 * Turns a goods id and a count into a change of the player's record. A currency goes to its own
 * Add method on the hub, which also refreshes the counters, and the function ends there. Any other
 * id is tried as a permanent boost, then as foot equipment, then as a guardian, and a step that
 * does not know the id leaves the record as it was.
 */
#include "core/goods.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "engine/numbers.h"
#include "ui/bottom_menu_manager.h"

namespace gorvik {
namespace {

constexpr int kMostGumStoreSteps = 3;

void GrantEquipment(int row, double count, std::vector<int>& pieces, std::vector<int>& unlocked) {
  // The table answers kNone for an id that it does not hold. Any other row is used as an index, so
  // `pieces` must already reach that far.
  if (row == kNone) return;
  // A part of a piece is dropped, so a count of 2.9 adds 2. The sum is a double until ToInt.
  pieces[row] = ToInt(pieces[row] + std::trunc(count));
  // A row is listed once, however often its pieces are granted.
  if (!Contains(unlocked, row)) unlocked.push_back(row);
  Hub().bottomMenuManager->UpdateAllContent(false);
}

void GrantForGood(int goodsId, Player& record) {
  OtherData& other = record.otherData;
  switch (goodsId) {
    case goods::kNoAds:
      other.playerNoAds = 1;
      record.noAdsCheck = true;
      break;
    case goods::kSpawnBoost: other.playerAuto_Speed = 1; break;
    case goods::kAutoSellBoost: other.playerAuto_Sell = 1; break;
    case goods::kChargeBoost: other.playerBuff_ChargeSpeed = 1; break;
    case goods::kPowerBoost: other.playerBuff_Power = 1; break;
    case goods::kCoinBoost: other.playerBuff_Bonus = 1; break;
    case goods::kGuardianBoost: other.playerBuff_Guardian = 1; break;
    case goods::kGumBoost: other.playerBuff_ClusterPower = 1; break;
    case goods::kGumStoreStep:
      // One grant is one step, whatever its count. The clamp holds the result between 0 and 3, so
      // a grant at step 3 changes nothing.
      other.playerBuff_ClusterCargo = std::clamp(other.playerBuff_ClusterCargo + 1, 0, kMostGumStoreSteps);
      break;
    default: break;
  }
}

}  // namespace

void GrantGoods(int goodsId, double count, const std::string& gemLabel) {
  GameManager& hub = Hub();
  switch (goodsId) {
    // The first flag applies the coin bonuses, and the second refreshes the bottom menu.
    case goods::kCoin: return hub.AddPlayerMoney(count, true, true);
    case goods::kGem: return hub.AddPlayerGem(count, gemLabel);
    case goods::kGuardianTicket: return hub.AddPlayerTicketG(ToInt(count));
    case goods::kFootTicket: return hub.AddPlayerTicketP(ToInt(count));
    case goods::kArtifactTicket: return hub.AddPlayerTicketA(ToInt(count));
    // The flag marks the hearts as cash, so 5 hearts of 5 and a grant of 3 make 8.
    case goods::kHeart: return hub.AddPlayerHeart(ToInt(count), true);
    case goods::kJunk: return hub.AddPlayerJunk(count);
    case goods::kGum: return hub.AddPlayerGum(count);
    case goods::kTongs: return hub.AddPlayerTongs(count, true);
    case goods::kMagnet: return hub.AddPlayerMagnet(count);
    case goods::kToothpaste: return hub.AddPlayerTooth(count);
    case goods::kStar: return hub.AddPlayerStar(ToInt(count));
    case goods::kPhone: return hub.AddPlayerPhone(count);
    case goods::kSnakeToken: return hub.AddPlayerSnakeToken(ToInt(count));
    case goods::kRice: return hub.AddPlayerRice(count);
    case goods::kBookToken: return hub.AddPlayerBookToken(ToInt(count));
    case goods::kBook: return hub.AddPlayerBook(count);
    default: break;
  }
  Player& record = Record();
  GrantForGood(goodsId, record);
  GrantEquipment(Data().foot.ReturnIndex(goodsId), count, record.count_Foot, record.unlocked_Foot);
  GrantEquipment(Data().guardian.ReturnIndex(goodsId), count, record.count_Guardian,
                 record.unlocked_Guardian);
}

}  // namespace gorvik
