#pragma once

#include <functional>

#include "core/game_manager.h"
#include "scenes/main/layers.h"

namespace gorvik {

// A screen of an outside service. It is no page of the game, so while it is shown the back key is its own
// and the pages beneath stay as they are.
class ServiceScreen : public Component {
 public:
  void OnEnable() override {
    Hub().backKeyOverride = [this] { OnBackKey(); };
  }
  void OnDisable() override {
    if (GameManager::instance) Hub().backKeyOverride = nullptr;
  }

 protected:
  virtual void OnBackKey() { SetActive(false); }
};

void BuildHouseAds(OnPlayScene& scene);
void BuildConsentForm(OnPlayScene& scene);
void BuildGamesScreens(OnPlayScene& scene);

}  // namespace gorvik
