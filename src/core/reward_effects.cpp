/*
 * Sends icons flying to a counter and credits the reward as they land. An OnEffect describes the
 * flight, and Fly turns it into a run that the launching sequence and the landing icons share. A
 * run stays in runs_ until its last icon lands, so that CreditAll can pay what is owed before a
 * save and DropAll can cancel it before a reset. The settled flag keeps icons that are still in
 * the air from paying again.
 */
#include "core/reward_effects.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game_manager.h"
#include "core/trash_can.h"
#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "engine/camera.h"
#include "engine/random.h"
#include "shop/gatcha_manager.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

constexpr float kGemFlightSeconds = 0.2f;

void CreditCoins(double coins) {
  // The bonus is applied when the coins are credited, so a buff that ends during the flight no
  // longer counts.
  Hub().AddPlayerMoney(coins, true, true);
}

void CreditGems(double gems) {
  Hub().AddPlayerGem(gems, "0");
  Hub().gachaManager->UpdateAllButtons();
}

void CreditExperience(double experience) {
  Record().exp += experience;
  Data().LevelUpCheck();
}

auto Through(void (GameManager::*add)(double)) {
  // Binds the hub, which leaves a function that takes just the amount, as Flight::credit is
  // called.
  return std::bind_front(add, &Hub());
}

}  // namespace

void FlyToCounter::OnCreate() {
  // The hub settles effects through this list, and it holds plain pointers, so an effect has to
  // live as long as the list is used.
  Hub().rewardEffects.push_back(this);
}

Vec2 FlyToCounter::CanOnScreen() {
  // The bin stands in the world while the icons fly on the screen, so its position has to be
  // converted.
  return Camera::main().WorldToScreenPoint(Hub().nowUsedTrashCan->node().position());
}

void FlyToCounter::Fly(double amount, Flight flight) {
  // `count` is the number of icons and must not be zero. An amount of 100 with 4 icons gives
  // shares of 25 and 100 still owed.
  runs_.push_back(std::make_shared<Run>(Run{std::move(flight), amount / count, amount, count}));
  Hub().StartSequence(Launch(runs_.back()));
}

Sequence FlyToCounter::Launch(std::shared_ptr<Run> run) {
  // Copied, because Land lowers iconsToLand while later icons may still be waiting to leave.
  const int icons = run->iconsToLand;
  // The whole launch takes the same time however many icons there are: 5 icons leave 0.05 seconds
  // apart in shares, and 0.1 apart otherwise.
  const double interval = (run->flight.inShares ? 0.25 : 0.5) / icons;
  co_await NextFrame();
  for (int launched = 0; launched < icons; ++launched) {
    LaunchIcon(run);
    co_await Wait(interval);
  }
}

void FlyToCounter::LaunchIcon(const std::shared_ptr<Run>& run) {
  const Flight& flight = run->flight;
  Node& icon = PoolManager::inst->GetPoolItem(flight.poolKey);
  Node* parent = flight.parent;
  // A layer that is not active would hide the icons, so they then fly on the common coin layer.
  if (flight.behind) parent = flight.behind->activeInHierarchy() ? flight.behind : Hub().coinEffectParent;
  icon.SetParent(*parent);
  // Behind whatever else its layer holds, such as the amount that floats up beside it.
  icon.SetSiblingIndex(0);
  // The narrower spread wins on each axis: an x of 100 on a card with a half width of 40 gives 40.
  const Vec2 spread =
      flight.within ? Vec2{std::min(x, flight.within->x), std::min(y, flight.within->y)} : Vec2{x, y};
  icon.SetPosition(flight.start +
                   Vec2{CosmeticRng().Range(-spread.x, spread.x), CosmeticRng().Range(-spread.y, spread.y)});
  icon.SetScale(1.25f);
  icon.SetActive(true);
  tween::Scale(icon, 1, flight.shrinkSeconds).SetEase(Ease::Linear);
  // The tween holds the run itself, so the run outlasts its removal from runs_ by CreditAll or
  // DropAll.
  tween::Move(icon, topCoinIcon->position(), flight.moveSeconds)
      .SetEase(Ease::Linear)
      .OnComplete([this, run, &icon] { Land(run, icon); });
}

// Asked at the start, as what pays may go back to its pool before the first icon leaves.
void FlyToCounter::Flight::Leave(const Node& from) {
  start = from.position();
  // Without such a surface above it, `behind` stays null and LaunchIcon uses the flight's parent.
  const auto* surface = from.FindInParents<RewardsFlyBehind>();
  behind = surface ? surface->layer : nullptr;
  // Each icon is seen to leave the card or the button that pays it.
  within = from.WorldRect().Size() / 2;
}

