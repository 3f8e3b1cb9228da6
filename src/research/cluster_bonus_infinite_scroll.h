#pragma once

#include "research/milestone_list.h"

namespace gorvik {

// The rewards for buildings at their top level: diamonds, or a chew store of twice the size.
class ClusterBonusInfiniteScroll : public MilestoneList {
 public:
  void CheckNotice() override;

 private:
  int CountRows() const override;
  double Progress(int row) const override;
  int& Claimed(int row) const override;
  void Describe(SellPriceItem& box, int row) const override;
  void Pay(int row, const Node& from) override;
};

}  // namespace gorvik
