/*
 * Checks the tables of what the game sells against the settings, the goods and the product names
 * fixed in the code. CheckShops runs CheckPackages over two package tables, holding each row to
 * its price, texts, pictures and goods, and then goes through the goods table and the second shop
 * table. CheckEventShop covers the event shop by itself. The functions share no state beyond the
 * AssetCheck they are handed.
 */
#include <algorithm>

#include "data/goods_ids.h"
#include "dev/check_assets/asset_check.h"
#include "engine/format.h"
#include "engine/numbers.h"
#include "events/event_goods.h"
#include "platform/settings.h"
#include "shop/item_shop_manager.h"
#include "shop/pack_rules.h"

namespace gorvik {
namespace {

// An id of kNone passes as an empty slot. For other ids an empty icon name means unknown goods,
// and the picture check is then left out, since there is no name to look for.
void CheckGoodsId(AssetCheck& check, const int& id) {
  if (id == kNone) return;
  const std::string picture = ItemShopManager::ReturnIcon(id);
  check.Require(id, !picture.empty(), "there are no such goods");
  if (!picture.empty()) check.Picture(id, picture);
}

void CheckPrice(AssetCheck& check, const Settings& settings, const PackageRow& row) {
  if (row.buy_type == kFreeDailyPack) return;
  const int price = ParseInt(settings.Price(row.product_id));
  check.Require(row.product_id, price > 0, "has no price in the settings");
  int diamonds = 0;
  for (size_t slot = 0; slot < row.goods_id.size(); ++slot) {
    if (row.goods_id[slot] == goods::kGem) diamonds += row.goods_count[slot];
  }
  // Slots with other goods do not count. A pack priced 500 with gem slots of 300 and 200 gives 500
  // and passes, while 300 and 201 would fail.
  check.Require(row.product_id, diamonds <= price, "returns more diamonds than it costs");
}

template <class Row>
void CheckPackages(AssetCheck& check, const std::vector<Row>& rows,
                   const std::vector<std::string>& productsInCode) {
  const Settings settings = Settings::Load(check.folder / "settings.json");
  std::set<std::string> products;
  for (const Row& row : rows) {
    CheckPrice(check, settings, row);
    check.Positive(row.order);
    check.Text(row.set_name);
    check.Picture(row.set_img);
    // Rows with -999 may repeat: the test stops before the insert, so they also stay out of the
    // set. For other rows, second is false when the product is already there. The filled set then
    // answers for productsInCode below.
    check.Require(row.product_id, row.product_id == "-999" || products.insert(row.product_id).second,
                  "is the product of an earlier row");
    for (const int* id : {&row.goods_id_1, &row.goods_id_2, &row.goods_id_3, &row.goods_id_4})
      CheckGoodsId(check, *id);
    for (const int* text : {&row.goods_text_1, &row.goods_text_2, &row.goods_text_3, &row.goods_text_4})
      check.TextOrNone(*text);
  }
  for (const std::string& product : productsInCode)
    check.Require(rows, products.contains(product), "must offer " + product);
}

void CheckShops(AssetCheck& check) {
  const auto& packs = check.tables.shop.listshopRow;
  CheckPackages(check, packs,
                {"gorvik_pack_1", "gorvik_pack_4", "gorvik_pack_5", "gorvik_pack_8", "gorvik_pack_9",
                 "gorvik_pack_10", "gorvik_pack_11"});
  CheckPackages(check, check.tables.shop3.listshop3Row,
                {"gorvik_weekly_1", "gorvik_weekly_2", "gorvik_weekly_3", "gorvik_weekly_4"});

  // The events reset the purchase counts of their packs by row.
  int event = 0;
  for (int index : {10, 11, 15, 16}) {
    const std::string product = Format("gorvik_event_{0}", ++event);
    // The pairs are row 10 with gorvik_event_1, 11 with 2, 15 with 3 and 16 with 4. The length is
    // tested first, so a short table fails the check instead of being read past its end.
    check.Require(packs, index < Count(packs) && packs[index].product_id == product,
                  Format("row {0} must be {1}", index, product));
  }

  for (const auto& row : check.tables.goods.listgoodsRow) CheckGoodsId(check, row.id);
  for (const auto& row : check.tables.shop2.listshop2Row) {
    check.Text(row.name);
    CheckGoodsId(check, row.goods_id);
    check.Positive(row.price_dia);
  }
}

void CheckEventShop(AssetCheck& check) {
  const EventsShops& shop = check.tables.eventsShop;
  check.IdsCountFrom(shop.listeventshopRow, 1);
  for (const auto& row : shop.listeventshopRow) {
    check.Text(row.name);
    check.Positive(row.price_event_money);
    check.Require(row.goods_type, event_goods::IsKnown(row.goods_type),
                  "is nothing that the event shop sells");
  }
  const auto& groups = shop.listeventshops;
  const auto asLongAsTheFirst = [&](const auto& group) { return group.size() == groups[0].size(); };
  check.Require(shop.listeventshopRow, groups.size() == 4 && std::ranges::all_of(groups, asLongAsTheFirst),
                "must have four groups of equal length");
}

const AssetRules kRules{CheckShops, CheckEventShop};

}  // namespace

}  // namespace gorvik
