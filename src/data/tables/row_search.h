#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "data/fields.h"

namespace gorvik {

template <class Item>
int Count(const std::vector<Item>& list) {
  return static_cast<int>(list.size());
}

inline bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

inline void AddOnce(std::vector<int>& list, int value) {
  if (!Contains(list, value)) list.push_back(value);
}

// Keeps the first occurrence of each value, in order.
inline void RemoveRepeats(std::vector<int>& list) {
  std::vector<int> kept;
  for (int value : list) {
    if (!Contains(kept, value)) kept.push_back(value);
  }
  list = kept;
}

// The first row whose column has this value, or null.
template <class Row, class Column, class Value>
const Row* FindRow(const std::vector<Row>& rows, Column column, const Value& value) {
  for (const Row& row : rows) {
    if (std::invoke(column, row) == value) return &row;
  }
  return nullptr;
}

template <class Row, class Column>
int FindIndex(const std::vector<Row>& rows, Column column, int value, int notFound = kNone) {
  const Row* row = FindRow(rows, column, value);
  return row ? static_cast<int>(row - rows.data()) : notFound;
}

// The row at this index, or the first or the last when it is outside. There must be one.
template <class Row>
const Row& NearestRow(const std::vector<Row>& rows, int index) {
  return rows.at(std::max(0, std::min(index, Count(rows) - 1)));
}

// The entry of one of the record's lists, or 0 when the list has none there.
inline int EntryOrZero(const std::vector<int>& list, int index) {
  return index >= 0 && index < Count(list) ? list[index] : 0;
}

}  // namespace gorvik
