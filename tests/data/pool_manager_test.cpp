/*
 * Counts the objects that the pool creates and follows their addresses as they are handed out and
 * returned. The scene registers makers that do nothing but raise `created`, which is never set
 * back, so its expected values add up over a test. Filling for a theme is spread over frames and
 * moves on only as the engine steps.
 */
#include "data/pool_manager.h"

#include "data/data_fixture.h"
#include "engine/engine.h"

namespace gorvik {
namespace {

class Pool : public DataTest {
 protected:
  Pool() {
    Start();
    engine.RegisterScene("Scene", [this](Scene) {
      // Registered while the scene is built, so each LoadScene registers the keys anew.
      for (const char* key : {"TrashCan", "Coin", "Trash_1001", "Trash_1002"}) {
        pool.Register(key, [this](Node&) { ++created; });
      }
    });
    LoadScene();
  }

  void LoadScene() {
    engine.LoadScene("Scene");
    engine.Step();
  }

  void Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) engine.Step();
  }

  int created = 0;
  Engine engine{GORVIK_SOURCE_ASSETS, 1};
  // Sits under the persistent node and so outlives a change of scene. It must be declared after
  // the engine it is made from.
  PoolManager& pool = engine.persistent().AddChild().Add<PoolManager>();
};

TEST_F(Pool, CreatesOnDemandAndBinsFiveAtOnce) {
  EXPECT_FALSE(pool.GetPoolItem("Coin").activeSelf());
  EXPECT_EQ(created, 1);
  pool.GetPoolItem("TrashCan");
  EXPECT_EQ(created, 6);
  // Four of the first five bins are still waiting and serve four of these requests. The fifth
  // makes a single one, 6 + 1 = 7.
  for (int i = 0; i < 5; ++i) pool.GetPoolItem("TrashCan");
  EXPECT_EQ(created, 7);
}

TEST_F(Pool, HandsObjectsOutInTheOrderOfTheirReturnAndOnlyOnce) {
  Node& first = pool.GetPoolItem("Coin");
  Node& second = pool.GetPoolItem("Coin");
  second.SetParent(engine.canvas());
  second.SetActive(true);
  // The second return of `second` must not queue it again, or two users would share one object.
  for (Node* object : {&second, &first, &second}) pool.ReturnPoolObject("Coin", *object);

  EXPECT_FALSE(second.activeSelf());
  EXPECT_EQ(&pool.GetPoolItem("Coin"), &second);
  EXPECT_EQ(&pool.GetPoolItem("Coin"), &first);
  EXPECT_NE(&pool.GetPoolItem("Coin"), &second);
}

TEST_F(Pool, PoolsAThemeOverFramesAndOncePerScene) {
  pool.PoolStageObject(0);
  Step(2);
  EXPECT_LT(created, 100);
  Step(30);
  pool.PoolStageObject(0);
  Step(30);
  EXPECT_EQ(created, 195);

  LoadScene();
  EXPECT_EQ(pool.node().childCount(), 0);
  pool.PoolStageObject(0);
  Step(2);
  // Loading a scene in the middle of a fill has to end the fill, or its objects would turn up in
  // the new scene.
  LoadScene();
  Step(30);
  EXPECT_EQ(pool.node().childCount(), 0);
  EXPECT_GT(created, 195);
}

}  // namespace
}  // namespace gorvik
