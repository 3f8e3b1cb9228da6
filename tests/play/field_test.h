#pragma once

#include "core/object_drop_controller.h"
#include "core/trash_can.h"
#include "core/trash_object.h"
#include "core/trash_object_selling_manager.h"
#include "data/tables/row_search.h"
#include "dev/late_game.h"
#include "play/menu_test.h"

namespace gorvik {

class FieldTest : public MenuTest {
 protected:
  static constexpr int kPaper = 1001;
  static constexpr Vec2 kSky{270, 250};

  static ObjectDropController& Drop() { return *Hub().objectDrop; }
  static TrashCan& Can() { return *Hub().nowUsedTrashCan; }
  static TrashObjectSellingManager& Seller() { return *Hub().sellingManager; }

  // Owns every bin up to this one, which is in use at its last level.
  static void UseBin(Player& record, int binId) {
    const int index = Data().bin.ReturnIndex(binId);
    for (int row = 0; row <= index; ++row) {
      AddOnce(record.unlocked_Bin, row);
      AddOnce(record.unlocked_Theme, Data().theme.ReturnIdToBinID(Data().bin.listbinRow[row].id));
    }
    record.upgrade_Bin[index] = Data().bin.listbinRow[index].u_max_level;
    record.nowUsedBin = binId;
    record.nowUsedTheme = Data().theme.ReturnIdToBinID(binId);
  }

  // Stops the drop and leaves exactly these items lying in the bin.
  void Load(int count, int trashId = kPaper) {
    Drop().DropStop();
    Drop().ResetEnableTrashs();
    for (int i = 0; i < count; ++i) {
      Drop().Spawn(trashId);
      Wait(0.2);
    }
    Wait(2);
  }

  // Loads more than the first vehicle carries.
  void Overload() {
    Record().upgrade_Trash[4] = 100;
    Load(3, 1005);
    ASSERT_GT(Can().EffectiveWeight(), Record().ReturnMaximumSellingWeight());
  }
};

}  // namespace gorvik
