/*
 * Drives the game by the names and texts of its widgets and by a script of text commands. The
 * fixture swaps in a scene with one page, whose buttons note each click in `clicks`, so a test can
 * tell what a touch really reached. Serve feeds a script to ServeCommands and returns the answers,
 * one JSON value to a line.
 */
#include <nlohmann/json.hpp>
#include <sstream>

#include "dev/drive.h"
#include "engine/bind.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "platform/platform.h"
#include "play/play_test.h"

namespace gorvik {
namespace {

using nlohmann::json;
using testing::HasSubstr;

Place Box(Vec2 center, Vec2 size) {
  return {.anchoredPosition = center, .sizeDelta = size};
}

}  // namespace

// A page with a labelled button, a cover for it and a long list. It has a name outside this file, as the
// game's managers have.
class SamplePage : public Component, public FocusListener {
 public:
  void OnApplicationFocus(bool focused) override { focusChanges.push_back(focused); }

  Button* buyBtn = nullptr;
  Node* cover = nullptr;
  ScrollView* list = nullptr;
  std::vector<Button*> rows;
  std::vector<int> clicks;
  std::vector<bool> focusChanges;
};

namespace {

// Negative, so that it cannot be taken for a row, whose ids run from 0 to 29.
constexpr int kBuy = -1;
constexpr int kRows = 30;

class DriverTest : public PlayTest {
 protected:
  DriverTest() {
    Start();
    // The scene is built when it is loaded, which is when `page` is set. Until then it is null.
    engine().RegisterScene("Sample", [this](Scene scene) { Build(scene.canvas); });
    engine().LoadScene("Sample");
    Step();
  }

  Button& AddButton(Node& parent, const Place& place, int id) {
    Button& button = parent.AddChild(place).Add<Button>();
    button.onClick.AddListener([this, id] { page->clicks.push_back(id); });
    return button;
  }

  void Build(Node& canvas) {
    page = &canvas.Add<SamplePage>();
    Node& buy = BIND(*page, buyBtn, AddButton(canvas, Box({0, 400}, {200, 80}), kBuy)).node();
    buy.AddChild(Box({}, {200, 80})).Add<Text>().SetText("<color=#ff0000>Buy</color>");
    // Larger than the button, at the same centre and added after it, so once active it catches
    // every touch meant for the button.
    BIND(*page, cover, canvas.AddChild(Box({0, 400}, {300, 100})).Add<Image>()).SetActive(false);
    BIND(*page, list, canvas.AddChild(Box({}, {400, 400})).Add<ScrollView>()).SetContentHeight(100 * kRows);
    for (int row = 0; row < kRows; ++row) {
      // Row 0 has its centre at 50 * 29 = 1450 and row 29 at 1450 - 2900 = -1450. At 100 each, the
      // rows exactly fill the content's height of 3000, of which the list shows 400.
      const Place place = Box({0, 50 * (kRows - 1.0f) - 100.0f * static_cast<float>(row)}, {400, 100});
      BIND_NEXT(*page, rows, AddButton(page->list->content(), place, row));
    }
  }

  std::vector<json> Serve(const std::string& script) {
    std::istringstream commands(script);
    std::stringstream output;
    ServeCommands(*this, commands, output);
    std::vector<json> answers;
    for (std::string line; std::getline(output, line);) answers.push_back(json::parse(line));
    return answers;
  }

