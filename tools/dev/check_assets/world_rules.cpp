/*
 * Checks the tables behind the game's world: trash, bins, themes, endings and vehicles. CheckTrash
 * and CheckBins look at rows one by one and make sure that some theme uses them, while CheckThemes
 * goes the other way and follows each theme's lists back to the trash and bin tables. The first
 * theme has rules of its own, passed down as isFirst. Several checks depend on the order of rows,
 * so moving a row can fail them as much as changing a value.
 */
#include <algorithm>
#include <array>

#include "dev/check_assets/asset_check.h"
#include "engine/format.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

using Theme = Themes::Theme;

constexpr int kThemeCount = 12;
constexpr int kWidestView = 10099;

void CheckTrash(AssetCheck& check) {
  for (const auto& row : check.tables.trash.listtrashRow) {
    check.Text(row.trash_name);
    check.Picture(row.id, ToText(row.id));
    check.Require(row.id, check.tables.theme.ReturnIdToTrashID(row.id) != kNone, "falls in no theme");
    check.Within(row.compression_limit, 1, 10000);
    check.Positive(row.trash_hp);
    check.Positive(row.trash_real_width);
    check.Positive(row.w_initial_value);
    check.Positive(row.t_initial_value);
    // The product must stay below one whole: an addend of 100 over 50 levels makes 0.5 and passes,
    // while 250 over 50 makes 1.25 and fails.
    check.Require(row.t_addend_value, 0.0001 * row.t_addend_value * row.w_max_level < 1,
                  "leaves no spawn interval at the top level");
  }
}

void CheckBins(AssetCheck& check) {
  const Tables& tables = check.tables;
  check.IdsCountFrom(tables.bin.listbinRow, 2001);
  for (const auto& row : tables.bin.listbinRow) {
    check.Text(row.bin_name);
    check.Picture(row.img_name);
    check.Picture(row.img_name, row.img_name + "_icon");
    // Bin 2001 must start open and all the others closed.
    check.OneOf(row.initial_open, {row.id == 2001 ? 1 : 0});
    check.Require(row.id, tables.theme.ReturnIdToBinNum(row.id) != kNone, "stands in no theme");
    // Zero or less means that the bin changes no theme, so the lookup is made for positive ids
    // alone.
    check.Require(row.change_theme, row.change_theme <= 0 || tables.theme.ReturnToID(row.change_theme),
                  "there is no such theme");
    check.Within(row.required_level, 0, Count(tables.exp.listexpRow));
    check.Positive(row.u_max_level);
    check.Positive(row.bin_real_width);
    // Here 10000 stands for the full height, and reaching it is allowed: 200 over 50 levels
    // passes, 201 over 50 makes 10050 and fails.
    check.Require(row.u_addend_value, row.u_addend_value * row.u_max_level <= 10000,
                  "raises the fill line above the rim");
    for (int id : row.ignore_trash_arr) {
      check.Require(row.ignore_trash_arr, id == kNone || tables.trash.ReturnToID(id),
                    Format("there is no trash {0}", id));
    }
  }
  // A bin won is never shorter than the one before it at its top level.
  const std::vector<Bins::Bin>& bins = tables.bin.listbinRow;
  // Starts at 1 because the first bin has none before it; an empty table skips the loop. After a
  // bin with a default height of 100 that gains 5 at each of 20 levels, the next must start at 200
  // or more.
  for (std::size_t row = 1; row < bins.size(); ++row) {
    const Bins::Bin& before = bins[row - 1];
    check.Require(
        bins[row].default_height,
        bins[row].default_height >= before.default_height + before.plus_heiight * before.u_max_level,
        "is shorter than the bin before it at its top level");
  }
}

// Only the first theme must hold the four kinds named here, with at least one more beside them.
// Later themes need 8 to 10 kinds, whichever they are.
void CheckTrashOfTheme(AssetCheck& check, const Theme& theme, bool isFirst) {
  const std::vector<int>& kinds = theme.using_trash;
  if (isFirst) {
    const bool hasTutorialKinds =
        std::ranges::all_of(std::array{1001, 1002, 1003, 1005}, [&](int id) { return Contains(kinds, id); });
    check.Require(kinds, hasTutorialKinds && Count(kinds) >= 5,
                  "must have at least 5 kinds, 1001, 1002, 1003 and 1005 among them");
  } else {
    check.Require(kinds, Count(kinds) >= 8 && Count(kinds) <= 10, "must have 8 to 10 kinds");
  }
  for (int id : kinds) {
    const Trashs::Trash* trash = check.tables.trash.ReturnToID(id);
    check.Require(kinds, trash != nullptr, Format("there is no trash {0}", id));
    // Just the kind listed first has to be open from the start, so the order within using_trash
    // matters. The pointer is null for an id without a row and must be tested before use.
    if (trash && id == kinds.front()) check.OneOf(trash->initial_open, {1});
  }
}

