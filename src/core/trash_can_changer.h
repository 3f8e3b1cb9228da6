#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// Places the bin in use and swaps it for another.
// Not built yet.
class TrashCanChanger : public Component {
 public:
  void SetTrashCan();
  void TrashCanChange(int id);
  void OnStartChangeSquence(int id);
  int ReturnMyThemeID(int id) const;

  bool onNow = false;
};

}  // namespace gorvik
