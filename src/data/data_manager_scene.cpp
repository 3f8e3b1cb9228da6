/*
 * Switches to the Splash scene and fills images with pictures looked up by key.
 */
#include "core/game_manager.h"
#include "data/data_manager.h"
#include "engine/drawing/image.h"
#include "engine/drawing/pictures.h"
#include "engine/engine.h"

namespace gorvik {

void DataManager::LeaveScene() {
  if (GameManager::instance) Hub().isStartComplete = false;
  Engine::current().LoadScene("Splash");
}

void DataManager::LoadSpriteAsync(const std::string& key, Image& target) {
  // Keys built from kNone contain -999; they leave the target as it is.
  if (key.empty() || key.find("-999") != std::string::npos) return;
  if (const Picture* picture = Engine::current().pictures().Find(key)) target.SetPicture(picture);
}

}  // namespace gorvik
