#include "core/trash_can.h"

namespace gorvik {

// Not built yet.
void TrashCan::SetTrashCan() {}

void TrashCan::UpdataTrashCan() {}

void TrashCan::ScreenSetter() {}

}  // namespace gorvik
