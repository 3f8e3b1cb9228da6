#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

class ThemeObject : public Component {};

// Shows the stage of the theme in use.
// Not built yet.
class ThemeManager : public Component {
 public:
  void SizeCheckerSet();
  void ThemeChanger(int id, int canId, bool keepMusic);
  ThemeObject* ReturnThemeObject(int id) const;
};

}  // namespace gorvik
