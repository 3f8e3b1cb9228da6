#pragma once

#include <functional>
#include <vector>

#include "core/scene_classes.h"
#include "engine/bind.h"

namespace gorvik {

class ScrollView;

// Shows any number of rows with just enough boxes to fill a scroll view. Row r always goes into box r modulo
// the number of boxes, so scrolling by one row redraws one box.
class RowRecycler : public Component {
 public:
  // Makes the boxes on the first call. Keeps the scroll position as far as the new length allows.
  void SetRowCount(int count);
  int dataListCount() const { return rowCount_; }
  // Draws every box again, whether or not its row has changed.
  void Redraw() { PlaceBoxes(true); }
  // Puts the row at the top of the view, as far as the list reaches.
  void ScrollToRow(int row);

  ScrollView* scroll = nullptr;
  float boxHeight = 144;
  float spacing = 6;
  float sideInterval = 8;
  float topInterval = 8;
  float bottomInterval = 8;

 protected:
  virtual void AddBox(Node& box) = 0;
  virtual void DrawBox(int box, int row) = 0;
  // The box that shows the row, or -1.
  int BoxOfRow(int row) const;

 private:
  struct Slot {
    Node* node;
    int row;
  };

  float Interval() const { return boxHeight + spacing; }
  // The first row that has a box.
  int GetNowRow() const;
  void OnScroll() { PlaceBoxes(false); }
  void FillViewWithBoxes();
  void PlaceBoxes(bool redrawAll);

  std::vector<Slot> slots_;
  int rowCount_ = 0;
};

// A list derives from this and says how a box shows a row. Its builder sets `scroll` and `prefab`.
template <class Box>
class RecyclingList : public RowRecycler {
 public:
  Box* ReturnBox(int row) const {
    const int box = BoxOfRow(row);
    return box < 0 ? nullptr : boxList[box];
  }

  // Makes a box of a node that has its size already.
  std::function<Box&(Node&)> prefab;
  std::vector<Box*> boxList;

 protected:
  virtual void Draw(Box& box, int row) = 0;

 private:
  void AddBox(Node& box) final { BIND_NEXT(*this, boxList, prefab(box)); }
  void DrawBox(int box, int row) final { Draw(*boxList[box], row); }
};

}  // namespace gorvik