  SamplePage* page = nullptr;
};

TEST_F(DriverTest, TapsByNameOnlyWhatATouchWouldReach) {
  Tap("SamplePage.buyBtn");
  Tap(".buyBtn");
  TapText("Buy");
  // The end of a name is not enough: it has to match from a dot or from its beginning.
  EXPECT_THROW(Tap("yBtn"), std::runtime_error);

  page->cover->SetActive(true);
  EXPECT_THAT([&] { Tap("buyBtn"); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("SamplePage.cover")));
  EXPECT_THROW(TapText("Buy"), std::runtime_error);

  page->cover->SetActive(false);
  page->buyBtn->node().Add<CanvasGroup>().alpha = 0;
  EXPECT_FALSE(IsVisible("buyBtn"));
  EXPECT_THROW(WaitUntilVisible("buyBtn", 1), std::runtime_error);
  // Only the first three taps arrived. Those that threw must not have clicked anything.
  EXPECT_EQ(page->clicks, std::vector(3, kBuy));
}

// Neither row is in view when its turn comes. The exact list of clicks at the end shows that
// dragging across the rows pressed none of them.
TEST_F(DriverTest, ScrollsToARowWithoutClickingOnTheWay) {
  for (const std::string row : {"rows[29]", "rows[12]"}) {
    EXPECT_FALSE(IsVisible(row));
    ScrollTo(row);
    Tap(row);
  }
  ScrollUntil("list", [&] { return IsReachable("rows[0]"); });
  Tap("rows[0]");
  EXPECT_EQ(page->clicks, (std::vector{29, 12, 0}));
  // A condition that never holds must end in an error and not in endless scrolling.
  EXPECT_THROW(ScrollUntil("list", [] { return false; }), std::runtime_error);
}

TEST_F(DriverTest, DescribesTheScreenInWindowPixels) {
  const json screen = Serve("screen\n").at(0);
  EXPECT_EQ(screen["scene"], "Sample");
  // The button of 200 by 80 appears at three quarters of its size, 150 by 60. Its centre, 195 + 75
  // and 150 + 30, is the point 270, 180 that the script in the next test taps.
  EXPECT_EQ(screen["widgets"][0], json::parse(R"({"name": "SamplePage.buyBtn", "kind": "button",
      "rect": [195, 150, 150, 60], "text": "Buy", "reachable": true, "clipped": false})"));
  EXPECT_EQ(screen["widgets"][1]["name"], "SamplePage.buyBtn.text");
  EXPECT_EQ(screen["widgets"][1]["kind"], "text");
}

TEST_F(DriverTest, AnswersEveryLineAndOutlivesBadOnes) {
  const DateTime start = Platform::current().device.UtcNow();
  // Ten lines that must each be answered with a failure, the one with a byte that is not UTF-8
  // included.
  const std::string bad =
      "fly\nwait\nwait -1\nwait nan\ntap\ntap 1\ntap \xff\ndown 0 1\nkey f1\nshot /none/a.png\n";
  // Seven lines that succeed. One ends in \r\n, which has to be accepted as well.
  const std::string good =
      "tap 270 180\ndown 1 270 180\nmove 1 271 180\nup 1 271 180\r\nkey q\nwait 2\naway 3600\n";
  const std::vector<json> answers = Serve(bad + good + "record\nstats\nevents\nquit\nwait 1\n");

  std::vector<bool> expected(10, false);
  // Ten failures, then 7 + 4 successes up to and including quit. The wait after quit gets no
  // answer, and answer 17 is the one to `record`.
  expected.resize(21, true);
  std::vector<bool> oks;
  oks.reserve(answers.size());
  for (const json& answer : answers) oks.push_back(answer["ok"]);
  ASSERT_EQ(oks, expected);
  EXPECT_EQ(answers[17]["record"]["level"], 1);
  // One click from the tap and one from the press that moved by a single pixel, too little to
  // count as a drag.
  EXPECT_EQ(page->clicks, std::vector(2, kBuy));
  EXPECT_NEAR(Platform::current().device.UtcNow() - start, 3602.1, 0.01);
  EXPECT_EQ(page->focusChanges, (std::vector{false, true, false}));
}

TEST_F(PlayTest, AQuitSavesAndTheGameStartsAgainInTheSameProcess) {
  BootToMainScreen([](Player& record) { record.gem = 123; });
  Record().junk = 45;
  Restart();
  EnterMainScreen();
  EXPECT_GE(Record().gem, 123);
  // Set after the start and never saved by the test, so the 45 can only return if quitting saves.
  EXPECT_EQ(Record().junk, 45);
}

}  // namespace
}  // namespace gorvik
