#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

class Picture;

// The chain of guide missions and its panel on the main screen. Nobody tells it that a mission is complete:
// whoever changes something that a mission may ask for has the panel redrawn, which tests it again.
class MissionManager : public Component {
 public:
  void Start() override;

  // Redraws the panel for mission `order`. Once lit it stays so until the mission is claimed.
  void SetComment(int order);
  bool MissionCheck(int order) const;

  // Each notes the progress and redraws the panel.
  void AddTutorialCount(int cnt);
  void AddSkillCount(int cnt = 1);
  void SetDamage(double damage);
  void SetSellPrice(double price);

  // Pays the current mission and hands the next one to the tutorial, which shows the panel when it is ready.
  void TutorialClear();
  // For developers: makes the current mission claimable.
  void QuestClear();

  Text* questNum = nullptr;
  Text* comment = nullptr;
  Text* reward = nullptr;
  Image* rewardIcon = nullptr;
  Image* rewardPanel = nullptr;
  Node* notice = nullptr;
  Node* lightAnim = nullptr;
  // Its parent is the panel.
  Button* myBtn = nullptr;
  const Picture* panelDefalut = nullptr;
  const Picture* panelClear = nullptr;

 private:
  void ShowPanel(bool shown) const;
  void SetLit(bool lit);
  void Claim();
  void PayAndMoveOn();
  void ResetCheckData();

  bool lit_ = false;
  bool clearCheatSign_ = false;
};

}  // namespace gorvik
