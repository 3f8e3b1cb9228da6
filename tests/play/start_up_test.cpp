/*
 * Boots the whole game against its embedded server or a fake one, and checks where the start ends:
 * at the title, in a popup, or with an offer to restore. Most tests first play one session, which
 * leaves the same level 7 game in the device's Load.json and in the server's database. They then
 * stop the game, lose or damage one of the two copies, and start again to see what the other
 * brings back. Server address, data folder and file damage must be in place before the start that
 * is to meet them. The tests with file permissions also give up root for a while, since root would
 * not notice them.
 */
#include <pwd.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <list>
#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "core/trash_can_changer.h"
#include "dev/side_menu.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "platform/platform.h"
#include "platform/stand_ins/stand_ins.h"
#include "play/menu_test.h"
#include "server/database.h"
#include "services/database_manager.h"
#include "support/fake_server.h"

namespace gorvik {
namespace {

using Json = nlohmann::json;
using testing::Contains;
using testing::HasSubstr;

constexpr const char* kTitle = "DatabaseManager.mainPage";
constexpr const char* kQuitPopup = "DatabaseManager.closePopup";
constexpr const char* kStorePopup = "DatabaseManager.storePopup";
constexpr const char* kSkipPage = "DatabaseManager.tutorialSkipPage";
constexpr const char* kRestoreOffer = "RestoreDataPopup.popup";

// Everything in a record but the time at which it was last written.
std::string Substance(Player record) {
  // The record is a copy of the caller's, so clearing the date changes nothing outside. Two saves
  // of the same game then give equal text.
  record.saveDate.clear();
  return PlayerToJson(record);
}

class StartUpTest : public MenuTest {
 protected:
  // Leaves a level 7 game on the device and on the embedded server.
  void PlayOneSession() {
    BootToMainScreen([](Player& record) {
      record.level = 7;
      record.money = 1234;
      // This is JSON text kept as a string inside a JSON record. It holds "}, {" within quotes, so
      // code that cut or matched braces without parsing would break the record apart.
      record.otherData.DailyQuestData = R"({"odd":"}, {"})";
    });
    Quit();
  }

  // Shows what has been written to the device, not the record in memory. Load.json must exist and
  // hold a record that parses, so call it only after a session has saved.
  Player StoredRecord() const { return PlayerFromJson(*Platform::current().files.Read("Load.json")).value(); }

  // The game is killed first, so that it cannot write the files again once they are gone. The
  // server's database in the Server folder stays, and is the copy that a later start can offer. A
  // name that is not there is no error for remove.
  void LoseTheSavedGame() {
    Kill();
    for (const char* name : {"Load.json", "BackUp.json", Preferences::kFileName}) {
      std::filesystem::remove(options.dataFolder / name);
    }
  }

  // The reply is set before the start, so that even the first request gets it.
  void StartAgainst(const Json& reply) {
    server.AnswerWith(reply.dump());
    options.serverUrl = server.Url();
    Start();
  }

