#pragma once

#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "research/research_rules.h"

namespace gorvik {

class LaboIcon;
class LaboLine;
class ScrollView;
class TechLiner;

// The research lab. One research runs at a time, on the server's clock; its level rises when the player
// closes the completion panel, which opens wherever they are.
class TechTreeManager : public Component, public FocusListener {
 public:
  using Research = research::Research;

  void Update() override;
  void OnApplicationFocus(bool focused) override;

  void OnPage();
  void ExitPage();
  void SetNowSelectedOption(const Research& row, bool redrawTree);
  // Sets the lab's dots in the tech hub and on its tab. They stay off while a countdown runs.
  void NoticeSetting(bool on) const;
  // The tree is empty until the lab has been opened.
  void UpdateTechTrees() const;
  void UpdateLines() const;
  LaboIcon* IconOf(int researchId) const;

  int nowSelectedID = 0;
  // The countdown runs, and has this many seconds left.
  bool nowUpgradeCheck = false;
  double timer = 0;

  Node* popup = nullptr;
  Button* exitBtn = nullptr;
  ScrollView* scroll = nullptr;
  Node* contentsParents = nullptr;
  // The rows of the tree, and the strip under each but the last.
  std::vector<LaboLine*> lines;
  std::vector<TechLiner*> middleLines;

  // The selection panel. `unableBtn`, `closeBtn` (for a locked research) and `maxBtn` lie over `upgradeBtn`.
  LaboIcon* nowSelectedIcon = nullptr;
  Text* nowSelectedTitle = nullptr;
  Text* nowSelectedSubTitle = nullptr;
  Text* nowSelectedTimer = nullptr;
  Text* nowOption = nullptr;
  Text* nextOption = nullptr;
  Button* upgradeBtn = nullptr;
  Button* unableBtn = nullptr;
  Node* closeBtn = nullptr;
  Node* maxBtn = nullptr;
  Text* upgradeCount = nullptr;
  Image* priceIcon = nullptr;
  Node* btnNotice = nullptr;

  // The running panel, which also covers the start button.
  Node* nowUpgradePanel = nullptr;
  Image* upgradeIcon = nullptr;
  Text* upgradeName = nullptr;
  Text* leftTime = nullptr;
  Image* progress = nullptr;
  Button* minuteJumpBtn = nullptr;
  Node* unableJumpBtn = nullptr;
  Text* munitejumpText = nullptr;
  Text* munitejumpUnableText = nullptr;
  Button* nowEndedBtn = nullptr;
  Node* unableNowEndedBtn = nullptr;
  Text* nowEndedCountText = nullptr;
  Text* nowEndedCountText_Unable = nullptr;

  Node* compleatePanel = nullptr;
  Button* compleateBtn = nullptr;
  Text* compleateTechName = nullptr;
  Text* compleateTechOption = nullptr;
  Text* compleateTechCount = nullptr;
  Image* compleateTechIcon = nullptr;

 private:
  static constexpr const char* kLastResearchKey = "LastResearch";

  void SetFirstSetting();
  void DrawStartButton(const Research& row);
  void SetTechTree();
  void ScrollToLastResearch() const;

  void StartResearch(const Research& row);
  void Resume();
  void ResumeCountdown();
  void RunCountdown(double secondsLeft);
  void DrawCountdown() const;
  double nowPrice() const;
  void JumpByVideo();
  void FinishWithDiamonds();
  void ShowCompletion();
  void ExitCompleate();

  bool isOn_ = false;
};

}  // namespace gorvik
