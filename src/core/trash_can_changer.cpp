#include "core/trash_can_changer.h"

namespace gorvik {

// Not built yet.
void TrashCanChanger::SetTrashCan() {}

void TrashCanChanger::TrashCanChange(int) {}

void TrashCanChanger::OnStartChangeSquence(int) {}

int TrashCanChanger::ReturnMyThemeID(int) const {
  return 3001;
}

}  // namespace gorvik