  // Takes part only in tests that put its address into options.serverUrl. The others talk to the
  // embedded server.
  FakeServer server;
};

TEST_F(StartUpTest, ANewPlayerGoesFromTheSplashToTheGameWithOneTap) {
  Start();
  // The splash is still up just short of three seconds. Only then does the test wait for the
  // title.
  Wait(2.9);
  EXPECT_EQ(engine().sceneName(), "Splash");
  WaitUntilVisible(kTitle);
  EXPECT_FALSE(IsVisible(kSkipPage));
  EXPECT_FALSE(Record().joinDate.empty());

  Tap(kTitle);
  WaitUntilHidden(kTitle);
  EXPECT_TRUE(Hub().onPlay);
  const auto events = Platform::current().standIns->journal.TakeEvents();
  // Times(1) fails on an event sent twice as well as on one that is missing.
  for (const AnalyticsEvent& event : {AnalyticsEvent{"new_user", "id", "CI"},
                                      {"new_user", "id", "타이틀"},
                                      {"tuto_id", "id", "컷씬진입"}}) {
    EXPECT_THAT(events, Contains(event).Times(1));
  }
}

TEST_F(StartUpTest, TheGameStartsWithoutAnalyticsAndWithoutSigningIn) {
  Start();
  // Both services fail from right after the start, before the main screen is entered. A failing
  // journal takes no events, hence the empty list at the end.
  Platform::current().standIns->journal.health = Health::Failing;
  Platform::current().standIns->games.health = Health::Failing;
  EnterMainScreen(false);
  Wait(0.2);
  EXPECT_TRUE(ShowsText(Tr(900064)));
  EXPECT_TRUE(Platform::current().standIns->journal.TakeEvents().empty());
}

// One way in which the server cannot be used, with the time and the number of requests that the
// start spends on it. With offline and down false and no body, the fake server takes requests and
// stays silent.
struct Outage {
  const char* name;
  bool offline = false;
  bool down = false;
  // Nothing for a server that never answers.
  const char* body = nullptr;
  // Read on the engine's clock, which the test compares to within a second.
  double secondsUntilPopup;
  // Counted by the fake server of the fixture, so an address where it does not listen gives 0.
  int requests;
};

class OutageTest : public StartUpTest, public testing::WithParamInterface<Outage> {};

TEST_P(OutageTest, EndsInTheQuitPopupWithTheSaveUntouched) {
  const Outage& outage = GetParam();
  PlayOneSession();
  const std::string before = Substance(StoredRecord());
  options.offline = outage.offline;
  // The temporary server is gone when the statement ends. Its address remains, with nothing
  // listening there, while the fixture's own server counts no request.
  options.serverUrl = outage.down ? FakeServer().Url() : server.Url();
  if (outage.body) server.AnswerWith(outage.body);

  Restart();
  // The limit has to lie above the longest wait in the table, 64.2 seconds.
  WaitUntilVisible(kQuitPopup, 70);
  EXPECT_NEAR(engine().time(), outage.secondsUntilPopup, 1);
  EXPECT_EQ(server.RequestCount(), outage.requests);
  EXPECT_EQ(TextOf("DatabaseManager.popupText"), Tr(900026));
  // The popup must be the end of the start: a late retry that still led to the title would show
  // within this time.
  Wait(15);
  EXPECT_FALSE(IsVisible(kTitle));

  Tap("DatabaseManager.closeBtn");
  EXPECT_TRUE(HasQuit());
  EXPECT_EQ(Substance(StoredRecord()), before);
}

// A reply that cannot be read, or has the wrong shape, is treated like silence: a second request
// is made and the popup comes after 64.2 seconds, 60 later than when offline. A well-formed
// refusal is believed at once, after a single request and 4.3 seconds.
const Outage kOutages[] = {
    {.name = "Offline", .offline = true, .secondsUntilPopup = 4.2, .requests = 0},
    {.name = "Down", .down = true, .secondsUntilPopup = 64.2, .requests = 0},
    {.name = "Silent", .secondsUntilPopup = 64.2, .requests = 2},
    {.name = "Garbage", .body = "<html>\xff{{", .secondsUntilPopup = 64.2, .requests = 2},
    {.name = "WrongShape", .body = R"({"result":[1],"data":{}})", .secondsUntilPopup = 64.2, .requests = 2},
    {.name = "Refusal", .body = R"({"result":-1})", .secondsUntilPopup = 4.3, .requests = 1},
};
// The name of each row becomes part of the test's name, so it must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(StartUp, OutageTest, testing::ValuesIn(kOutages),
                         [](const auto& info) { return info.param.name; });

TEST_F(StartUpTest, AnUpdateDemandStopsTheGameAndLeadsToTheStore) {
  // The handshake itself succeeds with result 1, so it is is_update alone that holds the game
  // back.
  StartAgainst({{"result", 1}, {"is_update", 1}});
  WaitUntilVisible(kStorePopup);
  Wait(5);
  EXPECT_FALSE(IsVisible(kTitle));
  EXPECT_FALSE(Hub().loadCompleate);
  TapText("Update");
  EXPECT_THAT(Platform::current().device.LastOpenedLink(), HasSubstr("example.com"));
}

// Declining only puts the offer off. Nothing is played between the two starts, so the server still
// has its level 7 copy at the second one. KeepingThisGameLosesTheCopyOnOfferAsThePopupSays covers
// the player who plays on instead.
TEST_F(StartUpTest, ALostGameIsOfferedUntilItIsRestored) {
  PlayOneSession();
  LoseTheSavedGame();
  Start();
  TapWhenReady("RestoreDataPopup.cancelButton");
  EXPECT_FALSE(IsVisible(kSkipPage));
  EXPECT_EQ(Record().level, 1);

  Restart();
  WaitUntilVisible(kRestoreOffer);
  EXPECT_EQ(TextOf("RestoreDataPopup.level"), "Level 7");
  TapWhenReady("RestoreDataPopup.restoreButton");
  // A restore does not bring everything back: the quest data that PlayOneSession had set is empty
  // in the file, while level and money return.
  EXPECT_EQ(StoredRecord().otherData.DailyQuestData, "");
  // The restore sends the game back through its splash. Waiting for that scene first makes sure
  // that the title found next belongs to the new start.
  WaitUntil([&] { return engine().sceneName() == "Splash"; });
  WaitUntilVisible(kTitle);
  EXPECT_FALSE(IsVisible(kRestoreOffer));
  EXPECT_EQ(Record().level, 7);
  EXPECT_EQ(Record().money, 1234);
}

// The gift came to this device before the offer, and stays with it when the record is replaced.
TEST_F(StartUpTest, AGiftThatCameBeforeARestoreIsStillOffered) {
  PlayOneSession();
  LoseTheSavedGame();
  Start();
  Platform::current().files.Write("Inbox/gift.json", R"({"201": "50"})");
  WaitUntilVisible(kRestoreOffer);
  // An empty inbox means that the game has taken the gift in, so from here on only the game itself
  // can remember it across the restore.
  WaitUntil([] { return Platform::current().files.List("Inbox").empty(); });
  TapWhenReady("RestoreDataPopup.restoreButton");
  WaitUntil([&] { return engine().sceneName() == "Splash"; });
  // Read after the restore, so that the gift's 50 is measured against the restored record and not
  // against the one it replaced.
  const double gems = Record().gem;
  EnterMainScreen(false);
  TapWhenReady("PushRewardPopup.getButton");
  EXPECT_EQ(Record().level, 7);
  EXPECT_EQ(Record().gem, gems + 50);
}

// Opening for both reading and writing keeps the rest of the content, where writing alone would
// empty the file. The file must exist, as this mode creates none. Its size stays the same as long
// as at + bytes lies within it.
void Overwrite(const std::filesystem::path& file, std::streamoff at, size_t bytes) {
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  stream.seekp(at);
  stream << std::string(bytes, '\x5a');
}

TEST_F(StartUpTest, AServerDatabaseThatCannotBeUsedIsKeptAsideAndTheGameStarts) {
  namespace fs = std::filesystem;
  const fs::path database = options.dataFolder / "Server" / "server.db";
  // Lives outside the damages, because the lock has to outlast the function that takes it and hold
  // through the start.
  std::optional<Database> otherProgram;
  const std::pair<const char*, std::function<void()>> damages[] = {
      // From the start of a page, where the structure that the database checks lies.
      {"torn in the middle",
       [&] {
         constexpr std::streamoff kPage = 4096;
         // Rounds the middle down to a page boundary. In a file of 28672 bytes the middle is
         // 14336, which is 3 whole pages, so the damage begins at 12288.
         Overwrite(database, static_cast<std::streamoff>(fs::file_size(database)) / 2 / kPage * kPage, 200);
       }},
      {"torn at the start", [&] { Overwrite(database, 0, 200); }},
      {"unreadable",
       [&] {
         fs::remove(database);
         // The path still exists, but as a folder, which cannot be opened as a database.
         fs::create_directory(database);
       }},
      {"locked",
       [&] {
         otherProgram.emplace(database);
         // In this mode the connection keeps its locks instead of giving them back after each
         // transaction. They end when otherProgram is reset at the bottom of the loop.
         otherProgram->Run("PRAGMA locking_mode = EXCLUSIVE");
         otherProgram->Run("BEGIN EXCLUSIVE");
       }},
  };
  PlayOneSession();
  // A copy, because Record() speaks of the game now running and each round starts another.
  const Player played = Record();
  int kept = 0;
  for (const auto& [damage, inflict] : damages) {
    SCOPED_TRACE(damage);
    Kill();
    inflict();
    Start();
    WaitUntilVisible(kTitle);
    EXPECT_EQ(DatabaseManager::inst->handshakeResult.result, 1);
    // The rounds share one data folder and earlier files stay in it, so the number rises by one
    // each time, from .kept-1 to .kept-4.
    EXPECT_TRUE(fs::exists(database.string() + ".kept-" + ToText(++kept)));
    EXPECT_EQ(Record().level, played.level);
    EXPECT_EQ(Record().money, played.money);
    // Lets go of the lock before the next round. In rounds without a lock there is nothing to
    // reset.
    otherProgram.reset();
  }
  EnterMainScreen();
}

TEST_F(StartUpTest, AServerCopyThatCannotBeReadIsKeptAsideAndTheGameStarts) {
  namespace fs = std::filesystem;
  const fs::path database = options.dataFolder / "Server" / "server.db";
  // Makes a damage out of one statement. The database is opened just for that statement and closed
  // again before the game starts.
  const auto change = [&](const char* sql) { return [&database, sql] { Database(database).Run(sql); }; };
  // Each leaves the file sound, as the database's own check finds it, and the player's copy in it unreadable.
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"its last bytes overwritten",
       [&] { Overwrite(database, static_cast<std::streamoff>(fs::file_size(database)) - 64, 64); }},
      {"not JSON", change("UPDATE players SET record = 'a saved game'")},
      {"truncated", change("UPDATE players SET record = substr(record, 1, length(record) / 2)")},
      // {"level":7} and a NUL
      {"with a NUL", change("UPDATE players SET record = CAST(x'7b226c6576656c223a377d00' AS TEXT)")},
      // {"level":7,"x":"?"}, where the last quoted byte is not UTF-8
      {"with a byte that is not UTF-8",
       change("UPDATE players SET record = CAST(x'7b226c6576656c223a372c2278223a22ff227d' AS TEXT)")},
  };
  PlayOneSession();
  const std::string played = Substance(StoredRecord());
  size_t kept = 0;
  for (const auto& [damage, inflict] : damages) {
    SCOPED_TRACE(damage);
    Kill();
    inflict();
    // Proves that the damage is of the second kind: the database finds nothing wrong with itself,
    // so only reading the record can reveal it.
    EXPECT_EQ(Database(database).Run("PRAGMA quick_check").front().front(), "ok");
    Start();
    WaitUntilVisible(kTitle);
    EXPECT_EQ(DatabaseManager::inst->handshakeResult.result, 1);
    // The unreadable copy does not make the player a stranger: the server still knows them.
    EXPECT_EQ(DatabaseManager::inst->handshakeResult.is_newUser, 0);
    EXPECT_EQ(Substance(StoredRecord()), played);
    // Hides the fixture's fake server of the same name. This is the embedded server's file, opened
    // while the game runs.
    Database server(database);
    // Rows put aside in earlier rounds stay, so there is one more each time.
    EXPECT_EQ(server.Run("SELECT record FROM unreadable_records").size(), ++kept);
    // By the time the title shows, the players table holds a readable record again, with the level
    // from the device's save.
    EXPECT_EQ(PlayerFromJson(server.Run("SELECT record FROM players").front().front())->level, 7);
  }
  EnterMainScreen();
}

