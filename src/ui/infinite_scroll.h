#pragma once

#include "ui/contents_bar.h"
#include "ui/recycling_list.h"

namespace gorvik {

// The list of one bottom page.
class InfiniteScroll : public RecyclingList<ContentsBar> {
 public:
  void Init() { SetRowCount(CountRows()); }
  // Draws every row again and then the tabs' dots. Another theme's list may be of another length.
  void ForcedSetForUI();
  ContentsBar* ReturnContentsBarRow(int row) const { return ReturnBox(row); }

  // The number of the page.
  int menuIndex = 0;

 private:
  int CountRows() const;
  void Draw(ContentsBar& box, int row) override;
};

}  // namespace gorvik
