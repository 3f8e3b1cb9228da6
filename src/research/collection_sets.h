#pragma once

#include <string>
#include <vector>

namespace gorvik {

struct CollectionRow;

enum class SetKind { Trash, Bin };

// A set of the collection book as it stands for the player, whichever table it comes from.
struct CollectionSet {
  struct Member {
    std::string picture;
    float picturePercent = 100;
    // Counted from 0. `required` is what the set's next level asks for.
    int level = 0;
    int required = 0;
    // It is unlocked, and so is its theme.
    bool owned = false;
    // Having it gives the set's name away.
    bool revealsSet = false;

    bool IsReady() const { return level >= required; }
  };

  bool IsComplete() const { return now == next; }
  // Every member has the level that the next row asks for.
  bool CheckMission() const;
  bool IsClaimable() const { return !IsComplete() && CheckMission(); }

  // The same row at the set's last level.
  const CollectionRow* now = nullptr;
  const CollectionRow* next = nullptr;
  std::vector<Member> members;
};

int CountSets(SetKind kind);
CollectionSet ReadSet(SetKind kind, int index);
// The record's level of each set.
std::vector<int>& SetLevels(SetKind kind);

// The last set that can be claimed, or -1.
int LastClaimableSet(SetKind kind);
// Where the book opens: at that set, else at the last one raised, else at the first.
int FirstSetToShow(SetKind kind);

}  // namespace gorvik
