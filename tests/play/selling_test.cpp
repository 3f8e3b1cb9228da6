/*
 * Sells the bin's load and checks the pay, the weight carried and what is drawn meanwhile. A load
 * gets into the bin by dropping or through the fixture's helpers, is sold by the button, the popup
 * or the auto mode, and the record is read once the sale has had time to finish. A load beyond the
 * vehicle's capacity takes the longer path through the popup, which can keep, sell or lead to the
 * vehicles.
 */
#include <cmath>

#include "data/currency.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "play/field_test.h"

namespace gorvik {
namespace {

// The table holds the exponent in hundredths, and the price is rounded up: with 150, 10 grams give
// 10^1.5 = 31.62, so 32.
double PriceOf(double grams) {
  return std::ceil(std::pow(grams, Data().common.selling_exponent / 100.0));
}

TEST_F(FieldTest, FillPressAndSellPaysTheFormulaAndTheCoinsSurviveAQuit) {
  BootToMainScreen();
  WaitUntil([this] { return TextOf("SkillManager.countDown") == "PRESS!"; });
  Tap("skillBtn");
  // Stops the supply first, so the weight counted below is still the weight that is sold.
  Drop().DropStop();
  Wait(2.5);
  const double grams = Count(Can().trashs) * Data().trash.ReturnToID(kPaper)->w_initial_value;
  // An empty bin would make the price and weight comparisons below hold as 0 against 0.
  ASSERT_GT(grams, 0);
  EXPECT_LT(Can().trashs.front()->node().scale().y, 1);
  EXPECT_EQ(TextOf("sellBtnWeightText"), Currency::ConvertToWeight(grams));
  EXPECT_EQ(TextOf("sellBtnPriceText"), Currency::ToCurrencyString(PriceOf(grams)));
  EXPECT_TRUE(IsVisible("newRecordQuestionBtn"));

  Tap("sellingBtn");
  // The second tap comes while the sale is under way and must not pay again.
  Tap("sellingBtn");
  EXPECT_TRUE(Seller().ReturnVehicle()->activeSelf());
  Wait(2);
  EXPECT_EQ(Record().money, PriceOf(grams));
  EXPECT_EQ(Record().accumulatedWeight, grams);
  EXPECT_TRUE(Record().exp > 0 || Record().level > 1);
  EXPECT_EQ(TextOf("sellBtnWeightText"), "0g");
  EXPECT_FALSE(IsVisible("newRecordQuestionBtn"));
  // The supply stopped above has to be running again after the sale.
  EXPECT_TRUE(Drop().useDrop);

  Restart();
  EnterMainScreen();
  EXPECT_EQ(Record().money, PriceOf(grams));
}

TEST_F(FieldTest, TooHeavyALoadAsksFirstAndThenPaysOnceForWhatTheVehicleCarries) {
  BootToMainScreen();
  Overload();
  const double capacity = Record().ReturnMaximumSellingWeight();
  // Taken before the sale, which leaves nothing of the load to measure.
  const double excess = Can().EffectiveWeight() - capacity;
  Tap("sellingBtn");
  TapWhenReady("keepBtn");
  Wait(2);
  EXPECT_EQ(Record().money, 0);
  EXPECT_EQ(Can().trashs.size(), 3);

  Tap("sellingBtn");
  // Going to look at the vehicles and closing their page sells nothing, so the next tap has to ask
  // again.
  TapWhenReady("vehicleBtn");
  TapWhenReady("bottomMenuPages[4].closeButton");
  Wait(0.4);

  Tap("sellingBtn");
  TapWhenReady("popupSellingButton");
  // Asks for a second sale directly, past the button, while the first is running; the pay must
  // stay that of one load at full capacity.
  Seller().SellingTrashBin();
  Wait(2);
  EXPECT_EQ(Record().money, PriceOf(capacity));
  EXPECT_EQ(Record().accumulatedWeight, capacity);
  EXPECT_THAT(TextOf("overWeightText"), testing::HasSubstr(Currency::ConvertToWeight(excess)));
  WaitUntilHidden("overWeightText", 2);
}

// The notice of what was left behind stands in front of the skill bar, which an open page lifts to it, and
// the coins of the sale pass behind it and the other texts on their way to the counter.
TEST_F(FieldTest, WhatWasLeftBehindIsReadInFrontOfTheSkillBarAndTheCoinsPassBehindTexts) {
  BootToMainScreen();
  Overload();
  Open(kTrash);
  Tap("sellingBtn");
  TapWhenReady("popupSellingButton");
  WaitUntilVisible("overWeightText");
  // DrawnAt gives the first and last place of a widget in the drawing order. The notice is in
  // front only if its first part comes after the control's last.
  const int notice = DrawnAt(*Find("overWeightText").node).first;
  for (const char* control : {"sellingBtn", "skillBtn", "FeverManager.animBtn", "MissionManager.myBtn"}) {
    EXPECT_GT(notice, DrawnAt(*Find(control).node).second) << control;
  }
  Wait(0.2);
  const Node& coins = *Hub().coinEffectParent;
  // Without a coin in flight the comparisons of drawing order below would say nothing about a
  // sale.
  ASSERT_TRUE(std::ranges::any_of(coins.Children(), &Node::activeSelf));
  for (const char* text : {"overWeightText", "MissionManager.comment"}) {
    EXPECT_LT(DrawnAt(coins).second, DrawnAt(*Find(text).node).first) << text;
  }
}

TEST_F(FieldTest, AutoModeSellsAnOverloadWithoutAsking) {
  BootToMainScreen();
  Overload();
  // No tap follows: the sale must start by itself and pay for the capacity, not for the whole
  // load.
  Hub().onAutoMode = true;
  Wait(2);
  EXPECT_EQ(Record().money, PriceOf(Record().ReturnMaximumSellingWeight()));
}

TEST_F(FieldTest, TheWholeLoadStaysInSightAboveAnOpenPage) {
  BootToMainScreen();
  Load(6);
  Open(kTrash);
  // The page and the play field share the height differently in a taller window, so both shapes
  // are checked.
  for (const Vec2 window : {Vec2{540, 960}, Vec2{540, 1200}}) {
    engine().SetWindowSize(window);
    Wait(0.2);
    for (const TrashObject* item : Can().trashs) {
      EXPECT_FALSE(
          Find("sellingBtn").area.Contains(Camera::main().WorldToScreenPoint(item->node().position())));
    }
    // The middle of the line has to lie below the lower edge of the info button, or the open
    // page's controls would cover it.
    EXPECT_LT(Find("maxtimumLine").area.Center().y, Find("onInfoBtn").area.min.y);
  }
}

}  // namespace
}  // namespace gorvik
