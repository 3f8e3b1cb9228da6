#pragma once

#include <array>
#include <string>

namespace gorvik {

class GameManager;
struct CommonConstants;
struct OtherData;
struct Player;

// The number is the event's type in the remote schedule.
enum class EventState { None, Event2048, EventSuika, EventSnake, EventBook };

inline constexpr std::array kGameEvents{EventState::Event2048, EventState::EventSuika, EventState::EventSnake,
                                        EventState::EventBook};

inline constexpr int kVideoPlaysPerDay = 2;
inline constexpr int kGemPlaysPerDay = 5;

// Where one event keeps its tokens, its currency and its counters.
struct EventRules {
  const char* key;
  int Player::*tokens;
  double Player::*currency;
  int CommonConstants::*startingTokens;
  int CommonConstants::*firstGemPrice;
  int OtherData::*gemPlays;
  int OtherData::*videoPlays;
  bool OtherData::*seenLive;
  // The event pack's entry in the shop's purchase counts.
  int packEntry;
  void (GameManager::*removeTokens)(int);
  void (GameManager::*removeCurrency)(double);
  void (GameManager::*drawTokens)();
  void (GameManager::*drawCurrency)();
  // Its starts are sent to analytics.
  bool reportsStarts;
};

// From 0; None counts as the first event.
int IndexOf(EventState event);
const EventRules& RulesOf(EventState event);
EventState EventOfKey(const std::string& key);

// For scores, which stop at the largest int.
int AddStaked(int score, int points, int stake);

}  // namespace gorvik
