#pragma once

#include "services/reward_video_manager.h"

// What the bot does between its looks at the field. A chore starts on the main screen, does nothing unless
// there is something to gain, and may leave its page open.
namespace gorvik::autoplay {

class Bot;

// One beat of play: sells a full bin, presses, starts a fever if `withFever`, and taps the field.
void TendField(Bot& bot, bool withFever);
// The same at a quicker beat, and without selling.
void FillBin(Bot& bot);

void SpendCoins(Bot& bot);
// Some level, kind or vehicle costs no more than the player has.
bool CanAffordAnything(const Bot& bot);

// Today's videos of the offer are not all watched.
bool HasViewsLeft(const RewardVideoManager::Offer& offer);
void KeepBoostsRunning(Bot& bot);
void TakeOfflineIncome(Bot& bot);

void ClaimMission(Bot& bot);
void ClaimLevelRewards(Bot& bot);
void ClaimAttendance(Bot& bot);
void ClaimDailyQuests(Bot& bot);
void ClaimSaleRecords(Bot& bot);
void ClaimCollections(Bot& bot);
void CatchBalloon(Bot& bot);

void SpendDiamonds(Bot& bot);
void ImproveEquipment(Bot& bot);

void CollectMetal(Bot& bot);
void StartResearch(Bot& bot);
// What the estate leaves unspent for the next research.
double ChewWantedByLab(const Bot& bot);
void TendEstate(Bot& bot);

}  // namespace gorvik::autoplay