// Walks the bins in listed order, comparing each with the last one found. An id without a row
// leaves previous as it was, so with 2005 missing, 2006 is compared with 2004 and fails the
// consecutive rule too.
void CheckBinsOfTheme(AssetCheck& check, const Theme& theme, bool isFirst) {
  const int count = isFirst ? 3 : 10;
  check.Require(theme.using_bin, Count(theme.using_bin) == count, Format("must have {0} bins", count));
  const Bins::Bin* previous = nullptr;
  for (int id : theme.using_bin) {
    const Bins::Bin* bin = check.tables.bin.ReturnToId(id);
    check.Require(theme.using_bin, bin != nullptr, Format("there is no bin {0}", id));
    if (!bin) continue;
    if (previous) {
      check.Require(theme.using_bin, id == previous->id + 1, "must list consecutive bins");
      check.Require(bin->bin_real_width, bin->bin_real_width > previous->bin_real_width,
                    "must be wider than the bin before");
    } else if (!isFirst) {
      // The first bin found in a later theme must be the one that opens that theme, which its
      // change_theme says. The first theme is left out, as nothing has to lead to it.
      check.OneOf(bin->change_theme, {theme.theme_id});
    }
    previous = bin;
  }
}

void CheckThemes(AssetCheck& check) {
  check.RowCount(check.tables.theme.listthemeRow, kThemeCount);
  // Counts the id that each row should have. It also tells which row is the first, by position and
  // not by the theme_id in the table, so a wrong id does not change which rules a row gets.
  int id = 3001;
  for (const Theme& row : check.tables.theme.listthemeRow) {
    CheckTrashOfTheme(check, row, id == 3001);
    CheckBinsOfTheme(check, row, id == 3001);
    // The increment has to stay below the two calls above, which compare id with 3001. Before
    // them, the first theme would be held to the rules of the later ones.
    check.OneOf(row.theme_id, {id++});
    check.Text(row.theme_name);
    check.Picture(row.img_name);
    // A wide window shows the room beside the picture, and a tall one its floor below it.
    check.Picture(row.img_name, row.img_name + "_room");
    check.Picture(row.img_name, row.img_name + "_floor");
    check.Picture(row.user_img);
    check.Require(row.img_name, TryParseInt(row.img_name).has_value(), "must be a number");
    for (const int* width :
         {&row.view_rate_width_1, &row.view_rate_width_2, &row.view_rate_width_3, &row.view_rate_width_4,
          &row.view_rate_width_5, &row.view_rate_width_6, &row.view_rate_width_7, &row.view_rate_width_8,
          &row.view_rate_width_9, &row.view_rate_width_10}) {
      check.Within(*width, 0, kWidestView);
    }
    for (int page : row.ending_news) {
      check.Require(row.ending_news, page == kNone || check.tables.ending.ReturnEnding(page),
                    Format("there is no ending {0}", page));
    }
  }
}

void CheckEndings(AssetCheck& check) {
  constexpr int kSpokenLine = 2;
  for (const auto& row : check.tables.ending.listendingRow) {
    // Types 1 and 2 are allowed, and only a spoken line needs the name of a character.
    check.Within(row.type, 1, kSpokenLine);
    check.Picture(row.img_name);
    check.Text(row.content);
    if (row.type == kSpokenLine) check.Text(row.character_name);
  }
}

void CheckVehicles(AssetCheck& check) {
  const auto& rows = check.tables.vehicle.listvehicleRow;
  check.AtLeastRows(rows, 30);
  check.IdsCountFrom(rows, 7001);
  for (const auto& row : rows) {
    check.Text(row.vehicle_name);
    check.Picture(row.img_name);
    check.Positive(row.vehicle_weight);
    if (row.id == 7001) check.OneOf(row.initial_open, {1});
  }
}

// Nothing else refers to these functions, so a new check has to be added to this list to run.
const AssetRules kRules{CheckTrash, CheckBins, CheckThemes, CheckEndings, CheckVehicles};

}  // namespace

}  // namespace gorvik
