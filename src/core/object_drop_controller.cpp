#include "core/object_drop_controller.h"

namespace gorvik {

// Not built yet.
void ObjectDropController::DropStart() {}

void ObjectDropController::DropStop() {}

void ObjectDropController::SetDropTable() {}

void ObjectDropController::AddDropTable(int) {}

void ObjectDropController::ResetDropCooldown() {}

void ObjectDropController::ResetEnableTrashs() {}

void ObjectDropController::ChallengeRandomDrop() {}

void ObjectDropController::RandomDropSetting() {}

void ObjectDropController::RandomDropStopper() {}

}  // namespace gorvik
