/*
 * Prepares the shop tables after loading and finds their rows by id, product or order. The merge
 * methods fold the numbered goods columns into arrays and group packages into sets by order, or
 * event rows by game. The sets and groups hold copies, so a merge has to run again after its list
 * changes.
 */
#include "data/tables/shop_tables.h"

#include <algorithm>

#include "data/tables/row_search.h"

namespace gorvik {
namespace {

template <class Row>
std::vector<std::vector<Row>> MergePackages(std::vector<Row>& rows) {
  std::vector<std::vector<Row>> sets;
  for (Row& row : rows) {
    // The arrays are filled before the row is copied into its set, so the list and the set both
    // carry them.
    row.goods_id = {row.goods_id_1, row.goods_id_2, row.goods_id_3, row.goods_id_4};
    row.goods_text = {row.goods_text_1, row.goods_text_2, row.goods_text_3, row.goods_text_4};
    row.goods_count = {row.goods_count_1, row.goods_count_2, row.goods_count_3, row.goods_count_4};
    row.looping_icon = {row.looping_icon_1, row.looping_icon_2, row.looping_icon_3, row.looping_icon_4};
    // A row without a valid order still gets its arrays but joins no set.
    if (row.order < 1) continue;
    // Orders may come unsorted or with gaps: orders 1 and 3 alone give three sets, the second of
    // them empty.
    if (row.order > Count(sets)) sets.resize(row.order);
    sets[row.order - 1].push_back(row);
  }
  return sets;
}

}  // namespace

void Shops::MergeData() {
  shopSets = MergePackages(listshopRow);
}

const Shops::Shop* Shops::ReturnToProductID(std::string_view productID) const {
  return FindRow(listshopRow, &Shop::product_id, productID);
}

int Shops::ReturnIndex(int id) const {
  return FindIndex(listshopRow, &Shop::id, id, 0);
}

const Shops2::Shop2* Shops2::ReturnToOrder(int order) const {
  return FindRow(listshop2Row, &Shop2::order, order);
}

void Shops3::MergeData() {
  shopSets = MergePackages(listshop3Row);
}

const Shops3::Shop3& Shops3::ReturnToProductID(std::string_view productID) const {
  // Static, so the returned reference stays valid after the call.
  static const Shop3 kEmptyRow;
  const Shop3* row = FindRow(listshop3Row, &Shop3::product_id, productID);
  return row ? *row : kEmptyRow;
}

int Shops3::ReturnIndex(int id) const {
  return FindIndex(listshop3Row, &Shop3::id, id, 0);
}

void EventsShops::MergeEventShopData() {
  listeventshops.clear();
  for (const EventShop& row : listeventshopRow) {
    const auto sameGame = [&](const std::vector<EventShop>& group) {
      // A group is created with its first row, so group[0] exists. Game ids 5, 2, 5 give two
      // groups, the first with two rows.
      return group[0].game_id == row.game_id;
    };
    const auto group = std::ranges::find_if(listeventshops, sameGame);
    if (group == listeventshops.end()) {
      listeventshops.push_back({row});
    } else {
      group->push_back(row);
    }
  }
}

}  // namespace gorvik
