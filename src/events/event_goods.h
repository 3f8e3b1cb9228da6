#pragma once

#include <string>

#include "data/tables/shop_tables.h"

namespace gorvik {

struct EquipmentRow;

// What the event shop sells. Its goods types are its own, not the ids of the goods table.
namespace event_goods {

using Row = EventsShops::EventShop;

bool IsKnown(int goodsType);

// The table row offered `stepsDown` below the newest piece that the player owns.
int OfferedRow(int newestOwnedRow, int stepsDown);
// The guardian or press foot on offer now; none for other goods.
const EquipmentRow* OfferedEquipment(int goodsType);

std::string Picture(int goodsType);
std::string Title(const Row& row);
void Grant(const Row& row);

// The first two restocks of a day are free.
int RestockPrice(int restocksToday, int priceStep, int restocksAtFirstPrice);

}  // namespace event_goods
}  // namespace gorvik