void FlyToCounter::Land(const std::shared_ptr<Run>& run, Node& icon) {
  const Flight& flight = run->flight;
  if (!flight.silent) Hub().PopSound(clip::kReward);
  PopCoin();
  PoolManager::inst->ReturnPoolObject(flight.poolKey, icon);
  const bool last = --run->iconsToLand == 0;
  if (last) runs_.remove(run);
  // For 10 coins and 5 icons, a flight in shares pays 2 at each landing. Any other flight pays
  // nothing four times and 10 at the fifth.
  if (run->settled || !(last || flight.inShares)) return;
  // The last icon brings the remainder, so that the shares add up to the whole.
  const double amount = last ? run->owed : run->share;
  // Taken off before the call, so that if crediting leads to CreditAll, it finds just the part
  // that is still unpaid.
  run->owed -= amount;
  flight.credit(amount);
}

void FlyToCounter::PopCoin() {
  for (Node* icon : {topCoinIcon, newsGemIcon}) {
    if (!icon) continue;
    // Icons can land in quick succession, and an earlier pop that was still running would work
    // against the new scale.
    tween::KillAll(*icon);
    icon->SetScale(1.5f);
    tween::Scale(*icon, 1, 0.1f);
  }
}

void FlyToCounter::CreditAll() {
  // The list is emptied first, so a credit that leads back here pays nothing twice. With 100 owed
  // in 4 shares and one landed, the remaining 75 are paid.
  for (const auto& run : std::exchange(runs_, {})) {
    run->settled = true;
    run->flight.credit(run->owed);
  }
}

void FlyToCounter::DropAll() {
  // The icons fly on and return to their pool, but pay nothing, so an old reward cannot reach a
  // record that has been reset.
  for (const auto& run : std::exchange(runs_, {})) run->settled = true;
}

FlyToCounter::Flight SellingCoinEffect::UsualFlight(Vec2 start) const {
  if (coinCheck) return {"CoinImage", Hub().coinEffectParent, start, CreditCoins};
  return {.poolKey = "GemImage",
          .parent = Hub().coinOverEffectParent,
          .start = start,
          .credit = CreditGems,
          .shrinkSeconds = kGemFlightSeconds,
          .moveSeconds = kGemFlightSeconds};
}

void SellingCoinEffect::OnEffect(double price) {
  Record().accumulatedPrice += price;
  // The accumulated price keeps its fraction, while the flight pays the amount rounded up.
  Fly(std::ceil(price), UsualFlight(CanOnScreen()));
}

void SellingCoinEffect::OnEffect(double price, const Node& startPoint) {
  if (coinCheck) Record().accumulatedPrice += price;
  Flight flight = UsualFlight(startPoint.position());
  flight.Leave(startPoint);
  Fly(std::ceil(price), std::move(flight));
}

void SellingCoinEffect::OnEffect(double price, const Node& startPoint, Node& parent, float timer,
                                 const std::function<void()>& credited) {
  if (coinCheck) Record().accumulatedPrice += price;
  Flight flight = UsualFlight(startPoint.position());
  flight.Leave(startPoint);
  if (credited) {
    // The usual credit is moved into the wrapper and runs first, so `credited` sees the new
    // balance. It also runs when CreditAll pays early, but not after DropAll.
    flight.credit = [credit = std::move(flight.credit), credited](double amount) {
      credit(amount);
      credited();
    };
  }
  // This parent counts when Leave has found no layer, since LaunchIcon prefers `behind`.
  flight.parent = &parent;
  flight.shrinkSeconds = kGemFlightSeconds;
  flight.moveSeconds = timer;
  Fly(price, std::move(flight));
}

void EXPEffect::OnEffect(double price) {
  // Each icon pays its own share, so one flight can run LevelUpCheck several times.
  Fly(price, {.poolKey = "EXPEffect",
              .parent = Hub().coinEffectParent,
              .start = CanOnScreen(),
              .credit = CreditExperience,
              .inShares = true,
              .silent = true});
}

void GetChewEffect::OnEffect(double price) {
  Record().accumulatedPrice += price;
  Fly(std::ceil(price), {"ChewImage", anchor, CanOnScreen(), Through(&GameManager::AddPlayerGum)});
}

void ToothEffecter::OnEffect(double price) {
  // The price is not rounded up here, unlike the gum's above.
  Fly(price, {"ToothEffect", anchor, CanOnScreen(), Through(&GameManager::AddPlayerTooth), true});
}

void PhoneEffect::OnEffect(double price) {
  // These icons leave from the anchor itself and not from the bin.
  Fly(price, {"PhoneEffect", anchor, anchor->position(), Through(&GameManager::AddPlayerPhone), true});
}

void RiceEffect::OnEffect(double price) {
  Fly(price, {"RiceEffect", anchor, anchor->position(), Through(&GameManager::AddPlayerRice), true});
}

void BookEffect::OnEffect(double price) {
  Fly(price, {"BookEffect", anchor, anchor->position(), Through(&GameManager::AddPlayerBook), true});
}

}  // namespace gorvik
