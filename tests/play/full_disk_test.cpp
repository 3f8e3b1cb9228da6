#include <memory>
#include <string>

#include "play/menu_test.h"
#include "support/test_platform.h"

namespace gorvik {
namespace {

constexpr const char* kNotice = "GameManager.saveFailedNotice";
constexpr int kCannotSaveText = 2802001;

class FullDisk : public MenuTest {
 protected:
  FullDisk() { options.fileSystem = disk; }

  int LevelBoughtByTouch() {
    Open(kTrash);
    Tap(Row(kTrash, 0, "upgradeBtn"));
    return Record().upgrade_Trash[0];
  }

  // The copies are written on a thread of their own, and the notice pops in.
  void WaitForAnAutosave() {
    Wait(3);
    app().platform().files.Drain();
    Wait(0.5);
  }

  int NoticesShown() const {
    int shown = 0;
    for (const Widget& widget : Screen()) shown += widget.ShownText() == Tr(kCannotSaveText) ? 1 : 0;
    return shown;
  }

  std::shared_ptr<FaultyFileSystem> disk = std::make_shared<FaultyFileSystem>();
};

TEST_F(FullDisk, SaysSoWhileTheSavesFailAndLetsGoOnceOneWorks) {
  BootToMainScreen([](Player& player) { player.money = 1e9; });
  // The autosave begins a while after the start.
  Wait(15);
  EXPECT_FALSE(IsVisible(kNotice));

  disk->StopAfter(0);
  const int level = LevelBoughtByTouch();
  ASSERT_GT(level, 0);
  WaitForAnAutosave();
  EXPECT_TRUE(IsVisible(kNotice));
  // Every autosave fails again, and still there is one notice.
  Wait(10);
  EXPECT_EQ(NoticesShown(), 1);

  disk->Recover();
  WaitForAnAutosave();
  EXPECT_FALSE(IsVisible(kNotice));
  EXPECT_EQ(NoticesShown(), 0);
  Restart();
  EXPECT_EQ(Record().upgrade_Trash[0], level);
}

TEST_F(FullDisk, AQuitTellsWhetherItsSaveReachedTheDisk) {
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "full" : "with room");
    BootToMainScreen([](Player& player) { player.money = 1e9; });
    LevelBoughtByTouch();
    if (full) disk->StopAfter(0);
    testing::internal::CaptureStderr();
    Quit();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(app().lostProgress(), full);
    EXPECT_EQ(log.find("progress") != std::string::npos, full) << log;
    disk->Recover();
  }
}

}  // namespace
}  // namespace gorvik
