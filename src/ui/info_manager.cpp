#include "ui/info_manager.h"

#include "core/game_manager.h"
#include "ui/clips.h"

namespace gorvik {

// Not built yet.
void InfoManager::SetStatus() {}

void InfoManager::ExitPage() {
  Hub().SetVolume(false);
  Hub().PopSound(clip::kClick);
  Hub().PopBackStack();
  SetActive(false);
}

}  // namespace gorvik
