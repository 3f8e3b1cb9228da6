#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/fields.h"

namespace gorvik {

// A package of up to four goods, in the shop or among the weekly packs.
struct PackageRow {
  FIELD(int, id);
  // The set that the package belongs to, from 1.
  FIELD(int, order);
  FIELD(TextId, set_name);
  FIELD(std::string, set_img);
  FIELD(int, set_next);
  FIELD(int, goods_id_1);
  FIELD(TextId, goods_text_1);
  FIELD(int, goods_count_1);
  FIELD(int, looping_icon_1);
  FIELD(int, goods_id_2);
  FIELD(TextId, goods_text_2);
  FIELD(int, goods_count_2);
  FIELD(int, looping_icon_2);
  FIELD(int, goods_id_3);
  FIELD(TextId, goods_text_3);
  FIELD(int, goods_count_3);
  FIELD(int, looping_icon_3);
  FIELD(int, goods_id_4);
  FIELD(TextId, goods_text_4);
  FIELD(int, goods_count_4);
  FIELD(int, looping_icon_4);
  FIELD(int, only_dia_bonus);
  FIELD(std::string, no_price_button_text);
  FIELD(int, buy_type);
  FIELD(int, buyable_count);
  FIELD(std::string, product_id);
  FIELD(int, hot_mark);

  std::array<int, 4> goods_id{};
  std::array<TextId, 4> goods_text{};
  std::array<int, 4> goods_count{};
  std::array<int, 4> looping_icon{};
};

struct Shops {
  struct Shop : PackageRow {
    using PackageRow::VisitField;
    FIELD(int, shop_invisible);
  };

  FIELD(std::vector<Shop>, listshopRow);

  // By order - 1.
  std::vector<std::vector<Shop>> shopSets;
  void MergeData();

  const Shop* ReturnToProductID(std::string_view productID) const;
  // 0 for an unknown id.
  int ReturnIndex(int id) const;
};

// The diamond shop.
struct Shops2 {
  struct Shop2 {
    FIELD(int, id);
    FIELD(int, order);
    FIELD(TextId, name);
    FIELD(int, goods_id);
    FIELD(int, goods_count);
    FIELD(int, price_dia);
  };

  FIELD(std::vector<Shop2>, listshop2Row);

  const Shop2* ReturnToOrder(int order) const;
};

// The weekly packs.
struct Shops3 {
  using Shop3 = PackageRow;

  FIELD(std::vector<Shop3>, listshop3Row);

  // By order - 1.
  std::vector<std::vector<Shop3>> shopSets;
  void MergeData();

  // An empty row for an unknown product.
  const Shop3& ReturnToProductID(std::string_view productID) const;
  // 0 for an unknown id.
  int ReturnIndex(int id) const;
};

struct EventsShops {
  struct EventShop {
    FIELD(int, id);
    FIELD(int, slot_group);
    FIELD(int, game_id);
    FIELD(TextId, name);
    FIELD(int, goods_type);
    FIELD(int, count);
    FIELD(int, price_event_money);
    // Below 0, the slot can be bought only once.
    FIELD(int, infinity_purchase);
  };

  FIELD(std::vector<EventShop>, listeventshopRow);

  // The rows grouped by game_id, in order of first appearance.
  std::vector<std::vector<EventShop>> listeventshops;
  void MergeEventShopData();
};

struct GoodsItem {
  struct Goods {
    FIELD(int, id);
    FIELD(std::string, name);
  };

  FIELD(std::vector<Goods>, listgoodsRow);
};

}  // namespace gorvik
