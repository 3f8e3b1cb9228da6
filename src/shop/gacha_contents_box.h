#pragma once

#include <vector>

#include "engine/ui.h"

namespace gorvik {

// Shows the tickets that a draw would take, or else its diamonds.
void ShowDrawPrice(int machine, int count, Image& icon, Text& price);

// A button that starts a draw. Its cover only grays it, so that a tap can still say what is lacking or
// that the machine has nothing left to give.
class GachaButton : public Component {
 public:
  void ShowPrice(int machine, int count);
  void ShowFree(int machine);

  Button* myBtn = nullptr;
  Text* title = nullptr;
  Node* unActiveBtn = nullptr;
  Image* icon = nullptr;
  Text* price = nullptr;

  // The video draw has these instead of a price.
  Node* rvIcon = nullptr;
  Text* timer = nullptr;
  Text* rvCount = nullptr;
};

// The card of one machine.
class GachaContentsBox : public Component {
 public:
  static constexpr int kAdButton = 0;
  static constexpr int kSingleButton = 1;
  static constexpr int kTenButton = 2;
  static constexpr int kFiftyButton = 3;

  static bool IsFreeTalismanDrawAnnounced();

  void SetText(int type) const;
  void SetContens(int type);
  void UpdateCover() const;

  Text* title = nullptr;
  // What the machine gives, or that it has nothing left to give.
  Text* blurb = nullptr;
  Text* ticketText = nullptr;
  Image* ticketIcon = nullptr;
  Button* questionBtn = nullptr;
  Node* notice = nullptr;
  Node* rvNotice = nullptr;
  // Only on the machine that opens late.
  Node* levelCover = nullptr;
  Text* levelCoverText = nullptr;
  std::vector<GachaButton*> buttons;
  // A draw that costs nothing is waiting.
  bool isRVGachaOn = false;

 private:
  void ShowAdDraw(int type);
};

// The odds of a machine.
class PercentagePanel : public Component {
 public:
  void SetItemTexts(int type) const;

  Text* title = nullptr;
  Button* exitBtn = nullptr;
  // Each lies in a line of its own, beside its entry of `icons`.
  std::vector<Text*> items;
  std::vector<Image*> icons;
};

// One prize on the result panel.
class EquipItemBox : public Component {
 public:
  static constexpr const char* kPoolKey = "GachaItem";

  Image* item = nullptr;
  Image* box = nullptr;
  Text* grade = nullptr;
  // Marks a new best.
  Node* line = nullptr;
  Animator* myAnim = nullptr;
};

}  // namespace gorvik
