/*
 * Ties each game event to the places where its tokens, currency and counters live, through one
 * table row of member pointers per event. RulesOf finds a row by the event's number and EventOfKey
 * finds the event by its key. Code that holds a row can then read, charge or redraw through the
 * pointers without asking which event it serves.
 */
#include "events/event_rules.h"

#include <algorithm>

#include "core/game_manager.h"
#include "data/commons.h"
#include "data/player.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

// The rows follow EventState from Event2048 on, because IndexOf turns the enum number straight
// into a position. A row out of place would make one event spend another's tokens.
constexpr EventRules kRules[] = {
    {"1", &Player::heart_2048, &Player::eventCoin_Toothpaste, &CommonConstants::EVENT_initial_heart_count,
     &CommonConstants::EVENT_initial_play_price_dia, &OtherData::playCnt, &OtherData::rvPlayCnt,
     &OtherData::eventCheck_2048, 10, &GameManager::RemovePlayerHeart, &GameManager::RemovePlayerTooth,
     &GameManager::SetPlayerHeart, &GameManager::SetPlayerTooth, false},
    {"2", &Player::star_Suika, &Player::eventCoin_Suika, &CommonConstants::EVENT2_initial_star_count,
     &CommonConstants::EVENT2_initial_play_price_dia, &OtherData::playCntSuika, &OtherData::rvPlayCntSuika,
     &OtherData::eventCheck_Suika, 11, &GameManager::RemovePlayerStar, &GameManager::RemovePlayerPhone,
     &GameManager::SetPlayerStar, &GameManager::SetPlayerPhone, false},
    {"3", &Player::token_Snake, &Player::eventCoin_Snake, &CommonConstants::EVENT4_initial_rice_count,
     &CommonConstants::EVENT4_initial_play_price_dia, &OtherData::playCntSnake, &OtherData::rvPlayCntSnake,
     &OtherData::eventCheck_Snake, 15, &GameManager::RemovePlayerSnakeToken, &GameManager::RemovePlayerRice,
     &GameManager::SetPlayerSnakeToken, &GameManager::SetPlayerRice, true},
    {"4", &Player::token_Book, &Player::eventCoin_Book, &CommonConstants::EVENT5_initial_bookworm_count,
     &CommonConstants::EVENT5_initial_play_price_dia, &OtherData::playCntBook, &OtherData::rvPlayCntBook,
     &OtherData::eventCheck_Book, 16, &GameManager::RemovePlayerBookToken, &GameManager::RemovePlayerBook,
     &GameManager::SetPlayerBookToken, &GameManager::SetPlayerBook, true},
};

}  // namespace

int IndexOf(EventState event) {
  // EventBook is 4 and gives 3, the last row; None is 0 and would give -1, which max lifts to 0.
  return std::max(0, static_cast<int>(event) - 1);
}

const EventRules& RulesOf(EventState event) {
  return kRules[IndexOf(event)];
}

EventState EventOfKey(const std::string& key) {
  // A key that no row has, such as the attendance key, ends in None. Test for None before calling
  // RulesOf, which would answer with the first event's row.
  for (EventState event : kGameEvents) {
    if (key == RulesOf(event).key) return event;
  }
  return EventState::None;
}

int AddStaked(int score, int points, int stake) {
  // The product is formed in double because it can pass the int range before ToInt narrows it:
  // 50000 points at a stake of 50000 make 2500000000.
  return ToInt(score + static_cast<double>(points) * stake);
}

}  // namespace gorvik
