/*
 * Splits the active children into rows, measures them, sizes the node if asked, and then places
 * each child from the top left.
 */
#include "engine/widgets/layout_group.h"

#include <algorithm>
#include <span>
#include <vector>

namespace gorvik {
namespace {

struct Row {
  std::span<Node* const> items;
  Vec2 size;
};

float ShareBefore(Align align) {
  return align == Align::Start ? 0.0f : align == Align::Center ? 0.5f : 1.0f;
}

std::vector<Row> SplitIntoRows(std::span<Node* const> items, std::size_t columns, float gap) {
  std::vector<Row> rows;
  // `columns` must be at least 1, or the loop would not advance.
  for (std::size_t first = 0; first < items.size(); first += columns) {
    // Starts at minus one gap to cancel the one too many: two items of 50 with a gap of 10 give
    // -10 + 60 + 60 = 110.
    Row row{items.subspan(first, std::min(columns, items.size() - first)), {-gap, 0}};
    for (const Node* item : row.items) {
      row.size = {row.size.x + item->size().x + gap, std::max(row.size.y, item->size().y)};
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

void LayoutGroup::Rebuild() {
  std::vector<Node*> items = node().Children();
  std::erase_if(items, [](const Node* item) { return !item->activeSelf(); });
  for (const Node* item : items) {
    // Inner groups go first, because fitting may change the sizes measured below.
    if (auto* inner = item->Find<LayoutGroup>()) inner->Rebuild();
  }

  const std::vector<Row> rows = SplitIntoRows(items, std::max(1, columns), spacing.x);
  Vec2 block{0, rows.empty() ? 0 : -spacing.y};
  for (const Row& row : rows) block = {std::max(block.x, row.size.x), block.y + row.size.y + spacing.y};
  const Vec2 needed = block + padding * 2;
  node().SetSize({fitsWidth ? needed.x : node().size().x, fitsHeight ? needed.y : node().size().y});

  // Read after SetSize, so that it reflects the new size.
  const Rect area{node().rect().min + padding, node().rect().max - padding};
  float top = area.max.y - (area.Size().y - block.y) * ShareBefore(verticalAlign);
  for (const Row& row : rows) {
    float left = area.min.x + (area.Size().x - row.size.x) * ShareBefore(align);
    for (Node* item : row.items) {
      // Centres the item in its row, then moves from its corner to its pivot. With `top` 100, a
      // row of 40 and an item of 20, the bottom is at 70.
      item->SetLocalPosition(Vec2{left, top - (row.size.y + item->size().y) / 2} +
                             item->size() * item->place().pivot);
      left += item->size().x + spacing.x;
    }
    top -= row.size.y + spacing.y;
  }
}

}  // namespace gorvik
