/*
 * Fires the "show" trigger on the hub's camera animator, reading onPlay on each call.
 */
#include "ui/shake_effect.h"

#include "core/game_manager.h"
#include "engine/animator.h"
#include "events/suika_game_manager.h"

namespace gorvik::ShakeEffect {

void ShakeNow() {
  if (!Hub().suikaGameManager->onPlay) Hub().cameraShake->SetTrigger("show");
}

}  // namespace gorvik::ShakeEffect
