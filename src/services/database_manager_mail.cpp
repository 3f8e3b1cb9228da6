#include <algorithm>
#include <cmath>
#include <set>

#include "core/game_manager.h"
#include "core/goods.h"
#include "data/data_manager.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "platform/platform.h"
#include "progression/buff_manager.h"
#include "services/database_manager.h"
#include "services/post_manager.h"
#include "services/time_watcher.h"
#include "shop/item_shop_manager.h"
#include "ui/bottom_menu_manager.h"

namespace gorvik {
namespace {

// The server lists a mail until it hears that it was taken, which a slow or lost request can put off past a
// restart, and a hostile server forever.
std::vector<std::string>& TakenMarks() {
  return Record().otherData.TakenMail;
}

std::string MarkOf(const PostBox::Post& mail) {
  return Format("[{0} {1}]", mail.idx, mail.send_date);
}

bool IsTaken(const PostBox::Post& mail) {
  return std::ranges::binary_search(TakenMarks(), MarkOf(mail));
}

void SortMarks() {
  std::vector<std::string>& marks = TakenMarks();
  std::ranges::sort(marks);
  marks.erase(std::ranges::unique(marks).begin(), marks.end());
}

void MarkTaken(const std::vector<PostBox::Post>& mails) {
  for (const PostBox::Post& mail : mails) TakenMarks().push_back(MarkOf(mail));
  SortMarks();
}

// A mark outlives its mail's week only as long as no page would pay that mail anyway.
void DropExpiredMarks() {
  const DateTime now = TimeWatcher::inst->ReturnNow();
  std::vector<std::string>& marks = TakenMarks();
  std::erase_if(marks, [&](const std::string& mark) {
    const size_t date = mark.find(' ');
    if (date == std::string::npos || !mark.ends_with(']')) return true;
    return PostBox::Post{.send_date = mark.substr(date + 1, mark.size() - date - 2)}.IsOver(now);
  });
  // Binary searches need the order, which a record from elsewhere may not keep.
  if (!std::ranges::is_sorted(marks)) SortMarks();
}

}  // namespace

int DatabaseManager::PostDataBaseMailBoxCall() {
  const int number = ++mailListsSent_;
  WWWPOST(
      Command::MailBox, {},
      [this](const std::string& body) {
        ReadReply(body, postbox);
        DropExpiredMarks();
        for (const PostBox::Post& mail : postbox.maillist) {
          if (IsTaken(mail)) AskToDelete(mail);
        }
        std::erase_if(postbox.maillist, IsTaken);
      },
      [this, number](bool answered) {
        if (number < mailListEnded) return;
        mailListEnded = number;
        mailListAnswered = answered;
      });
  return number;
}

void DatabaseManager::AskToDelete(const PostBox::Post& mail) {
  WWWPOST(Command::GetMail, {{"idx", ToText(mail.idx)}},
          [this](const std::string& body) { ReadReply(body, singleMail); });
}

bool DatabaseManager::PostDataBaseGetMailCall(const PostBox::Post& mail, const std::function<void()>& grant) {
  if (IsTaken(mail)) return false;
  MarkTaken({mail});
  grant();
  Hub().SaveAtOnce();
  AskToDelete(mail);
  std::erase_if(postbox.maillist, IsTaken);
  return true;
}

void DatabaseManager::PostDataBaseGetAllMailCall() {
  // A list asked for at once could overtake the request, and have a new mail dropped with the old ones.
  WWWPOST(Command::GetAllMail, {}, [this](const std::string& /*body*/) { PostDataBaseMailBoxCall(); });
}

void DatabaseManager::GetAllPostMail() {
  const DateTime now = TimeWatcher::inst->ReturnNow();
  std::vector<PostBox::Post> mails;
  // A list may hold one mail twice.
  std::set<std::string> listed;
  for (PostBox::Post& mail : std::exchange(postbox.maillist, {})) {
    if (!mail.IsOver(now) && !IsTaken(mail) && listed.insert(MarkOf(mail)).second)
      mails.push_back(std::move(mail));
  }
  MarkTaken(mails);
  for (const PostBox::Post& mail : mails) {
    if (const auto count = PostBox::ReturnCount(mail.count)) GetPostReward(mail.item_id, *count);
  }
  GameManager& game = Hub();
  game.SaveAtOnce();
  PostDataBaseGetAllMailCall();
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
