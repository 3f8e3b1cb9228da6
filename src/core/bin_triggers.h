#pragma once

#include <functional>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

class TrashObject;

// Hears of the trash that enters and leaves the Collider of its node, which it makes a trigger.
class TrashTrigger : public Component {
 public:
  void OnCreate() override;

 protected:
  virtual void OnTrashEnter(TrashObject& item) = 0;
  virtual void OnTrashExit(TrashObject&) {}
};

// The fill zone: what is in it is the load of the bin above it.
class TrashChecker : public TrashTrigger {
 protected:
  void OnTrashEnter(TrashObject& item) override;
  void OnTrashExit(TrashObject& item) override;
};

// Tells the tutorial when the pile has reached the fill line.
class MaxtimumLine : public TrashTrigger {
 public:
  // Runs `method` once, when trash has lain on the line for a moment without a break. Show the line first.
  void OnTutorial(std::function<void()> method);

 protected:
  void OnTrashEnter(TrashObject&) override { ++itemsInside_; }
  void OnTrashExit(TrashObject&) override { --itemsInside_; }

 private:
  Sequence Watch(std::function<void()> method) const;

  int itemsInside_ = 0;
};

// Across the bin's mouth: it sounds each piece of trash that falls in, however often one comes back.
class DropSound : public TrashTrigger {
 protected:
  void OnTrashEnter(TrashObject& item) override;
};

// Below the screen, it takes back what has missed the bin or fallen through it.
class OutObjectReturner : public TrashTrigger {
 protected:
  void OnTrashEnter(TrashObject& item) override;
};

}  // namespace gorvik
