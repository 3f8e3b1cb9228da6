#include "core/trash_object_selling_manager.h"

namespace gorvik {

// Not built yet.
void TrashObjectSellingManager::SellingTrash(bool) {}

void TrashObjectSellingManager::SellingTrashBin() {}

}  // namespace gorvik
