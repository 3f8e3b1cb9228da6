#pragma once

#include "engine/ui.h"
#include "scenes/main/layers.h"

namespace gorvik {

// Not built yet.
// A widget that is never shown, for a field whose page does not exist.
inline Node& Dummy(OnPlayScene& scene) {
  Node& hidden = scene.managers.AddChild();
  hidden.SetActive(false);
  return hidden.AddChild();
}

template <class T>
T& Dummy(OnPlayScene& scene) {
  return Dummy(scene).Add<T>();
}

}  // namespace gorvik
