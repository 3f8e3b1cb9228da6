/*
 * Breaks the disk under a running game and checks what the player is told and what survives. The
 * fixture gives the game a file system that a test can stop and mend while the game runs. A test
 * boots, buys an upgrade so that there is progress to lose, then stops the disk or puts a folder
 * in a file's place. After that it looks at the notice, at what the quit reports or at the data
 * folder.
 */
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>

#include "data/save_failure_texts.h"
#include "play/menu_test.h"
#include "support/test_platform.h"

namespace gorvik {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNotice = "GameManager.saveFailedNotice";
constexpr int kCannotSaveText = 2802001;

class FullDisk : public MenuTest {
 protected:
  // Members are initialised before this body runs, so the disk already exists here although it is
  // declared last.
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

  // Counts by the text shown and not by name, so a second notice would be found wherever it hangs.
  // Only the start is compared, as the cause follows on a line of its own.
  int NoticesShown() const {
    int shown = 0;
    for (const Widget& widget : Screen())
      shown += widget.ShownText().starts_with(Tr(kCannotSaveText)) ? 1 : 0;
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
  // A level of 0 would make the check after the restart pass even if the purchase were lost.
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
    // Stopped only after the boot and the purchase, so that the save on quitting is the one that
    // meets the full disk.
    if (full) disk->StopAfter(0);
    testing::internal::CaptureStderr();
    Quit();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(app().lostProgress(), full);
    EXPECT_EQ(log.find("progress") != std::string::npos, full) << log;
    disk->Recover();
  }
}

TEST_F(FullDisk, SaysWhyTheSavesFailAsTheSystemTellsIt) {
  // Six error codes share four causes, and each cause has to read the same in the notice during
  // play and in the text after the quit.
  const struct {
    int error;
    const char* cause;
  } cases[] = {
      {ENOSPC, "Make room on the disk."},
      {EDQUOT, "Make room on the disk."},
      {EACCES, "It is not allowed to write to its data folder."},
      {EROFS, "It is not allowed to write to its data folder."},
      {ENOENT, "Its data folder is gone."},
      {EIO, "The disk reports an error."},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.error);
    BootToMainScreen([](Player& player) { player.money = 1e9; });
    Wait(15);
    disk->StopAfter(0, each.error);
    LevelBoughtByTouch();
    WaitForAnAutosave();
    EXPECT_EQ(TextOf("GameManager.saveFailedText"), std::string("The game cannot save.\n") + each.cause);
    testing::internal::CaptureStderr();
    Quit();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(LostProgressText(app().lostSave()),
              std::string("The game could not save your latest progress.\n") + each.cause);
    disk->Recover();
  }
}

// A folder stands where the game keeps one of its copies, and the other copy holds the progress: the game
// moves the folder aside, whole, and saves.
TEST_F(FullDisk, SetsAsideWhatStandsAtACopysPathAndIsNoFile) {
  for (const char* name : {"Load.json", "Preferences.json"}) {
    SCOPED_TRACE(name);
    BootToMainScreen([](Player& player) { player.money = 1e9; });
    const int level = LevelBoughtByTouch();
    Quit();
    Kill();
    fs::remove(options.dataFolder / name);
    // The inner folder makes this one non-empty, and finding it again under "Load.json.kept-1"
    // shows that the contents moved along and were not deleted.
    fs::create_directories(options.dataFolder / name / "mine");

    Start();
    EnterMainScreen();
    WaitForAnAutosave();
    EXPECT_FALSE(IsVisible(kNotice));
    EXPECT_TRUE(fs::is_regular_file(options.dataFolder / name));
    EXPECT_TRUE(fs::is_directory(options.dataFolder / (std::string(name) + ".kept-1") / "mine"));
    Quit();
    EXPECT_FALSE(app().lostProgress());
    Restart();
    EXPECT_EQ(Record().upgrade_Trash[0], level);
  }
}

}  // namespace
}  // namespace gorvik