// Root may write any file, so the game runs as an ordinary user, on a data folder handed over to them.
class AsOrdinaryUser {
 public:
  // Does nothing unless the process is root. The folder is handed over while root still may do so,
  // and only the effective ids change, so that the destructor can return to the real ones.
  explicit AsOrdinaryUser(const std::filesystem::path& folder) {
    if (geteuid() != 0) return;
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) {
      refusal_ = "there is no user nobody";
      return;
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
      lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid);
    // The walk above covers what is in the folder but not the folder itself.
    chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid);
    // The group goes first, because after giving up root the process could no longer change it. If
    // the second step fails, the destructor still puts the group back.
    if (setegid(nobody->pw_gid) != 0 || seteuid(nobody->pw_uid) != 0) refusal_ = "root may not become nobody";
  }
  ~AsOrdinaryUser() {
    // The reverse order: the user comes back first, as it takes root to restore the group. If
    // nothing was changed, the ids are equal and both lines do nothing.
    if (geteuid() != getuid()) seteuid(getuid());
    if (getegid() != getgid()) setegid(getgid());
  }
  // A copy would restore the ids at its own end, while the first object still counts on them.
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

  // Why the game cannot run as an ordinary user, if it cannot.
  const std::string& refusal() const { return refusal_; }

 private:
  // Empty if the game can go ahead, either because the process was never root or because the
  // change worked.
  std::string refusal_;
};

