#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"
#include "events/event_goods.h"
#include "events/event_rules.h"

namespace gorvik {

class ChristmasEventSlot : public Component {
 public:
  static constexpr const char* kPoolKey = "ChristmasEventSlot";

  void SetSlot(const event_goods::Row& row, EventState event);

  Image* icon = nullptr;
  Text* _name = nullptr;
  Text* title = nullptr;
  Text* equipTier = nullptr;
  Text* price = nullptr;
  Text* priceUnactive = nullptr;
  Image* priceIcon = nullptr;
  Image* unablePriceIcon = nullptr;
  Button* myBtn = nullptr;
  Node* lockedBtn = nullptr;
  Node* soldOut = nullptr;
  // The pictures of the currencies, in the order of kGameEvents.
  std::vector<std::string> priceIcons;
  // Frames the icon by the colour of the piece's grade; 0 for goods without one.
  std::function<void(int)> showGrade;
};

// The shop that the four event games share. It sells for the currency of whichever is running.
class ChristmasEventShop : public Component {
 public:
  void SetPage();
  void UpdatePage();
  void SetTimer(const std::string& text) const;
  // `btnType` is 1 from the ball-merge page, which hides the layer that the shop usually opens in.
  void OnPage(int btnType);
  void ExitPage();

  Node* page = nullptr;
  Node* contentsParents = nullptr;
  Button* exitBtn = nullptr;
  Text* timer = nullptr;
  Text* bottomDiscript = nullptr;
  Button* resetBtn = nullptr;
  Text* resetPrice = nullptr;
  Text* resetPriceUnactive = nullptr;
  Node* resetBtnUnacitve = nullptr;
  Node* toastMessage = nullptr;
  // The balances, of which the running event's is shown.
  Node* mergeGameTop = nullptr;
  Node* phoneTop = nullptr;
  Node* riceTop = nullptr;
  Node* bookTop = nullptr;
  std::vector<ChristmasEventSlot*> contents;

 private:
  void Buy(const event_goods::Row& row);
  void CallToastMessage();
  void SetResetPriceBtn() const;
  void Reroll();
};

}  // namespace gorvik
