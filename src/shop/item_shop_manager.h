#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The shop.
// Not built yet.
class ItemShopManager : public Component {
 public:
  void ReturnTimer(float seconds);
  void OnStart();
  void Closer();
  void UpdatePage();
  void UpdatePage3();
  void UpdateEvent01Page() {}
  void GetItem(int goodsId, int count);
};

}  // namespace gorvik
