/*
 * Carries a draw from payment to the result panel, and repeats it while autoGacha is on. PlayGacha
 * fills draw_, takes the payment and starts RunDraws, which enters the prizes in the record,
 * reveals them cell by cell and then asks CanRepeat whether to pay for another round. draw_ ties
 * the steps together, so it stays fixed while a sequence runs, apart from its payment. ExitReward
 * can end the sequence early.
 */
#include <algorithm>
#include <utility>

#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "progression/daily_quest_manager.h"
#include "services/firebase_manager.h"
#include "shop/gatcha_manager.h"
#include "shop/gem_payment.h"
#include "ui/clips.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr int kTooFewTicketsText = 260015;

constexpr double kCellSeconds = 0.03;
constexpr double kGrandPrizeSeconds = 1.5;
constexpr double kRepeatSeconds = 1;
constexpr float kCrowdedCellScale = 0.45f;

int ListPageOf(int machine) {
  if (machine == gacha::kGuardian) return BottomMenuManager::kGuardianPage;
  return machine == gacha::kFoot ? BottomMenuManager::kFootPage : BottomMenuManager::kArtifactPage;
}

std::string LevelName(int level, int topLevel) {
  // Levels are stored from 0 and shown from 1: with a top of 9, level 8 reads Lv.9 and level 9
  // reads Lv.MAX.
  return level < topLevel ? Format("Lv.{0}", level + 1) : "Lv.MAX";
}

}  // namespace

bool GatchaManager::PlayGacha(int machine, int cnt, bool isFree) {
  // The running check comes first: a draw under way still reads draw_, which must not change
  // beneath it.
  if (draws_.IsRunning() || RefuseIfExhausted(machine)) return false;
  // Pay and RunDraws work from draw_, so it is filled before payment. On a refusal the old value
  // returns, because the result panel may still offer to repeat it.
  const Draw previous = std::exchange(draw_, {machine, cnt, Payment::Free});
  if (isFree) {
    // Left on, the repeat would go on from a free draw to paid ones.
    AutoSetting(false);
  } else if (!Pay()) {
    draw_ = previous;
    return false;
  }
  draws_ = StartSequence(RunDraws());
  return true;
}

bool GatchaManager::RefuseIfExhausted(int machine) {
  const bool exhausted = gacha::IsExhausted(machine);
  if (exhausted) Hub().ErrorPopup(Tr(gacha::AtTheTopText(machine)));
  return exhausted;
}

bool GatchaManager::Pay() {
  if (gacha::PaysWithTickets(draw_.machine, draw_.count)) {
    draw_.payment = Payment::Tickets;
    gacha::PayTickets(draw_.machine, draw_.count);
    return true;
  }
  if (!TryPayGems(gacha::ReturnGachaPrice(draw_.machine, draw_.count))) return false;
  draw_.payment = Payment::Diamonds;
  if (draw_.count > 1)
    FirebaseManager::EventLog("dia_use", "id", gacha::Name(draw_.machine) + ToText(draw_.count));
  return true;
}

void GatchaManager::AutoSetting(bool on) {
  autoGacha = on;
  autoCheck->SetActive(on);
}

void GatchaManager::OpenReward() {
  PlayClick();
  if (!gachaPanel->activeSelf()) Hub().SetUIBoolean([this] { ExitReward(); });
  gachaPanel->SetActive(true);
  autoBtn->SetActive(draw_.payment != Payment::Free);
  replayBtn_Free->SetActive(draw_.payment == Payment::Free);
  ResetItems();
}

void GatchaManager::ExitReward() {
  // Stopping skips the tail of RunDraws, so its closing steps are made up here; without EndDraws
  // the back key could stay locked. They must precede ResetItems below, which hides the button
  // block that EndDraws shows.
  if (draws_.IsRunning()) {
    draws_.Stop();
    ShowOutcome();
    EndDraws();
  }
  PlayClick();
  gachaPanel->SetActive(false);
  ResetItems();
  AutoSetting(false);
  Hub().PopBackStack();
}

void GatchaManager::ResetItems() const {
  buttonBlock->SetActive(false);
  for (Node* cell : itemParents->Children()) {
    PoolManager::inst->ReturnPoolObject(EquipItemBox::kPoolKey, *cell);
  }
}

Sequence GatchaManager::RunDraws() {
  Hub().backBtnLock = true;
  while (true) {
    OpenReward();
    co_await Reveal(TakePrizes());
    ShowOutcome();
    if (!CanRepeat()) break;
    co_await Wait(kRepeatSeconds);
    // The player may have switched the repeat off in the meantime.
    if (!CanRepeat()) break;
    PayForRepeat();
    // From here on the back key is a way out of the repeats.
    Hub().backBtnLock = false;
  }
  EndDraws();
}

// Everything is in the record before the first cell shows, so the reveal can be cut short at any point.
std::vector<gacha::Prize> GatchaManager::TakePrizes() {
  const int machine = draw_.machine;
  if (machine != gacha::kTalisman) {
    for (const char* quest : {"103", "203"}) Hub().dailyQuestManager->CheckQuest(quest, draw_.count);
  }
  // AdvanceLevel runs in here, so a level earned by earlier draws is stored before Roll is called.
  SetNowLevel(machine);
  FirebaseManager::EventLog("gacha", "id", gacha::Name(machine));
  // The exchange spends the flag, so just one draw is scripted; a draw from another machine leaves
  // it set.
  const bool scripted = machine == gacha::kFoot && std::exchange(onTutorialFoot, false);
  std::vector<gacha::Prize> prizes =
      scripted ? gacha::tutorialGetSet(draw_.count) : gacha::Roll(machine, draw_.count);
  // Sets isBest, which ShowCell reads, so it must precede the reveal.
  gacha::Collect(machine, prizes);
  if (machine != gacha::kTalisman) UpdateMission();
  return prizes;
}

