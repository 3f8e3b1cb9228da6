/*
 * Chooses the guardian's skin and animation from the record and the fever state. Lasting
 * animations are played directly, while short gestures go through PlayOnce, which hands back to
 * SetGuardian after a second.
 */
#include "data/data_manager.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/rig.h"
#include "progression/fever_manager.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr double kGestureSeconds = 1;

const char* EitherOf(const char* one, const char* other) {
  return Engine::current().cosmeticRandom.Range(0, 2) == 0 ? one : other;
}

}  // namespace

void BottomMenuManager::SetGuardian() {
  const int id = Record().nowUsedGuardian;
  guardian->SetActive(id > 0);
  if (id <= 0) return;
  // The guardian in the table's first row wears the skin "default"; any other skin is named by the
  // guardian's id.
  guardian->SetSkin(Data().guardian.ReturnIndex(id) == 0 ? "default" : ToText(id));
  guardian->Play(Hub().feverManager->onNow ? "fever" : EitherOf("idle1", "idle2"));
}

void BottomMenuManager::SetGuardianAnimation(GuardianAnimType key) {
  switch (key) {
    case GuardianAnimType::idle1: return guardian->Play("idle1");
    case GuardianAnimType::idle2: return guardian->Play("idle2");
    case GuardianAnimType::fever: return guardian->Play("fever");
    case GuardianAnimType::victory: return guardian->Play("victory");
    case GuardianAnimType::compress: return PlayOnce("compress");
    case GuardianAnimType::sell: return PlayOnce(EitherOf("sell1", "sell2"));
  }
}

void BottomMenuManager::PlayOnce(const char* animation) {
  // A gesture never interrupts the fever animation.
  if (Hub().feverManager->onNow) return;
  guardian->Play(animation);
  // A second gesture 0.6 seconds after the first moves the return to 1.6 seconds, instead of being
  // cut off at 1.
  guardianReturn_.Stop();
  guardianReturn_ = After(kGestureSeconds, [this] { SetGuardian(); });
}

}  // namespace gorvik
