/*
 * Dresses the guardian figure and picks its animation from the record and the fever state.
 * Gestures run through PlayOnce, whose timer ends in SetGuardian, so the figure returns to
 * whatever is equipped by then.
 */
#include "ui/guardian_view.h"

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/rig.h"
#include "progression/fever_manager.h"

namespace gorvik {
namespace {

constexpr double kGestureSeconds = 1;

const char* EitherOf(const char* one, const char* other) {
  return Engine::current().cosmeticRandom.Range(0, 2) == 0 ? one : other;
}

}  // namespace

void GuardianView::SetGuardian() {
  const int id = Record().nowUsedGuardian;
  figure_.SetActive(id > 0);
  if (id <= 0) return;
  // The first guardian of the table wears the skin "default"; the others' skins are named by their
  // id.
  figure_.SetSkin(Data().guardian.ReturnIndex(id) == 0 ? "default" : ToText(id));
  figure_.Play(Hub().feverManager->onNow ? "fever" : EitherOf("idle1", "idle2"));
}

void GuardianView::SetGuardianAnimation(GuardianAnimType key) {
  switch (key) {
    case GuardianAnimType::idle1: return figure_.Play("idle1");
    case GuardianAnimType::idle2: return figure_.Play("idle2");
    case GuardianAnimType::fever: return figure_.Play("fever");
    case GuardianAnimType::victory: return figure_.Play("victory");
    case GuardianAnimType::compress: return PlayOnce("compress");
    case GuardianAnimType::sell: return PlayOnce(EitherOf("sell1", "sell2"));
  }
}

void GuardianView::PlayOnce(const char* animation) {
  // During fever a gesture is dropped, so the fever animation goes on.
  if (Hub().feverManager->onNow) return;
  figure_.Play(animation);
  // Otherwise a gesture begun 0.8 seconds after another would be cut off after 0.2 seconds by the
  // older timer.
  backToIdle_.Stop();
  backToIdle_ = After(kGestureSeconds, [this] { SetGuardian(); });
}

}  // namespace gorvik
