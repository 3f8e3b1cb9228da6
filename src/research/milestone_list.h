#pragma once

#include <functional>
#include <string>

#include "core/scene_classes.h"
#include "ui/recycling_list.h"

namespace gorvik {

// One box of a milestone list.
class SellPriceItem : public Component {
 public:
  // The goal and the reward, each with its picture.
  Text* weight = nullptr;
  Image* goalIcon = nullptr;
  Text* sellPrice = nullptr;
  Image* icon = nullptr;
  // How far the player has come, while the goal is not reached.
  Node* progress = nullptr;
  Image* progressBar = nullptr;
  Node* check = nullptr;
  Button* getBtn = nullptr;
};

// Rewards that are paid once each, when a goal has been reached and the player asks for them.
class MilestoneList : public RecyclingList<SellPriceItem> {
 public:
  void Init();
  // Redraws the list and scrolls to the last milestone reached.
  void OpenSetting();
  // Lights the dots of rewards that wait.
  virtual void CheckNotice() = 0;

 protected:
  virtual int CountRows() const = 0;
  // The share of the way to the goal; 1 or more once it is reached.
  virtual double Progress(int row) const = 0;
  // The row's entry in the record.
  virtual int& Claimed(int row) const = 0;
  virtual void Describe(SellPriceItem& box, int row) const = 0;
  virtual void Pay(int row, const Node& from) = 0;

  bool IsReached(int row) const { return Progress(row) >= 1; }
  bool CanClaim(int row) const { return IsReached(row) && Claimed(row) <= 0; }
  static void ShowDiamonds(SellPriceItem& box, double count);
  static void PayDiamonds(double count, const Node& from, const std::string& label);

 private:
  void Draw(SellPriceItem& box, int row) final;
  void Claim(SellPriceItem& box, int row);
};

}  // namespace gorvik
