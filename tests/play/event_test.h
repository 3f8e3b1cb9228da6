#pragma once

#include "core/game_manager.h"
#include "dev/event_setup.h"
#include "engine/ui.h"
#include "events/event_game.h"
#include "play/play_test.h"
#include "services/time_watcher.h"

namespace gorvik {

class EventTest : public PlayTest {
 protected:
  // Starts with the event running and its page unlocked. A new event gives three tokens and no currency.
  void BootWith(EventState event, const RecordEdit& edit = {}) {
    event_ = event;
    options.settings.merge(EventSettings(event));
    BootToMainScreen([&](Player& record) {
      UnlockEvents(record);
      if (edit) edit(record);
    });
  }

  double& Currency() const { return Record().*RulesOf(event_).currency; }
  int& Tokens() const { return Record().*RulesOf(event_).tokens; }

  // Waits for the result and its payout, and dismisses it.
  void TakePayout() {
    WaitUntil([this] { return IsVisible("okBtn") && EventGame::Of(event_).okBtn->interactable(); });
    Wait(1);
    Tap("okBtn");
  }

  // From the game's start area: tops the currency up to the price of a magnet, and buys it.
  void BuyMagnetInShop() {
    constexpr int kMagnetSlot = 10;
    const int price = Data().eventsShop.listeventshops[IndexOf(event_)][kMagnetSlot].price_event_money;
    const double magnets = Record().magnet;
    Currency() = price;
    TapWhenReady("shopBtn");
    Wait(0.3);
    ScrollTo("contents[10].myBtn");
    TapWhenReady("contents[10].myBtn");
    EXPECT_EQ(Currency(), 0);
    EXPECT_EQ(Record().magnet, magnets + 1);
  }

 private:
  EventState event_ = EventState::None;
};

}  // namespace gorvik
