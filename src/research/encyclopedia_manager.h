#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The collection book.
// Not built yet.
class EncyclopediaManager : public Component {
 public:
  void PageNoticeCheck();
  void OpenPage();
  void UpdateAllPage();
};

}  // namespace gorvik
