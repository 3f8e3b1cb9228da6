#include "dev/check_assets/asset_check.h"
#include "tutorial/speakers.h"

namespace gorvik {
namespace {

void CheckPortraits(AssetCheck& check) {
  for (const Speaker& speaker :
       {kChun, kChunCheering, kChunWorried, kChunAstonished, kDuk, kDukLaughing, kDukAlarmed})
    check.Drawn("the tutorial", speaker.pictureKey);
}

// The steps point at the second row of a list, and give away what they expect to find there.
void CheckGifts(AssetCheck& check) {
  const auto secondIs = [&check](const auto& rows, int id) {
    check.Require(rows, rows.size() > 1 && rows[1].id == id,
                  "row 1 must be " + std::to_string(id) + ", which the tutorial gives");
  };
  secondIs(check.tables.bin.listbinRow, 2002);
  secondIs(check.tables.foot.listfootRow, 5002);
  secondIs(check.tables.vehicle.listvehicleRow, 7002);
}

const AssetRules kRules{CheckPortraits, CheckGifts};

}  // namespace

}  // namespace gorvik
