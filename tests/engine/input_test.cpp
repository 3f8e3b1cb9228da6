/*
 * Simulates fingers and a wheel and checks which widgets react, and in what order. Button events
 * append words such as press-a to the fixture's log; TakeLog returns them and leaves the log
 * empty, so a test compares just what happened since the last look. Stroke and Tap run a frame
 * after each finger event, which spreads a gesture over time.
 */
#include "support/stage_test.h"

namespace gorvik {
namespace {

constexpr Vec2 kMiddle = kReferenceCanvas / 2;

class InputTest : public StageTest {
 protected:
  Button& AddButton(Node& parent, const Place& place, const std::string& name) {
    auto& button = parent.AddChild(place).Add<Button>();
    button.onPress.AddListener(Note("press-" + name));
    button.onRelease.AddListener(Note("release-" + name));
    button.onClick.AddListener(Note("click-" + name));
    button.onEnter.AddListener(Note("enter-" + name));
    return button;
  }

  void Stroke(Vec2 from, Vec2 to) {
    constexpr int kSteps = 10;
    engine.input.FingerDown(0, from);
    Frames(1);
    for (int i = 1; i <= kSteps; ++i) {
      // The cast comes before the division; with two ints the finger would stay at the start until
      // the last step.
      engine.input.FingerMove(0, Lerp(from, to, static_cast<float>(i) / kSteps));
      Frames(1);
    }
    engine.input.FingerUp(0, to);
    Frames(1);
  }

  std::string Tap(Vec2 point) {
    Stroke(point, point);
    return TakeLog();
  }
};

TEST_F(InputTest, TheTopmostImageTakesATouchAndLabelsLetItThrough) {
  const std::string clicked = "press-a release-a click-a ";
  Button& button = AddButton(engine.canvas(), Place::Sized(200, 200), "a");
  engine.canvas().AddChild(Place::Fill()).Add<Text>();
  // The face is a child of the button, so a touch on it still reaches the button until its rule
  // becomes Block.
  auto& face = button.node().AddChild(Place::Fill()).Add<Image>();
  EXPECT_EQ(Tap(kMiddle), clicked);

  face.touchRule = TouchRule::Block;
  EXPECT_EQ(Tap(kMiddle), "");
  face.SetActive(false);

  auto& cover = engine.canvas().AddChild(Place::Fill()).Add<Image>();
  EXPECT_EQ(Tap(kMiddle), "");
  cover.node().Add<CanvasGroup>().alpha = 0;
  EXPECT_EQ(Tap(kMiddle), clicked);

  button.SetInteractable(false);
  EXPECT_EQ(Tap(kMiddle), "");
}

TEST_F(InputTest, TheReleaseGoesToThePressedWidgetAndEnterArrivesWhileDragging) {
  AddButton(engine.canvas(), Place::Center(0, 0, 100, 100), "a");
  AddButton(engine.canvas(), Place::Center(100, 0, 100, 100), "b");
  // The buttons meet 50 units right of the middle, so from the sixth step, at 60, the finger is
  // over b. The press stays with a, and letting go outside a makes no click.
  Stroke(kMiddle, kMiddle + Vec2{100, 0});
  EXPECT_EQ(TakeLog(), "press-a enter-b release-a ");
}

TEST_F(InputTest, ASecondFingerCannotClickAHeldButtonAndLosingFocusLetsGo) {
  AddButton(engine.canvas(), Place::Sized(200, 200), "a");
  engine.input.FingerDown(1, kMiddle);
  // The press in the log comes from finger 1; the whole tap of finger 0 adds nothing.
  EXPECT_EQ(Tap(kMiddle), "press-a ");

  engine.SetFocus(false);
  Frames(2);
  EXPECT_EQ(TakeLog(), "release-a ");
  EXPECT_EQ(engine.input.touchCount(), 0);
}

TEST_F(InputTest, ADragScrollsInsteadOfClickingThenCoastsAndStaysWithinTheList) {
  auto& scroll = engine.canvas().AddChild(Place::Sized(400, 400)).Add<ScrollView>();
  scroll.SetContentHeight(2000);
  AddButton(scroll.content(), Place::Fill(), "row");
  EXPECT_EQ(Tap(kMiddle - Vec2{0, 300}), "") << "outside the view the row is cut off";

  Stroke(kMiddle, kMiddle + Vec2{0, 150});
  EXPECT_EQ(TakeLog(), "press-row release-row ");
  Frames(200);
  // The finger moved 150, so whatever goes beyond that comes from coasting.
  EXPECT_GT(scroll.content().anchoredPosition().y, 250);

  scroll.SetVerticalPosition(1);
  Stroke(kMiddle, kMiddle - Vec2{0, 150});
  Frames(60);
  EXPECT_EQ(scroll.content().anchoredPosition().y, 0);

  engine.input.Wheel(kMiddle, -100);
  Frames(1);
  // 1600 is the content's 2000 less the view's 400.
  EXPECT_EQ(scroll.content().anchoredPosition().y, 1600);
}

}  // namespace
}  // namespace gorvik
