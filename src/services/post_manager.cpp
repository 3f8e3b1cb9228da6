#include "services/post_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "data/pool_manager.h"
#include "data/shared_texts.h"
#include "data/text.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "platform/platform.h"
#include "services/database_manager.h"
#include "services/player_initialize_manager.h"
#include "services/post_item.h"
#include "services/time_watcher.h"
#include "ui/bottom_menu_manager.h"
#include "ui/burger_menu.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

constexpr int kListFailedText = 900005;
constexpr int kSignInFirstText = 900039;
constexpr int kExpiredText = 2803001;
constexpr int kNoAnswerText = 2813002;
constexpr double kReplySeconds = 1;
constexpr double kMostReplySeconds = 10;
constexpr double kPollSeconds = 0.1;
constexpr double kLayoutSeconds = 0.1;
constexpr double kAbsenceWorthAFetch = 60;

void RefreshDots() {
  Hub().bottomMenuManager->burgerMenu->CallNotice();
}

}  // namespace

void PostManager::Start() {
  closeBtn->onClick.SetListener([this] { ExitPage(); });
  allGetButton->onClick.SetListener([this] { TakeAll(); });
}

void PostManager::OnPage() {
  GameManager& game = Hub();
  if (!Platform::current().device.internetReachable) return game.CallPopup(Tr(kNoInternetText));
  PlayerInitializeManager& player = *DatabaseManager::inst->player;
  if (!player.onLogin) {
    game.ErrorPopup(Tr(kSignInFirstText));
    return player.LoginSequence();
  }
  RefreshDots();
  StartSequence(Open());
}

Sequence PostManager::Open() {
  co_await Fetch();
  if (!fetched_) co_return;
  popup->SetActive(true);
  Hub().SetUIBoolean([this] { ExitPage(); });
}

void PostManager::OnApplicationFocus(bool focused) {
  const DateTime now = Platform::current().device.UtcNow();
  if (!focused) {
    focusLostAt_ = now;
  } else if (popup->activeSelf()) {
    // A glance at another window is not worth the cover.
    if (now - focusLostAt_ >= kAbsenceWorthAFetch) {
      StartSequence(ComeBack());
    } else {
      RedrawTimes();
    }
  }
}

Sequence PostManager::ComeBack() {
  co_await Fetch();
  // After a long absence the clock waits for the server's time, which has come by now.
  RedrawTimes();
}

void PostManager::RedrawTimes() const {
  for (const PostItem* item : items_) item->SetTime();
}

Sequence PostManager::Fetch() {
  GameManager& game = Hub();
  DatabaseManager& client = *DatabaseManager::inst;
  fetched_ = false;
  game.SetLoading(true);
  const int request = client.PostDataBaseMailBoxCall();
  co_await Wait(kReplySeconds);
  // A server that answers slowly, or never, must not leave the player looking at the cover.
  const double deadline = Engine::current().time() + kMostReplySeconds - kReplySeconds;
  while (client.mailListEnded < request && Engine::current().time() < deadline) co_await Wait(kPollSeconds);
  const bool answered = client.mailListEnded >= request && client.mailListAnswered;
  // Without an answer the player still has the mail of the last list, with what was taken since left out.
  if (!answered) game.ErrorPopup(Tr(kNoAnswerText));
  if (!client.postbox.Succeeded()) {
    game.SetLoading(false);
    if (answered) game.ErrorPopup(Tr(kListFailedText));
    co_return;
  }
  UpdatePostBox();
  co_await Wait(kLayoutSeconds);
  game.SetLoading(false);
  fetched_ = true;
}

void PostManager::ExitPage() {
  RefreshDots();
  Hub().PopSound(clip::kClick);
  Hub().PopBackStack();
  popup->SetActive(false);
}

void PostManager::UpdatePostBox() {
  ReturnAllPostBoxes();
  for (const PostBox::Post& mail : DatabaseManager::inst->postbox.maillist) {
    auto& item = PoolManager::inst->GetPoolItem<PostItem>(PostItem::kPoolKey);
    item.node().SetParent(*contentsParent);
    item.SetPostItem(mail);
    const auto take = [this, idx = mail.idx] { Take(idx); };
    item.getButton->onClick.SetListener(take);
    item.getRVButton->onClick.SetListener([take] { Hub().RewardEvent(take, "0"); });
    item.SetActive(true);
    items_.push_back(&item);
  }
  ShowWhetherEmpty();
}

void PostManager::ReturnAllPostBoxes() {
  for (const PostItem* item : items_) PoolManager::inst->ReturnPoolObject(PostItem::kPoolKey, item->node());
  items_.clear();
  ShowWhetherEmpty();
}

void PostManager::ShowWhetherEmpty() {
  noPostSign->SetActive(items_.empty());
  unableButton->SetActive(items_.empty());
}

// By key, because the row may show another mail by the time a video has ended.
void PostManager::Take(int idx) {
  const auto row = std::ranges::find(items_, idx, [](const PostItem* item) { return item->mail().idx; });
  if (row == items_.end()) return;
  const PostItem& item = **row;
  items_.erase(row);

  DatabaseManager& client = *DatabaseManager::inst;
  // A page left open may still show a mail that the server holds no more.
  const bool over = item.mail().IsOver(TimeWatcher::inst->ReturnNow());
  if (over) {
    std::erase_if(client.postbox.maillist, [idx](const PostBox::Post& mail) { return mail.idx == idx; });
  } else {
    client.PostDataBaseGetMailCall(item.mail(), [&item] { item.GetPostReward(); });
  }
  Hub().PopSound(clip::kClick);
  RefreshDots();
  Hub().ErrorPopup(Tr(over ? kExpiredText : kRewardReceivedText));
  PoolManager::inst->ReturnPoolObject(PostItem::kPoolKey, item.node());
  ShowWhetherEmpty();
  client.PostDataBaseMailBoxCall();
}

void PostManager::TakeAll() {
  Hub().PopSound(clip::kClick);
  DatabaseManager::inst->GetAllPostMail();
  RefreshDots();
}

}  // namespace gorvik
