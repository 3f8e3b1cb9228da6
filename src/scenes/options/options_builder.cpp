#include "scenes/builders.h"
#include "scenes/main/dummy.h"
#include "services/local_notification_manager.h"
#include "services/option_manager.h"

namespace gorvik {

// Not built yet.
void BuildOptions(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.optionManager = &AddManager<OptionManager>(scene);
  hub.localNotificationManager = &AddManager<LocalNotificationManager>(scene);
}

}  // namespace gorvik
