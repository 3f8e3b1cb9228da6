#include <cmath>

#include "core/game_manager.h"
#include "core/goods.h"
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

}  // namespace

void DatabaseManager::PostDataBaseMailBoxCall() {
  WWWPOST(Command::MailBox, {}, [this](const std::string& body) {
    ReadReply(body, postbox);
    for (const PostBox::Post& mail : postbox.maillist) {
      if (IsTaken(mail)) AskToDelete(mail);
    }
    std::erase_if(postbox.maillist, IsTaken);
  });
}

void DatabaseManager::AskToDelete(const PostBox::Post& mail) {
  WWWPOST(Command::GetMail, {{"idx", ToText(mail.idx)}});
}

bool DatabaseManager::PostDataBaseGetMailCall(const PostBox::Post& mail) {
  if (IsTaken(mail)) return false;
  MarkTaken(mail);
  AskToDelete(mail);
  std::erase_if(postbox.maillist, IsTaken);
  return true;
}

void DatabaseManager::PostDataBaseGetAllMailCall() {
  // A list asked for at once could overtake the request, and have a new mail dropped with the old ones.
  WWWPOST(Command::GetAllMail, {}, [this](const std::string& /*body*/) { PostDataBaseMailBoxCall(); });
}

void DatabaseManager::GetAllPostMail() {
  for (const PostBox::Post& mail : std::exchange(postbox.maillist, {})) {
    MarkTaken(mail);
    if (const auto count = PostBox::ReturnCount(mail.count)) GetPostReward(mail.item_id, *count);
  }
  PostDataBaseGetAllMailCall();
  GameManager& game = Hub();
  game.postManager->ReturnAllPostBoxes();
  game.ErrorPopup(Tr(PostManager::kRewardReceivedText));
}

void DatabaseManager::GetPostReward(int goodsId, double count) {
  // The real-estate boosts are only sold.
  if (goodsId == goods::kGumBoost || goodsId == goods::kGumStoreStep) return;
  GrantGoods(goodsId, goodsId == goods::kCoin ? std::ceil(count) : count);
  if (goodsId >= goods::kSpawnBoost && goodsId <= goods::kGuardianBoost) UpdateData();
}

// A boost has become the player's for good.
void DatabaseManager::UpdateData() {
  GameManager& game = Hub();
  game.buffManager->UpdateBuff();
  game.bottomMenuManager->UpdateAllContent(false);
  game.itemShopManager->UpdatePage();
  game.itemShopManager->UpdatePage3();
}

}  // namespace gorvik
