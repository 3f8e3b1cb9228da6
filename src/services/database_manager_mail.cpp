#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/goods_ids.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "platform/platform.h"
#include "progression/buff_manager.h"
#include "services/database_manager.h"
#include "services/post_manager.h"
#include "shop/item_shop_manager.h"
#include "ui/bottom_menu_manager.h"

namespace gorvik {
namespace {

constexpr int kRewardReceivedText = 250001;

// The mails taken lately. The server lists a mail until it hears that it was taken, which a slow or lost
// request can put off past a restart.
constexpr const char* kTakenMailKey = "TakenMail";
constexpr size_t kMaxTakenMailBytes = 8192;

std::string MarkOf(const PostBox::Post& mail) {
  return Format("[{0} {1}]", mail.idx, mail.send_date);
}

bool IsTaken(const PostBox::Post& mail) {
  return Platform::current().preferences.GetString(kTakenMailKey).find(MarkOf(mail)) != std::string::npos;
}

void MarkTaken(const PostBox::Post& mail) {
  Preferences& preferences = Platform::current().preferences;
  preferences.SetString(kTakenMailKey,
                        (MarkOf(mail) + preferences.GetString(kTakenMailKey)).substr(0, kMaxTakenMailBytes));
}

void AddWhole(int& total, double count) {
  total = ToInt(total + std::trunc(count));
}

void GrantBoost(int& owned) {
  owned = 1;
  GameManager& game = Hub();
  game.buffManager->UpdateBuff();
  game.bottomMenuManager->UpdateAllContent(false);
  game.itemShopManager->UpdatePage();
  game.itemShopManager->UpdatePage3();
}

template <typename Row>
void GrantEquipment(const std::vector<Row>& rows, int id, double count, std::vector<int>& pieces,
                    std::vector<int>& unlocked) {
  const auto row = std::ranges::find(rows, id, &Row::id);
  if (row == rows.end()) return;
  const int index = static_cast<int>(row - rows.begin());
  AddWhole(pieces[index], count);
  if (!Player::ReturnUnlockCheck(unlocked, index)) unlocked.push_back(index);
  Hub().bottomMenuManager->UpdateAllContent(false);
}

}  // namespace

void DatabaseManager::PostDataBaseMailBoxCall() {
  Post(Command::MailBox, {}, [this](const std::string& body) {
    ReadReply(body, postbox);
    for (const PostBox::Post& mail : postbox.maillist) {
      if (IsTaken(mail)) AskToDelete(mail);
    }
    std::erase_if(postbox.maillist, IsTaken);
  });
}

void DatabaseManager::AskToDelete(const PostBox::Post& mail) {
  Post(Command::GetMail, {{"idx", ToText(mail.idx)}});
}

bool DatabaseManager::PostDataBaseGetMailCall(const PostBox::Post& mail) {
  if (IsTaken(mail)) return false;
  MarkTaken(mail);
  AskToDelete(mail);
  std::erase_if(postbox.maillist, IsTaken);
  return true;
}

void DatabaseManager::GetAllPostMail() {
  for (const PostBox::Post& mail : std::exchange(postbox.maillist, {})) {
    MarkTaken(mail);
    if (const auto count = PostBox::ReturnCount(mail.count)) GetPostReward(mail.item_id, *count);
  }
  // A list asked for at once could overtake the request, and have a new mail dropped with the old ones.
  Post(Command::GetAllMail, {}, [this](const std::string& /*body*/) { PostDataBaseMailBoxCall(); });
  GameManager& game = Hub();
  game.postManager->ReturnAllPostBoxes();
  game.ErrorPopup(Tr(kRewardReceivedText));
}

void DatabaseManager::GetPostReward(int goodsId, double count) {
  GameManager& game = Hub();
  Player& record = Record();
  OtherData& other = record.otherData;
  switch (goodsId) {
    case goods::kCoin: return game.AddPlayerMoney(std::ceil(count), true, true);
    case goods::kGem: return game.AddPlayerGem(count, "0");
    case goods::kGuardianTicket: return game.AddPlayerTicketG(ToInt(count));
    case goods::kFootTicket: return game.AddPlayerTicketP(ToInt(count));
    case goods::kArtifactTicket: return game.AddPlayerTicketA(ToInt(count));
    case goods::kHeart: return AddWhole(record.heart_2048, count);
    case goods::kJunk: return game.AddPlayerJunk(count);
    case goods::kGum: return game.AddPlayerGum(count);
    case goods::kTongs: return game.AddPlayerTongs(count, true);
    case goods::kMagnet: return game.AddPlayerMagnet(count);
    case goods::kToothpaste: return game.AddPlayerTooth(count);
    case goods::kStar: return game.AddPlayerStar(ToInt(count));
    case goods::kPhone: return game.AddPlayerPhone(count);
    case goods::kSnakeToken: return game.AddPlayerSnakeToken(ToInt(count));
    case goods::kRice: return game.AddPlayerRice(count);
    case goods::kBookToken: return game.AddPlayerBookToken(ToInt(count));
    case goods::kBook: return game.AddPlayerBook(count);
    case goods::kNoAds:
      other.playerNoAds = 1;
      record.noAdsCheck = true;
      return;
    case goods::kSpawnBoost: return GrantBoost(other.playerAuto_Speed);
    case goods::kAutoSellBoost: return GrantBoost(other.playerAuto_Sell);
    case goods::kChargeBoost: return GrantBoost(other.playerBuff_ChargeSpeed);
    case goods::kPowerBoost: return GrantBoost(other.playerBuff_Power);
    case goods::kCoinBoost: return GrantBoost(other.playerBuff_Bonus);
    case goods::kGuardianBoost: return GrantBoost(other.playerBuff_Guardian);
    default:
      GrantEquipment(Data().foot.listfootRow, goodsId, count, record.count_Foot, record.unlocked_Foot);
      GrantEquipment(Data().guardian.listguardianRow, goodsId, count, record.count_Guardian,
                     record.unlocked_Guardian);
  }
}

}  // namespace gorvik
