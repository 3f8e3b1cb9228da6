/*
 * Charges a gauge in tenth-second steps and, once it is full, lets a tap or auto press bring the
 * press down on the live trash. UseSkill empties the gauge and starts Press, which waits out the
 * wind-up, rolls for a critical and calls Strike. Strike leaves the damage in TrashPress::cnt
 * before it sets the trigger, because the animation calls back to show that number. nowUsed halts
 * charging and bars another press; nowAttack holds back auto press in Charge until the press is
 * gone.
 */
#include "progression/skill_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/money_effect.h"
#include "core/object_drop_controller.h"
#include "core/trash_can.h"
#include "core/trash_object.h"
#include "data/data_manager.h"
#include "data/shared_texts.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/ui.h"
#include "events/challenge_mode_manager.h"
#include "events/suika_game_manager.h"
#include "progression/buff_manager.h"
#include "progression/daily_quest_manager.h"
#include "progression/fever_manager.h"
#include "progression/mission_manager.h"
#include "ui/bottom_menu_manager.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

constexpr int kReadyText = 310003;
constexpr int kCriticalText = 900045;
constexpr int kSuperCriticalText = 900046;

constexpr double kChargeStep = 0.1;
constexpr double kBannerSeconds = 2;
constexpr const char* kPressQuests[] = {"101", "201"};

// Rows of the skill table. Their values are in hundred-thousandths.
constexpr int kCriticalChance = 1;
constexpr int kCriticalDamage = 2;
constexpr int kSuperChance = 3;
constexpr int kSuperDamage = 4;
constexpr int kWhole = 100000;

double SkillGrowth(int row) {
  return Data().skill.listskillRow.at(row).addend_value * EntryOrZero(Record().upgrade_Skill, row);
}

double SkillValue(int row) {
  return Data().skill.listskillRow.at(row).initial_value + SkillGrowth(row);
}

// With a value of 25000 out of 100000, about one roll in four succeeds.
bool Roll(int chanceRow) {
  return SkillValue(chanceRow) >= Rng().Range(0, kWhole);
}

float Raised(float damage, double hundredThousandths) {
  return damage + damage * static_cast<float>(hundredThousandths) / kWhole;
}

// Falls back to the first row when the table finds no foot, so the table must hold at least one
// row.
const Foots::Foot& EquippedFoot() {
  const Foots::Foot* foot = Data().foot.ReturnToID();
  return foot ? *foot : Data().foot.listfootRow.front();
}

float PressPower() {
  return static_cast<float>(Hub().ReturnPressPower(EquippedFoot().foot_power));
}

bool IsAutoPressOn() {
  return Hub().onAutoPressMode && !Hub().challengeMode->onMission;
}

// The ball-merge game covers the play field, which works on without its animations.
bool IsFieldInView() {
  return !Hub().suikaGameManager->onPlay;
}

}  // namespace

void TrashPress::SetDamage() const {
  MoneyEffect::Show(MoneyEffect::kDamage, *Hub().coinEffectParent, cnt);
}

// Stopping the earlier timer matters when two criticals come close together: it would otherwise
// hide the second banner before its two seconds are up.
void TrashPress::SetCritical() {
  SkillManager& skill = *Hub().skillManager;
  skill.critical->SetActive(true);
  // The banner outlasts the press body, and would never be hidden by a sequence of ours.
  bannerTimer_.Stop();
  bannerTimer_ = skill.After(kBannerSeconds, [&skill] { skill.CriticalClose(); });
}

double SkillManager::ChargeGauge() const {
  return EquippedFoot().foot_gauge * Hub().ReturnBonusPressCharge();
}

double SkillManager::ChargePower() const {
  return Hub().buffManager->ReturnBuff(slot::kChargeSpeed) * (Hub().feverManager->onNow ? 2 : 1);
}

void SkillManager::OnStart() {
  StartSequence(Charge());
}

Sequence SkillManager::Charge() {
  for (;;) {
    co_await Wait(kChargeStep);
    if (nowUsed) continue;
    pressCharge += ChargePower();
    DrawGauge();
    if (IsAutoPressOn() && !nowAttack) UseSkill();
  }
}

