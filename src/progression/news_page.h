#pragma once

#include "core/scene_classes.h"
#include "data/tables/trash_tables.h"
#include "engine/component.h"

namespace gorvik {

// The newspaper that closes a theme.
// Not built yet.
class NewsPage : public Component {
 public:
  void NewsPageSequence(const Themes::Theme& theme, int id);
};

}  // namespace gorvik
