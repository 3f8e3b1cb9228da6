#include <string>
#include <vector>

#include "core/trash_can_changer.h"
#include "dev/tutorial_player.h"
#include "engine/camera.h"
#include "engine/drawing/image.h"
#include "engine/engine.h"
#include "play/field_test.h"

namespace gorvik {
namespace {

constexpr const char* kBin = "TrashCan.canImage";

bool IsInWorld(const Node& node) {
  for (const Node* up = &node; up; up = up->parent()) {
    if (up == &Engine::current().world()) return true;
  }
  return false;
}

bool Crosses(const Rect& a, const Rect& b) {
  return !a.Intersection(b).IsEmpty();
}

class OpenPageFieldTest : public FieldTest, public testing::WithParamInterface<Vec2> {
 protected:
  // The bin's picture and every item that lies in it, in canvas units.
  std::vector<Rect> BinAndLoad() const {
    std::vector<Rect> parts{Find(kBin).area};
    const Affine toCanvas = Camera::main().WorldToCanvas();
    for (const TrashObject* item : Can().trashs)
      parts.push_back(toCanvas.Bounds(item->mySprite->node().WorldRect()));
    return parts;
  }

  void ExpectFieldClear(const std::string& page) {
    SCOPED_TRACE(page);
    const Rect screen{{}, engine().canvasSize()};
    const float topBar = Find("topInfoTab").area.min.y;
    for (const Rect& part : BinAndLoad()) {
      EXPECT_TRUE(part.min.x >= screen.min.x && part.max.x <= screen.max.x && part.max.y <= topBar)
          << part.min.x << "," << part.min.y << " " << part.max.x << "," << part.max.y;
      for (const Widget& widget : Screen()) {
        const bool isControl = widget.kind() != Widget::Kind::Object || widget.AnswersTo("bottomMenuPages");
        if (isControl && !IsInWorld(*widget.node))
          EXPECT_FALSE(Crosses(part, widget.area)) << widget.names.front();
      }
    }
  }
};

TEST_P(OpenPageFieldTest, TheBinAndItsLoadStayInViewAndClearOfEveryControl) {
  windowSize = GetParam();
  BootToMainScreen([](Player& record) {
    UseBin(record, 2003);
    record.unlocked_Artifact = {0};
  });
  Load(6);
  for (int page : {kTrash, kBins, kGuardians, kVehicles, kSkills}) {
    Open(page);
    Wait(1);
    ExpectFieldClear(Page(page, ""));
    PressKey(Key::Back);
    Wait(1);
  }
  Open(kFeet);
  Wait(1);
  ExpectFieldClear("the press feet");
  Tap("artifactBtn[1]");
  Wait(1);
  ExpectFieldClear("the artifacts");
}

INSTANTIATE_TEST_SUITE_P(Screens, OpenPageFieldTest,
                         testing::Values(Vec2{540, 960}, Vec2{720, 1280}, Vec2{1080, 1920}, Vec2{1280, 800}));

// On a narrow screen the skill bar's buttons gather beside an open page, and make way for each other on the
// way there and back.
TEST_F(PlayTest, TheSkillBarsButtonsNeverCrossAsTheyGoAsideAndBack) {
  BootToMainScreen();
  const auto expectApart = [this](const std::string& when) {
    for (int frame = 0; frame < 30; ++frame) {
      const Rect sell = Find("sellingBtn").area;
      for (const char* other : {"skillBtn", "FeverManager.animBtn"}) {
        const Vec2 both = sell.Intersection(Find(other).area).Size();
        EXPECT_FALSE(both.x > 2 && both.y > 2) << when << ", frame " << frame << ": " << other;
      }
      Wait(kFrameTime);
    }
  };
  Tap("bottomMenuButtons[1].myBtn");
  expectApart("opening");
  Tap("bottomMenuButtons[1].enableSign");
  expectApart("closing");
}

TEST_F(PlayTest, TheTutorialKeepsTheFieldAtOneScaleFromLineToLine) {
  TutorialPlayer player{*this};
  std::vector<float> widths;
  player.beforeMove = [&] {
    if (IsVisible("dialogPopup.popup") && !Hub().trashCanChanger->onNow)
      widths.push_back(Find(kBin).area.Size().x);
  };
  Start();
  player.EnterGame();
  player.Finish();
  ASSERT_FALSE(widths.empty());
  // The bin only hops a little under a blow or at a sale.
  for (float width : widths) EXPECT_NEAR(width, widths.front(), widths.front() * 0.03f);
}

}  // namespace
}  // namespace gorvik
