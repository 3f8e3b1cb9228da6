#include "services/local_notification_manager.h"

namespace gorvik {

// Not built yet.
void LocalNotificationManager::OnStart() {}

}  // namespace gorvik