// The prizes are taken by value, so the coroutine owns them across its waits. Ten plain cells take
// 0.3 seconds; one prize of the grandest kind among them adds 1.5.
Sequence GatchaManager::Reveal(std::vector<gacha::Prize> prizes) {
  for (int index = 0; index < Count(prizes); ++index) {
    ShowCell(prizes[index], index);
    if (gacha::Grandeur(prizes[index].tier) == gacha::kGrandest) co_await Wait(kGrandPrizeSeconds);
    Hub().PopSound(clip::kGachaDraw);
    co_await Wait(kCellSeconds);
  }
}

void GatchaManager::ShowCell(const gacha::Prize& prize, int index) const {
  const auto& anchors = draw_.count == gacha::kFiftyDraws ? slot55
                        : draw_.count == gacha::kTenDraws ? slot11
                                                          : slot1;
  const Node& anchor = *NearestRow(anchors, index);
  itemParents->SetScale(anchor.parent()->scale());

  auto& cell = PoolManager::inst->GetPoolItem<EquipItemBox>(EquipItemBox::kPoolKey);
  cell.node().SetParent(*itemParents);
  cell.node().SetLocalPosition(anchor.localPosition());
  cell.node().SetScale(anchors.size() == 1 ? 1 : kCrowdedCellScale);

  // Null for machines without tiers: their cells show no grade and fall back to color 1, the first
  // frame.
  const EquipmentRow* row =
      gacha::HasTiers(draw_.machine) ? &gacha::Equipment(draw_.machine, prize.row) : nullptr;
  const int color = row ? row->color : 1;
  cell.item->SetPicture(gacha::PrizePicture(draw_.machine, prize.row));
  cell.box->SetPicture(NearestRow(itemBoxs, color - 1));
  // Cells are reused from the pool, so the grade and the line are set either way, or those of an
  // earlier prize could linger.
  cell.grade->SetActive(row != nullptr);
  if (row) cell.grade->SetText(row->grade);
  cell.line->SetActive(prize.isBest);
  cell.SetActive(true);
  cell.myAnim->SetTrigger(gacha::RevealTrigger(gacha::Grandeur(prize.tier), color));
}

void GatchaManager::ShowOutcome() {
  SetReplayButton();
  UpdateAllButtons();
  Menu().RefreshList(ListPageOf(draw_.machine));
}

// Switches the repeat off when its funds have ended. Once tickets have paid, diamonds never take over.
bool GatchaManager::CanRepeat() {
  if (!autoGacha) return false;
  const bool onTicketAuto = draw_.payment == Payment::Tickets;
  const bool funded = onTicketAuto ? gacha::PaysWithTickets(draw_.machine, draw_.count)
                                   : gacha::CanPay(draw_.machine, draw_.count);
  // Funds are asked first, so a short purse and an exhausted machine never raise two popups.
  if (funded && !RefuseIfExhausted(draw_.machine)) return true;
  AutoSetting(false);
  if (!funded && onTicketAuto) Hub().ErrorPopup(Tr(kTooFewTicketsText));
  return false;
}

void GatchaManager::PayForRepeat() {
  if (gacha::PaysWithTickets(draw_.machine, draw_.count)) {
    // Pay also records Tickets as the payment, so a run begun with diamonds is held to tickets
    // from here on.
    Pay();
  } else {
    // Needs no check of its own, as CanRepeat has just found the draw affordable.
    Hub().RemovePlayerGem(gacha::ReturnGachaPrice(draw_.machine, draw_.count));
  }
}

void GatchaManager::EndDraws() {
  buttonBlock->SetActive(true);
  SetNowLevel(draw_.machine);
  UpdateAllButtons();
  Hub().backBtnLock = false;
}

void GatchaManager::SetReplayButton() const {
  ShowDrawPrice(draw_.machine, draw_.count, *replayIcon, *replayButtonPrice);
  unactiveBtn->SetActive(!gacha::CanDraw(draw_.machine, draw_.count));
}

void GatchaManager::SetNowLevel(int machine) const {
  gaugeBar->SetActive(gacha::HasTiers(machine));
  if (!gacha::HasTiers(machine)) return;
  // This raises the stored level, so the method changes the record although it is const. The names
  // bind by position and must follow the field order of LevelProgress.
  const auto [level, topLevel, draws, drawsNeeded] = gacha::AdvanceLevel(machine);
  const bool isGuardian = machine == gacha::kGuardian;
  nowLevel->SetText(LevelName(level, topLevel));
  nextLevel->SetText(LevelName(level + 1, topLevel));
  // With a top of 9 at level 8, guardians still show Lv.MAX as the next level, while press feet
  // show none.
  nextLevel->SetActive(isGuardian ? level < topLevel : level + 1 < topLevel);
  levelGaugeBackground->SetActive(level < topLevel || !isGuardian);
  levelGauge->SetActive(level < topLevel);
  // The floor of 1 keeps a drawsNeeded of 0 from dividing by zero.
  levelGauge->fillAmount = static_cast<float>(draws) / static_cast<float>(std::max(1, drawsNeeded));
  levelCount->SetText(Format("{0}/{1}", draws, drawsNeeded));
}

}  // namespace gorvik
