#include <sstream>

#include "dev/late_game.h"
#include "engine/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/renderer.h"
#include "play/play_test.h"

namespace gorvik {
namespace {

// Where every body of the field lies, to the last bit.
void ListBodies(const Node& node, std::ostream& out) {
  if (!node.activeInHierarchy()) return;
  if (node.Find<Rigidbody>() != nullptr) out << node.position().x << ',' << node.position().y << ' ';
  for (int i = 0; i < node.childCount(); ++i) ListBodies(node.child(i), out);
}

// Filling, pressing and selling, with the field as it is left after each.
std::string PlayARound(bool drawn) {
  Driver game;
  if (drawn) {
    game.runFrame = [&game](App& app) {
      app.engine().drawsFrames = true;
      app.Step();
      game.renderer().Prepare();
    };
  }
  game.BootToMainScreen(LateGame);
  std::ostringstream field;
  field.precision(9);
  for (const char* control : {"skillBtn", "skillBtn", "sellingBtn"}) {
    game.Wait(6);
    game.Tap(control);
    ListBodies(game.engine().world(), field);
  }
  game.Wait(3);
  return field.str() + PlayerToJson(Record());
}

// Drawing each frame lets the physics step on a thread of its own, and a game that draws nothing steps at
// once; the same seed and touches must give the same game either way.
TEST(DrawnAndHeadless, PlayTheSameGame) {
  const std::string headless = PlayARound(false);
  EXPECT_EQ(PlayARound(true), headless);
}

}  // namespace
}  // namespace gorvik
