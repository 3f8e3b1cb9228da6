#pragma once

#include <string>

#include "research/milestone_list.h"

namespace gorvik {

// The diamonds for record sales.
class SellPriceInfiniteScroll : public MilestoneList {
 public:
  // The vehicles' tab shares its dot with the next vehicle.
  void CheckNotice() override;

 private:
  int CountRows() const override;
  double Progress(int row) const override;
  int& Claimed(int row) const override;
  void Describe(SellPriceItem& box, int row) const override;
  void Pay(int row, const Node& from) override;
};

// A double holds the largest round goals a hair short, which Korean amounts show: "4구 9999양" for "5구".
std::string RoundKoreanGoal(const std::string& goal);

}  // namespace gorvik
