/*
 * Checks a player's record against the last one that passed, so that a check after every action
 * stays cheap. Members that differ are tested for sane amounts and repeated unlocks; if there were
 * any, all levels are compared with the game's tables and the record is written out and read back.
 * Only a record that gets through all of this becomes the new baseline, together with its text.
 * The first check compares with a default player and an empty text.
 */
#include "dev/monkey/record_rules.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

[[noreturn]] void Fail(std::string_view member, const std::string& complaint) {
  throw std::runtime_error(std::string(member) + " " + complaint);
}

// Calls visit(name, member) for every member, those of otherData included.
template <class Visitor>
void ForEachMember(const Player& record, Visitor visit) {
  ForEachField(record, [&]<class Member>(const char* name, const Member& member) {
    if constexpr (std::is_same_v<Member, OtherData>) {
      ForEachField(member, visit);
    } else {
      visit(name, member);
    }
  });
}

// The member of `other` that is what `member` is to `record`.
template <class Member>
const Member& Twin(const Member& member, const Player& record, const Player& other) {
  // The offset of the member within its record is applied to the other record. So the member must
  // be a reference into that record itself, not to a copy; one nested in otherData works as well.
  const auto offset = reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&record);
  return *reinterpret_cast<const Member*>(reinterpret_cast<const char*>(&other) + offset);
}

// A save has one member a line. Parsing a whole one would cost more than the action does, so this leaves out
// the lines that are as before, but for those without a comma, which hold the text together.
std::string ChangedLines(std::string_view text, std::string_view before) {
  const auto takeLine = [](std::string_view& rest) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    // The last line may have no line break, and the limit keeps the removal within the text. An
    // exhausted text goes on giving empty lines.
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    return line;
  };
  std::string changed;
  while (!text.empty()) {
    const std::string_view line = takeLine(text);
    // Taking the earlier line comes first in the condition, so both texts advance together
    // whatever the outcome. If only b has changed in a record of a and b, the opening brace, the
    // line of b and the closing brace remain, which is still a whole object.
    if (line != takeLine(before) || !line.ends_with(',')) changed += line;
  }
  return changed;
}

// Every number of the record is a balance, a count or an id, and only an id may be kNone.
template <class Member>
void CheckAmounts(const char* name, const Member& member) {
  if constexpr (std::is_same_v<Member, std::vector<int>> || std::is_same_v<Member, std::vector<double>>) {
    // A list is checked entry by entry under its own name, so a list whose name starts with
    // nowUsed may hold kNone too. Members of other types pass unchecked.
    for (const auto entry : member) CheckAmounts(name, entry);
  } else if constexpr (std::is_same_v<Member, int>) {
    if (member < 0 && !(member == kNone && std::string_view(name).starts_with("nowUsed")))
      Fail(name, "is " + ToText(member));
  } else if constexpr (std::is_same_v<Member, double>) {
    // NaN is not below zero, so it takes the second test to catch it.
    if (member < 0 || !std::isfinite(member)) Fail(name, "is " + ToText(member));
  }
}

template <class Member>
void CheckUnlocks(const char* name, const Member& member) {
  if constexpr (std::is_same_v<Member, std::vector<int>>) {
    if (!std::string_view(name).starts_with("unlocked_")) return;
    // Sorting a copy brings equal entries together and leaves the record's order alone: 4, 7, 4
    // becomes 4, 4, 7 and is reported for 4.
    std::vector<int> sorted = member;
    std::ranges::sort(sorted);
    const auto repeat = std::ranges::adjacent_find(sorted);
    if (repeat != sorted.end()) Fail(name, "lists " + ToText(*repeat) + " twice");
  }
}

// A maximum of kNone means that there is no limit. Reaching the maximum is allowed, passing it is
// not.
void CheckLevel(const char* name, int level, int maximum) {
  if (maximum != kNone && level > maximum) Fail(name, "is " + ToText(level) + " of " + ToText(maximum));
}

