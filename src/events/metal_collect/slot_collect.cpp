/*
 * Decides what a tile is and how it looks. SetSlot rolls a colour and an item, SetTutorial sets
 * both to fixed values, and both end in UpdateSlot so that the pictures match the fields. The
 * plate keeps the colour even on an item tile, because chains go by colour alone.
 */
#include "events/metal_collect/slot_collect.h"

#include <cstdlib>

#include "data/data_manager.h"
#include "engine/drawing/image.h"
#include "engine/format.h"
#include "engine/random.h"

namespace gorvik {
namespace {

using ItemType = SlotCollect::ItemType;

// By ItemType; a plain tile shows the scrap of its colour.
constexpr const char* kItemPictures[] = {"", "magnet", "tongs", "gem"};

// The rate is in ten-thousandths: 250 lets the draws 0 to 249 through, which is 2.5 percent.
bool Chance(int perTenThousand) {
  return Rng().Range(0, 10000) < perTenThousand;
}

// The day's diamond tiles are counted as they appear, collected or not.
ItemType RollItem() {
  const Commons& common = Data().common;
  if (Chance(common.SG_magnet_drop_rate)) return ItemType::magnet;
  // Reached only when the magnet roll fails. With both rates at 1000, tongs come on 10 percent of
  // the remaining 90, or 9 percent of tiles.
  if (Chance(common.SG_try_drop_rate)) return ItemType::tryCount;
  // A reference, so that the increment below lands in the player's record.
  int& diamondsToday = Record().otherData.diaDropDailyLimit;
  if (!Chance(common.SG_dia_drop_rate) || diamondsToday >= common.SG_dia_drop_daily_limit)
    return ItemType::normal;
  ++diamondsToday;
  return ItemType::dia;
}

}  // namespace

void SlotCollect::SetSlot() {
  // kColors must equal the number of SlotType values, or the cast yields a colour that does not
  // exist or leaves one out.
  type = static_cast<SlotType>(Rng().Range(0, kColors));
  itemType = RollItem();
  UpdateSlot();
}

void SlotCollect::SetTutorial() {
  type = SlotType::Red;
  itemType = ItemType::normal;
  UpdateSlot();
}

bool SlotCollect::OneBlockCheck(const SlotCollect& other) const {
  // Diagonals count, and so does the tile itself, with both distances 0; the caller has to rule
  // that out.
  return std::abs(x - other.x) <= 1 && std::abs(y - other.y) <= 1;
}

void SlotCollect::UpdateSlot() {
  const auto color = static_cast<int>(type);
  plate->SetPicture(Format("metal_tile_{0}", color));
  halo->SetActive(itemType != ItemType::normal);
  icon->SetPicture(itemType == ItemType::normal ? Format("metal_scrap_{0}", color)
                                                : kItemPictures[static_cast<int>(itemType)]);
}

}  // namespace gorvik
