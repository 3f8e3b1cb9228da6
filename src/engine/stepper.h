#pragma once

#include <vector>

namespace gorvik {

class Component;

// The running components that want steps, in the order in which they were switched on. Nothing else is
// visited, so a hidden page costs nothing.
class Stepper {
 public:
  void Add(Component& component);
  void Remove(const Component& component);

  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();

 private:
  // A removed component leaves a null behind, since the list may be in the middle of a walk.
  using List = std::vector<Component*>;

  void Run(List& list, void (Component::*step)());

  List starts_;
  List fixed_;
  List updates_;
  List late_;
};

}  // namespace gorvik
