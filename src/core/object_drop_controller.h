#pragma once

#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

class TrashObject;

// The seconds that a tap has gained, floating up from the finger.
class DiscountTimerEffect : public Component {
 public:
  static constexpr const char* kPoolKey = "DiscountEffect";
  static constexpr float kSeconds = 1;

  void SetEffect(float count);

  Text* myText = nullptr;
};

// Makes trash fall into the bin: one countdown for each unlocked kind of the theme, which taps shorten.
class ObjectDropController : public Component {
 public:
  void Update() override;

  void DropStart() { useDrop = true; }
  void DropStop() { useDrop = false; }

  void SetDropTable();
  // The new kind falls at once.
  void AddDropTable(int id);
  void ResetDropCooldown();
  void SetNowTimerToFever();

  // The trickle behind the title page.
  void RandomDropSetting();
  void RandomDropStopper() { stopper_ = true; }
  // The trickle is a show: what it heaps up is no load of the player's, and sets no record.
  bool IntroRunning() const { return introStarted_ && !stopper_; }
  // The head start that research gives in a challenge.
  void ChallengeRandomDrop();

  TrashObject& Spawn(int id);
  // Sends one item, or all that are alive, back to the pool.
  void ReturnTrash(TrashObject& item);
  void ResetEnableTrashs();

  bool useDrop = false;
  bool useTouch = true;
  // Every tap is worth a whole second.
  bool onTutorial = false;
  // Taps count even on the interface.
  bool tutorial1 = false;

  Node* spawnPoint = nullptr;
  float spawnRange = 0;

  // Every item that is alive, oldest first, and where a challenge sets that list aside.
  std::vector<TrashObject*> nowEnableTrashs;
  std::vector<TrashObject*> enableTrashsSave;
  // The kinds that fall, and the seconds until each does.
  std::vector<int> dropTable;
  std::vector<float> dropCount;

 private:
  void DiscountDropCount(Vec2 tapPoint);
  Sequence IntroDrop();

  bool stopper_ = false;
  bool introStarted_ = false;
};

}  // namespace gorvik
