/*
 * Gives the tutorial tests a fixture that starts or restarts the game and hands it to an automatic
 * player. Begin and Reopen both leave the player inside the game, MakeMoves advances it by a set
 * number of moves, and ExpectFinished is the common check once the tutorial is over.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "dev/tutorial_player.h"
#include "play/play_test.h"

namespace gorvik {

class TutorialTest : public PlayTest {
 protected:
  void Begin(const RecordEdit& edit = {}) {
    Start(edit);
    player.EnterGame();
  }

  void Reopen() {
    Restart();
    player.EnterGame();
  }

  void MakeMoves(int count) {
    // The goal is fixed when the lambda is made, since player.moves keeps running: 3 moves asked
    // for at 12 end at 15.
    player.PlayUntil([this, until = player.moves + count] { return player.moves == until; });
  }

  // The tutorial is over, has given what it promises, and has left the game in the player's hands.
  void ExpectFinished() {
    const Player& record = Record();
    EXPECT_EQ(record.nowMission, TutorialPlayer::kFirstFreeMission);
    EXPECT_EQ(record.otherData.tutorialCompleate, 1);
    EXPECT_EQ(record.upgrade_Bin[0], Data().bin.listbinRow[0].u_max_level);
    EXPECT_THAT(record.unlocked_Bin, testing::ElementsAre(0, 1));
    EXPECT_EQ(std::ranges::count(record.unlocked_Trash, 1), 1);
    EXPECT_EQ(std::ranges::count(record.unlocked_Vehicle, 1), 1);
    EXPECT_TRUE(Hub().isStartComplete);

    Wait(1);
    for (const char* control : {"sellingBtn", "gachaBtn", "techBottomBtn.myBtn", "ItemShopManager.openBtn",
                                "FeverManager.animBtn"}) {
      EXPECT_TRUE(IsReachable(control)) << control;
    }
    EXPECT_FALSE(IsVisible("unableSign") || IsVisible("BurgerMenu.locked") ||
                 IsVisible("GameManager.infoLock"));
    // With nothing left on the back stack, the back key must offer to quit, even after a page has
    // been opened and closed.
    EXPECT_EQ(BackStackDepth(), 0);
    Tap("bottomMenuButtons[1].myBtn");
    TapWhenReady("bottomMenuPages[1].closeButton");
    WaitUntilHidden("bottomMenuPages[1].closeButton");
    PressKey(Key::Back);
    EXPECT_TRUE(IsVisible("gameClosePopup"));
  }

  TutorialPlayer player{*this};
};

}  // namespace gorvik