TEST_F(StartUpTest, AServerDatabaseThatCannotBeWrittenIsKeptAsideAndTheGameStarts) {
  namespace fs = std::filesystem;
  const fs::path database = options.dataFolder / "Server" / "server.db";
  PlayOneSession();
  const std::string played = Substance(StoredRecord());
  Kill();
  // Takes away every right to write the file, but the folder stays writable, which is what lets
  // the server rename the file to .kept-1.
  fs::permissions(database, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const AsOrdinaryUser player(options.dataFolder);
  if (!player.refusal().empty()) GTEST_SKIP() << player.refusal();
  Start();
  WaitUntilVisible(kTitle);
  EXPECT_EQ(DatabaseManager::inst->handshakeResult.result, 1);
  EXPECT_EQ(Substance(StoredRecord()), played);
  EXPECT_TRUE(fs::exists(database.string() + ".kept-1"));
  EnterMainScreen();
  // Stops the game while it is still the ordinary user; player gives root back only when the test
  // body ends.
  Kill();
}

// What the server knew before its database was put aside: the welcome mail taken, and the coupon.
TEST_F(StartUpTest, AServerDatabaseKeptAsideStillKnowsItsPlayersMailAndCoupons) {
  namespace fs = std::filesystem;
  // Set anew in each round below. The damages hold a reference to it and so act on the folder of
  // their round.
  fs::path database;
  const auto redeem = [this] {
    OpenFromSideMenu(*this, "optionBtn");
    TapWhenReady("OptionManager.coupon");
    EnterCoupon(*this, "SQUASH");
    // The verdict has to be read before reactionBtn is tapped. Back is then pressed twice, so that
    // redeem can be called again from the main screen.
    std::string verdict = TextOf("OptionManager.reactionText");
    TapWhenReady("reactionBtn");
    PressKey(Key::Back);
    PressKey(Key::Back);
    return verdict;
  };
  // Says whether anything was listed.
  const auto takeAll = [this] {
    OpenFromSideMenu(*this, "postBtn");
    Wait(1.5);
    // The button is within reach only if there is mail to take, so it doubles as the answer.
    const bool listed = IsReachable("allGetButton");
    if (listed) Tap("allGetButton");
    Wait(1);
    PressKey(Key::Back);
    return listed;
  };
  const struct {
    const char* damage;
    std::function<void()> inflict;
    // Whether the damaged file is expected under the name .kept-1 after the start.
    bool setAside;
  } damages[] = {
      {"read-only", [&] { fs::permissions(database, fs::perms::owner_read | fs::perms::group_read); }, true},
      // Nothing can be moved, so the server keeps to memory what it is sent.
      {"in a folder that cannot be written",
       [&] {
         // Renaming a file takes write permission on its folder, not on the file. That is why
         // nothing can be set aside here, while the read-only file of the case above can be moved.
         fs::permissions(database.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
         fs::permissions(database, fs::perms::owner_read);
       },
       false},
      {"torn in its last page",
       [&] { Overwrite(database, static_cast<std::streamoff>(fs::file_size(database)) - 4096, 4096); }, true},
  };
  // A folder of its own gives each damage a new player with an unused coupon and untaken mail. A
  // list does not move its elements as it grows, and all folders last until the test ends.
  std::list<TempFolder> folders;
  for (const auto& [damage, inflict, setAside] : damages) {
    SCOPED_TRACE(damage);
    options.dataFolder = folders.emplace_back().path;
    BootToMainScreen();
    ASSERT_EQ(redeem(), Tr(900032));
    ASSERT_TRUE(takeAll());
    // The second look finds nothing, which shows that taking the mail worked. Without that, the
    // same check after the damage would prove little.
    ASSERT_FALSE(takeAll());
    const double gems = Record().gem;
    Quit();
    Kill();
    database = options.dataFolder / "Server" / "server.db";
    // In WAL mode recent writes may still be in a separate log. This moves them into the main file
    // and empties the log, so that the damage meets all that the server knows. It must come after
    // Kill.
    Database(database).Run("PRAGMA wal_checkpoint(TRUNCATE)");
    inflict();
    // Made anew and destroyed in each round, so the next one is root again when it prepares its
    // folder.
    const AsOrdinaryUser player(options.dataFolder);
    if (!player.refusal().empty()) GTEST_SKIP() << player.refusal();
    Start();
    EnterMainScreen();
    EXPECT_EQ(fs::exists(database.string() + ".kept-1"), setAside);
    EXPECT_EQ(DatabaseManager::inst->handshakeResult.is_newUser, 0);
    // The same coupon got text 900032 before the damage. A server that had forgotten it would say
    // so again, and would raise the gems checked below.
    EXPECT_EQ(redeem(), Tr(900034));
    EXPECT_FALSE(takeAll()) << "the welcome mail came again";
    EXPECT_EQ(Record().gem, gems);
    Kill();
  }
}

TEST_F(StartUpTest, KeepingThisGameLosesTheCopyOnOfferAsThePopupSays) {
  PlayOneSession();
  LoseTheSavedGame();
  Start();
  WaitUntilVisible(kRestoreOffer);
  EXPECT_EQ(TextOf("RestoreDataPopup.cancelButton"), "Keep this game");
  EXPECT_TRUE(ShowsText("the saved game\non the server will be replaced by it."));
  Kill();

  // This time the player goes on with the new game and changes its bin. Unlike a mere refusal,
  // that leaves nothing to offer at the next start.
  BootToMainScreen([](Player& record) { record.unlocked_Bin = {0, 1}; });
  EXPECT_EQ(Record().level, 1);
  Open(kBins);
  Tap(Row(kBins, 1, "setEquipBtn"));
  // Waits for the record and for the change on the screen, so that the restart does not cut the
  // change short.
  WaitUntil([] { return Record().nowUsedBin == 2002 && !Hub().trashCanChanger->onNow; });
  Restart();
  WaitUntilVisible(kTitle);
  Wait(2);
  EXPECT_FALSE(IsVisible(kRestoreOffer));
}

TEST_F(StartUpTest, ACopyThatIsNotASoundRecordIsNotOffered) {
  // Empty, cut off, without fields, and last a copy that is whole JSON with a level: being
  // readable is not enough for an offer.
  for (const char* copy : {"", "{\"level\": 9", "{}", R"({"level":9,"nowUsedTheme":77,"nowUsedBin":2001})"}) {
    // The reply promises a saved game each time, so only the copy's own content can hold the offer
    // back. The copy travels as a string inside the reply.
    StartAgainst({{"result", 1}, {"is_newUser", 1}, {"is_userdata", 1}, {"data", copy}});
    WaitUntilVisible(kTitle);
    EXPECT_FALSE(IsVisible(kRestoreOffer)) << copy;
    Kill();
  }
}

TEST_F(StartUpTest, AReturningPlayerMaySkipTheTutorial) {
  Start();
  WaitUntilVisible(kTitle);
  Restart();
  // The page comes at the second start, as the player is then known but still in the tutorial.
  // Accepting moves the mission on to 14, and the third start does not ask again.
  TapWhenReady("DatabaseManager.tutorialSkipOkayBtn");
  EnterMainScreen();
  EXPECT_EQ(Record().nowMission, 14);
  EXPECT_FALSE(Hub().onTutorial);
  EXPECT_FALSE(Hub().startCutScene->activeInHierarchy());

  Restart();
  WaitUntilVisible(kTitle);
  EXPECT_FALSE(IsVisible(kSkipPage));
}

}  // namespace
}  // namespace gorvik