// Goes by the rows of the table, so a list that is still shorter than the table counts as zero for
// the rest.
template <class Row>
void CheckLevels(const char* name, const std::vector<int>& levels, const std::vector<Row>& rows,
                 int Row::*maximum) {
  for (int index = 0; index < Count(rows); ++index)
    CheckLevel(name, EntryOrZero(levels, index), rows[index].*maximum);
}

template <class Row>
void CheckSetLevels(const char* name, const std::vector<int>& levels,
                    const std::map<int, std::vector<Row>>& sets) {
  // Sets are numbered from 1 and lists from 0, so set 3 has its level in entry 2. The first row
  // stands for level 0: a set of six rows allows levels up to 5.
  for (const auto& [number, rows] : sets) CheckLevel(name, EntryOrZero(levels, number - 1), Count(rows) - 1);
}

void CheckAllLevels(const Player& record, const Tables& tables) {
  const auto& trash = tables.trash.listtrashRow;
  CheckLevels("upgrade_Trash", record.upgrade_Trash, trash, &Trashs::Trash::w_max_level);
  CheckLevels("upgrade_TrashSpeed", record.upgrade_TrashSpeed, trash, &Trashs::Trash::t_max_level);
  CheckLevels("upgrade_Bin", record.upgrade_Bin, tables.bin.listbinRow, &Bins::Bin::u_max_level);
  CheckLevels("upgrade_Skill", record.upgrade_Skill, tables.skill.listskillRow, &Skills::Skill::max_level);
  CheckLevels("upgrade_Artifact", record.upgrade_Artifact, tables.artifact.listartifactRow,
              &Artifacts::Artifact::max_level);
  CheckLevels("upgrade_Building", record.upgrade_Building, tables.building.listbuildingRow,
              &Buildings::Building::max_level);
  CheckLevels("upgrade_Techtree", record.upgrade_Techtree, tables.research.listresearchRow,
              &Researchs::Research::max_level);
  CheckSetLevels("upgrade_CollectionTrash", record.upgrade_CollectionTrash,
                 tables.collectiontrash.collectionSet);
  CheckSetLevels("upgrade_CollectionBin", record.upgrade_CollectionBin, tables.collectionbin.collectionSet);
  CheckLevel("level", record.level, Count(tables.exp.listexpRow));
  // This must stay below the player's level: at level 5 it may be 4, but not 5.
  CheckLevel("getRewardLevel", record.otherData.getRewardLevel, record.level - 1);
  CheckLevel("gachaLevelFoot", record.gachaLevelFoot, TopGachaLevel(Count(tables.foot.listfootRow)));
  CheckLevel("gachaLevelGuardian", record.gachaLevelGuardian,
             TopGachaLevel(Count(tables.guardian.listguardianRow)));
}

}  // namespace

void RecordRules::Check(const Player& record) {
  bool changed = false;
  ForEachMember(record, [&](const char* name, const auto& member) {
    // NaN differs even from itself, so it always counts as a change and gets to the amounts check.
    if (member == Twin(member, record, sound_)) return;
    changed = true;
    CheckAmounts(name, member);
    CheckUnlocks(name, member);
  });
  if (!changed) return;
  // All levels are checked after any change, because one member's limit can depend on another, as
  // that of getRewardLevel does on level.
  CheckAllLevels(record, Data());
  CheckReadingBack(record);
}

// Only the changed lines are parsed, so the copy is not a full record. A member therefore fails
// only if it differs from both the last sound record and the copy: an unchanged one may be absent
// from the copy, a changed one must be there with its new value.
void RecordRules::CheckReadingBack(const Player& record) {
  std::string text = PlayerToJson(record);
  const std::optional<Player> copy = PlayerFromJson(ChangedLines(text, soundText_));
  if (!copy || record.IsDamaged()) Fail("the record", "cannot be read back");
  ForEachMember(record, [&](const char* name, const auto& member) {
    if (member != Twin(member, record, sound_) && member != Twin(member, record, *copy))
      Fail(name, "reads back as something else");
  });
  // The record and its text must be replaced together, since the next check leaves out lines by
  // the one and excuses members by the other.
  sound_ = record;
  soundText_ = std::move(text);
}

}  // namespace gorvik
