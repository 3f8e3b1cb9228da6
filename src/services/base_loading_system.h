#pragma once

#include "engine/component.h"

namespace gorvik {

// Keeps the splash up while the analytics service starts, then loads the main scene.
class BaseLoadingSystem : public Component {
 public:
  static inline BaseLoadingSystem* inst = nullptr;

  ~BaseLoadingSystem() override;
  void OnCreate() override { inst = this; }
  void Start() override { StartSequence(Loading()); }

  void AfterFireBaseInit() { onFirebase_ = true; }

  Node* loadingPage = nullptr;

 private:
  Sequence Loading();

  bool onFirebase_ = false;
};

}  // namespace gorvik
