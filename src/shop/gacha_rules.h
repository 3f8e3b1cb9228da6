#pragma once

#include <string>
#include <vector>

#include "data/tables/equipment_tables.h"

// What the machines cost, what they yield and how they level up. A machine is named by its index.
namespace gorvik::gacha {

inline constexpr int kGuardian = 0;
inline constexpr int kFoot = 1;
inline constexpr int kArtifact = 2;
inline constexpr int kTalisman = 3;
inline constexpr int kMachines = 4;

inline constexpr int kTenDraws = 10;
inline constexpr int kFiftyDraws = 50;

// Guardians and press feet come in tiers, which rise with the machine's level. The others are drawn evenly.
constexpr bool HasTiers(int machine) {
  return machine == kGuardian || machine == kFoot;
}

// For analytics.
std::string Name(int machine);

// In diamonds.
int ReturnGachaPrice(int machine, int count);
int Tickets(int machine);
bool PaysWithTickets(int machine, int count);
bool CanPayDiamonds(int machine, int count);
bool CanPay(int machine, int count);
// Paid for, and with something left to give.
bool CanDraw(int machine, int count);
void PayTickets(int machine, int count);
std::string TicketPicture(int machine);

struct LevelProgress {
  int level = 0;
  int topLevel = 0;
  int draws = 0;
  int drawsNeeded = 0;
};

int Level(int machine);
int TopLevel(int machine);
// Raises the stored level as far as the machine's draw total allows.
LevelProgress AdvanceLevel(int machine);

const EquipmentRow& Equipment(int machine, int row);
std::string PrizePicture(int machine, int row);

struct Chance {
  int row = 0;
  double percent = 0;
};

// What a draw can yield now, the best tier first. Empty when every artifact or talisman is at its maximum.
std::vector<Chance> Odds(int machine);
// Every row that the machine may yield is at its maximum.
bool IsExhausted(int machine);
// The text that says so. Only the machines without tiers run out.
int AtTheTopText(int machine);

struct Prize {
  int row = 0;
  int tier = 0;
  // It outranks everything that the player had as it showed, the earlier prizes of its draw included, so a
  // draw can mark each step of a rising run.
  bool isBest = false;
};

std::vector<Prize> Roll(int machine, int count);
// The tutorial's draw: the two humblest press feet, and one of them only once.
std::vector<Prize> tutorialGetSet(int count);
// Enters the pieces and the unlocks in the record, and marks the prizes that are a new best.
void Collect(int machine, std::vector<Prize>& prizes);

// "gray" to "hologram", by the `color` of a table row.
std::string ReturnColor(int color);
// The name of a cell's animation.
std::string RevealTrigger(int grandeur, int color);
// How much fuss a tier is worth: 0 for the commonest, up to kGrandest.
constexpr int Grandeur(int tier) {
  return (tier + 1) / 2;
}
inline constexpr int kGrandest = Grandeur(kGachaTierCount - 1);

}  // namespace gorvik::gacha
