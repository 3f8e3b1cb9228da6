/*
 * Checks the constants and pictures that the game events use. The settings of the events stand in
 * the common table, so a rule about them points at a constant there. Pictures whose keys are built
 * in code have no cell and go through Drawn, under the name of the event.
 */
#include "events/event_rules.h"
#include "dev/check_assets/asset_check.h"
#include "engine/format.h"
#include "events/metal_collect/slot_collect.h"
#include "events/suika_ball.h"
#include "events/tile_grid.h"

namespace gorvik {
namespace {

constexpr int kCertain = 10000;

void CheckStarts(AssetCheck& check) {
  for (EventState event : kGameEvents) {
    // RulesOf gives pointers to members. Applied to `common` they yield the constant itself, whose
    // address the report needs.
    check.Positive(check.tables.common.*RulesOf(event).startingTokens);
    check.Positive(check.tables.common.*RulesOf(event).firstGemPrice);
  }
}

void CheckSwipeMerge(AssetCheck& check) {
  // Each number is double the one before and needs two pictures, the tile and its plate.
  for (int number = TileGrid::kSmallestNumber; number <= TileGrid::kLargestNumber; number *= 2) {
    check.Drawn("swipe merge", Format("tile_{0}", number));
    check.Drawn("swipe merge", Format("tile_plate_{0}", number));
  }
}

void CheckBallMerge(AssetCheck& check) {
  const Commons& common = check.tables.common;
  float smaller = 0;
  for (int level = 1; level <= SuikaBall::kMaxLevel; ++level) {
    const float width = common.Event2_object_width[level - 1];
    // Counting from 0, the first width must be positive and each later one strictly larger, so
    // equal widths fail. The rule points at the whole array because that is what has a recorded
    // place, and the level goes into the message.
    check.Require(common.Event2_object_width, width > smaller, Format("must grow at level {0}", level));
    check.Require(common.Event2_object_point, common.Event2_object_point[level - 1] > 0,
                  Format("must be above 0 at level {0}", level));
    check.Drawn("ball merge", SuikaBall::PictureKey(level));
    smaller = width;
  }
}

void CheckSnakeAndBooks(AssetCheck& check) {
  const Commons& common = check.tables.common;
  check.Positive(common.EVENT4_rice_point);
  check.Positive(common.EVENT5_stack_point);
  check.Positive(common.EVENT5_initial_speed);
  check.Positive(common.EVENT5_after_scroll_stack);
  // Otherwise a scroll would take the top of the tower below the floor.
  check.Require(common.EVENT5_first_scroll_stack,
                common.EVENT5_first_scroll_stack >= common.EVENT5_after_scroll_stack,
                "must be at least EVENT5_after_scroll_stack");
}

void CheckMetalCollect(AssetCheck& check) {
  const Commons& common = check.tables.common;
  // Rates count in ten-thousandths, and both ends, 0 and 10000, are allowed.
  for (const int* rate : {&common.SG_magnet_drop_rate, &common.SG_try_drop_rate, &common.SG_dia_drop_rate})
    check.Within(*rate, 0, kCertain);
  for (int color = 0; color < SlotCollect::kColors; ++color) {
    check.Drawn("metal collect", Format("metal_tile_{0}", color));
    check.Drawn("metal collect", Format("metal_scrap_{0}", color));
  }
}

const AssetRules kRules{CheckStarts, CheckSwipeMerge, CheckBallMerge, CheckSnakeAndBooks, CheckMetalCollect};

}  // namespace

}  // namespace gorvik