void SkillManager::DrawGauge() {
  const double gauge = ChargeGauge();
  fillGauge->fillAmount = static_cast<float>(pressCharge / gauge);
  ShowReady(IsFull());
  // With a gauge of 100, a charge of 40 and a power of 2 per step, 60 / 2 * 0.1 gives 3 seconds.
  const double secondsLeft = (gauge - pressCharge) / ChargePower() * kChargeStep;
  countDown->SetText(IsFull() ? Tr(kReadyText) : Tr(kChargeTimeText, ToFixedText(secondsLeft, 0)));
}

// While the ball-merge game is open the animator is left alone; the next redraw after it closes
// sets the right state.
void SkillManager::ShowReady(bool ready) {
  if (IsFieldInView()) myAnim->SetBool("show", ready);
}

void SkillManager::ChargeGaugeDamage() {
  if (!onMode) return;
  // The penalty is counted in charging steps: a table value of 500 takes away what 5 steps, or
  // half a second, would gain. Charge runs on past the full mark, so the clamp also cuts a
  // surplus: 130 less 20 in a gauge of 100 is still full.
  const int steps = Data().common.lost_trash_penalty_time / 100;
  pressCharge = std::clamp(pressCharge - ChargePower() * steps, 0.0, ChargeGauge());
  DrawGauge();
  if (IsAutoPressOn()) UseSkill();
}

void SkillManager::ResetSkill() {
  nowUsed = false;
  pressCharge = 0;
  DrawGauge();
}

void SkillManager::FullCharge() {
  pressCharge = EquippedFoot().foot_gauge;
}

void SkillManager::UseSkill() {
  GameManager& hub = Hub();
  if (nowUsed || !IsFull() || hub.nowUsedTrashCan->trashs.empty()) return;
  nowUsed = nowAttack = true;
  pressCharge = 0;
  DrawGauge();
  unenableFoot->SetActive(true);
  hub.missionManager->AddSkillCount();
  hub.bottomMenuManager->SetGuardianAnimation(GuardianAnimType::compress);
  for (const char* quest : kPressQuests) hub.dailyQuestManager->CheckQuest(quest, 1);
  hub.PopSound(clip::kPressHit);
  // nowUsed is cleared before Press has ended, so a new press can start during the last recovery.
  // Without the stop, the old sequence would clear nowAttack and hide the new press halfway.
  press_.Stop();
  press_ = StartSequence(Press());
}

bool SkillManager::CriticalCheck() {
  return Roll(kCriticalChance);
}

bool SkillManager::SuperCriticalCheck() {
  return Roll(kSuperChance);
}

Sequence SkillManager::Press() {
  const float powerAtTap = PressPower();
  DataManager::LoadSpriteAsync(EquippedFoot().img_name, *foot);
  pressBodys->SetActive(IsFieldInView());
  pressBodys->Reset();
  co_await Wait(kWindUpSeconds);

  Blow blow = Blow::Normal;
  if (CriticalCheck()) blow = SuperCriticalCheck() ? Blow::SuperCritical : Blow::Critical;
  // A normal blow reads the power again after the wind-up, while a critical keeps the power from
  // the tap.
  Strike(blow, blow == Blow::Normal ? PressPower() : powerAtTap);
  if (blow == Blow::SuperCritical) co_await Wait(kRecoverySeconds);
  nowUsed = false;
  co_await Wait(kRecoverySeconds);

  nowAttack = false;
  pressBodys->SetActive(false);
  unenableFoot->SetActive(false);
}

void SkillManager::Strike(Blow blow, float damage) {
  GameManager& hub = Hub();
  const char* animation = "show";
  if (blow != Blow::Normal) {
    const bool isSuper = blow == Blow::SuperCritical;
    damage = Raised(damage, SkillValue(kCriticalDamage));
    // The raises compound, and this one counts only the upgrades, not the row's initial value: 100
    // raised by 50000 and then by 20000 becomes 150 and then 180.
    if (isSuper) damage = Raised(damage, SkillGrowth(kSuperDamage));
    animation = isSuper ? "SuperPower" : "Power";
    CriticalClose();
    criticalText->SetText(Tr(isSuper ? kSuperCriticalText : kCriticalText));
    ++Record().criticalCount;
    hub.missionManager->SetDamage(damage);
  }
  hub.trashPress->cnt = damage;
  if (pressBodys->activeSelf()) pressBodys->SetTrigger(animation);
  for (TrashObject* item : hub.objectDrop->nowEnableTrashs) {
    if (item->hp > 0) item->Hit(damage);
  }
}

}  // namespace gorvik
