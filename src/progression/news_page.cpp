/*
 * Plays a theme's closing story entry by entry and then starts the bin change. NewsPageSequence
 * resets the page and loads the list of entries; CallScript draws one and arms the touch panel
 * with its id and reward. Each accepted tap pays that entry if it is still unpaid, then shows the
 * next one or closes the page. Payments run as sequences of their own beside the story, and the
 * paid ids in the save record keep a replayed story from paying again.
 */
#include "progression/news_page.h"

#include "core/game_manager.h"
#include "core/money_effect.h"
#include "core/reward_effects.h"
#include "core/trash_can_changer.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/ui.h"
#include "platform/platform.h"
#include "services/firebase_manager.h"

namespace gorvik {
namespace {

// The two entry types that can be drawn, as numbered in the endings table.
constexpr int kFrontPage = 1;
constexpr int kSpokenLine = 2;

constexpr double kTouchCooldownSeconds = 1;
constexpr double kDiamondLandingSeconds = 0.75;
constexpr double kHidingSeconds = 0.8;

}  // namespace

void NewsPage::NewsPageSequence(const Themes::Theme& theme, int id) {
  title->SetPicture(titles[Platform::current().device.language == "ko" ? 0 : 1]);
  for (Node* part : {gemBox, grayGround, boxObject, newsPage}) part->SetActive(false);
  canvas->SetActive(true);
  myAnim->Reset();
  id_ = id;
  SetNews(theme.ending_news);
}

void NewsPage::SetNews(const std::vector<int>& arr) {
  scriptIds_ = arr;
  cnt_ = 0;
  // Should the first entry show nothing, a tap still moves on.
  SetTouchPanel(kNone, 0);
  if (!scriptIds_.empty()) CallScript(scriptIds_.front());
}

// An entry that is absent or of another type returns before the touch panel is armed again. The
// previous listener stays, so the next tap still moves the story on.
void NewsPage::CallScript(int entryId) {
  const Endings::Ending* entry = Data().ending.ReturnEnding(entryId);
  if (!entry) return;
  if (entry->type == kFrontPage) {
    headline->SetText(Tr(entry->content));
    DataManager::LoadSpriteAsync(entry->img_name, *picture);
    newsPage->SetActive(true);
  } else if (entry->type == kSpokenLine) {
    DataManager::LoadSpriteAsync(entry->img_name, *profile);
    name->SetText(Tr(entry->character_name));
    discript->SetText(Tr(entry->content));
    // Switched off first, so that each line pops up.
    boxObject->SetActive(false);
    for (Node* part : {gemBox, grayGround, boxObject}) part->SetActive(true);
  } else {
    return;
  }
  SetTouchPanel(entryId, entry->dia);
}

void NewsPage::SetTouchPanel(int entryId, int reward) {
  touchPanel->onClick.SetListener([this, entryId, reward] { OnTouch(entryId, reward); });
}

// Taps within a second of an accepted one are dropped, so a double tap cannot skip a line. The
// counter is raised before it is compared: with three entries the third tap makes it 3 and closes
// the page.
void NewsPage::OnTouch(int entryId, int reward) {
  if (isCooldown_) return;
  isCooldown_ = true;
  After(kTouchCooldownSeconds, [this] { isCooldown_ = false; });
  if (reward > 0 && !Contains(Record().otherData.paidEndingIds, entryId)) CallRunyEffect(entryId, reward);
  if (++cnt_ < scriptIds_.size()) return CallScript(scriptIds_[cnt_]);
  // At once, because the cooldown ends before the page does.
  touchPanel->onClick.RemoveAllListeners();
  StartSequence(Close());
}

// The amount and the diamonds have separate delays, so they run side by side and neither waits for
// the other.
void NewsPage::CallRunyEffect(int entryId, int reward) {
  StartSequence(ShowAmount(reward));
  StartSequence(FlyDiamonds(entryId, reward));
}

Sequence NewsPage::ShowAmount(int reward) {
  co_await Wait(rubyEffectDelay);
  MoneyEffect& amount = MoneyEffect::Show(kRubyEffectKey, *effectAnchor, reward);
  amount.myText->SetText(Format("+{0}", reward));
  co_await Wait(rubyEffectTimer);
  amount.ReturnObject();
}

Sequence NewsPage::FlyDiamonds(int entryId, int reward) {
  co_await Wait(coinEffectDelay);
  // The line is marked paid with the diamonds and kept at once, so that no end of the game, however sudden,
  // keeps the one without the other.
  const auto markPaid = [entryId] {
    AddOnce(Record().otherData.paidEndingIds, entryId);
    Data().SaveData();
  };
  Hub().gemEffect->OnEffect(reward, profile->node(), *Hub().coinOverEffectNewsParent, coinEffectTime,
                            markPaid);
  FirebaseManager::EventLog("dia_get", "id", "고르빅일보 대사 넘김");
}

// The first wait leaves the last tap's diamonds time to land: 0.3 + 0.75 seconds with the default
// delay. The bin change starts as the page begins to hide, and the canvas goes off 0.8 seconds
// later, when the hiding has had its time.
Sequence NewsPage::Close() {
  co_await Wait(coinEffectDelay + kDiamondLandingSeconds);
  myAnim->SetTrigger("hide");
  Hub().trashCanChanger->OnStartChangeSquence(id_);
  co_await Wait(kHidingSeconds);
  canvas->SetActive(false);
}

}  // namespace gorvik
