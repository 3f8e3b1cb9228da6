/*
 * Shows a long list with a few boxes that move along as it scrolls. SetRowCount must come first,
 * as it hooks up scrolling and makes the boxes. Scrolling and redraws then both end in PlaceBoxes.
 */
#include "ui/recycling_list.h"

#include <algorithm>
#include <cmath>

#include "data/tables/row_search.h"
#include "engine/numbers.h"
#include "engine/widgets/scroll_view.h"

namespace gorvik {

void RowRecycler::SetRowCount(int count) {
  // Without boxes this is the first call, so the listener is added just once.
  if (slots_.empty()) scroll->onValueChanged.AddListener([this] { OnScroll(); });
  FillViewWithBoxes();
  rowCount_ = count;
  // The last row has no spacing after it: three rows at the default sizes need 8 + 450 - 6 + 8 =
  // 460.
  scroll->SetContentHeight(topInterval + Interval() * static_cast<float>(count) - spacing + bottomInterval);
  scroll->SetVerticalPosition(scroll->VerticalPosition());
  Redraw();
}

void RowRecycler::ScrollToRow(int row) {
  const float reach = scroll->content().size().y - scroll->node().size().y;
  // Position 1 is the top. With a reach of 2400, row 8 lies 1200 down and gives 0.5.
  scroll->SetVerticalPosition(reach > 0 ? 1 - Interval() * static_cast<float>(row) / reach : 1);
}

int RowRecycler::BoxOfRow(int row) const {
  return FindIndex(slots_, &Slot::row, row, -1);
}

// The view only needs more boxes when the window has grown.
void RowRecycler::FillViewWithBoxes() {
  // The extra box covers the row that comes into view while another is partly scrolled out.
  const int needed = ToInt(std::ceil(scroll->node().size().y / Interval())) + 1;
  while (Count(slots_) < needed) {
    Node& box = scroll->content().AddChild(Place::TopBar(0, boxHeight, sideInterval));
    box.SetActive(false);
    AddBox(box);
    slots_.push_back({&box, kNone});
  }
}

int RowRecycler::GetNowRow() const {
  const float scrolled = scroll->content().anchoredPosition().y - topInterval;
  // Stops the window at the list's end: 20 rows in 5 boxes start at row 15 at the latest.
  const int maxRow = std::max(0, rowCount_ - Count(slots_));
  return std::clamp(ToInt(scrolled / Interval()), 0, maxRow);
}

void RowRecycler::PlaceBoxes(bool redrawAll) {
  // A refresh may come before the list has been set up.
  if (slots_.empty()) return;
  FillViewWithBoxes();
  const int boxes = Count(slots_);
  const int first = GetNowRow();
  for (int row = first; row < first + boxes; ++row) {
    // With 5 boxes, rows 3 to 7 use boxes 3, 4, 0, 1 and 2; one row further, only box 3 changes.
    Slot& slot = slots_[row % boxes];
    const bool used = row < rowCount_;
    const bool changed = slot.row != row;
    slot.row = used ? row : kNone;
    slot.node->SetActive(used);
    if (!used || !(changed || redrawAll)) continue;
    slot.node->SetAnchoredPosition({0, -topInterval - Interval() * static_cast<float>(row) - boxHeight / 2});
    DrawBox(row % boxes, row);
  }
}

}  // namespace gorvik
