/*
 * Runs a real Server on a temporary data folder and talks to it over HTTP as a game client would.
 * Requests pass through Ask, which adds the command and the user, to Post, which pumps the
 * platform until the reply arrives. The fixture writes the settings before it starts the server,
 * and another call of Start restarts it on the same data. The last test works without a server and
 * copies rows between two Database files.
 */
#include "server/server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "dev/temp_folder.h"
#include "server/database.h"
#include "support/test_platform.h"

namespace gorvik {
namespace {

using Json = nlohmann::json;

// Versions are compared part by part: 1.10 satisfies a minimum of 1.9 because 10 is above 9,
// though as text it would sort first, while 1.8.5 is told to update.
constexpr const char* kSettings = R"({
  "minimumVersion": "1.9", "contentCaps": {"theme_order": 3},
  "welcomeMail": [{"item_id": 201, "count": "100", "message": {"en": "Hello", "ko": "안녕"}}],
  "coupons": {"GIFT": {"item_id": 101, "count": "5", "message": {"en": "Gift"}},
              "OLD": {"item_id": 101, "count": "5", "message": {}, "expires": "01/01/2020"}}})";

// Padded far past the size at which the HTTP library would refuse a form.
std::string Record(int level) {
  // The characters & = + % have a meaning of their own in a form body, so the record comes back
  // equal only if they are escaped and decoded on the way.
  return Json{{"level", level}, {"notes", "a&b=c+d%e 한글" + std::string(100'000, 'x')}}.dump();
}

// Clients that each begin a request and then send one more header line now and then, for as long as they
// live.
class SlowClients {
 public:
  SlowClients(const std::string& url, int count) {
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)))};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    for (int client = 0; client < count; ++client) {
      const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
      EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
      sockets_.push_back(socket);
    }
    // No empty line follows these headers, so the request stays unfinished and the server has to
    // go on waiting for the rest.
    Send("POST /gorvik/_function_gorvik.php HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    trickle_ = std::jthread([this](const std::stop_token& stop) {
      while (!stop.stop_requested()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Send("X-Slow: 1\r\n");
      }
    });
  }

  ~SlowClients() {
    // Assigning an empty thread stops and joins the old one, so no Send is still running when the
    // sockets are closed.
    trickle_ = {};
    for (const int socket : sockets_) close(socket);
  }

  SlowClients(const SlowClients&) = delete;
  SlowClients& operator=(const SlowClients&) = delete;

 private:
  void Send(const std::string& text) const {
    // Without MSG_NOSIGNAL, writing to a connection that the server has closed would raise SIGPIPE
    // and end the whole test program.
    for (const int socket : sockets_) send(socket, text.data(), text.size(), MSG_NOSIGNAL);
  }

  std::vector<int> sockets_;
  std::jthread trickle_;
};

class ServerTest : public testing::Test {
 protected:
  ServerTest() {
    platform->files.Write("server.json", kSettings);
    Start();
  }

  void Start() {
    server.reset();
    // The server takes its time from the platform's clock, so a test that advances that clock ages
    // the stored mail as well.
    server.emplace(ServerOptions{.dataFolder = platform.folder.path / "Server",
                                 .settingsFile = platform.folder.path / "server.json",
                                 .now = [clock = platform->clock] { return clock->UtcNow(); }});
  }

  HttpReply Post(const Form& form) {
    std::optional<HttpReply> reply;
    platform->http.Post(server->Url() + "/gorvik/_function_gorvik.php", form,
                        [&](const HttpReply& r) { reply = r; });
    while (!reply) platform->Pump();
    return *reply;
  }

  // Expects success and then parses the body as JSON, so a test of a refusal calls Post instead.
  Json Ask(int command, const std::string& user, Form form = {}) {
    form.insert(form.begin(), {{"cmd", std::to_string(command)}, {"user_id", user}});
    const HttpReply reply = Post(form);
    EXPECT_TRUE(reply.ok) << reply.body;
    return Json::parse(reply.body);
  }

  Json Handshake(const std::string& user, int level, const std::string& version = "1.10") {
    return Ask(5, user, {{"data", Record(level)}, {"version", version}, {"language", "ko"}});
  }
  // The results seen in these tests are 1 for paid, 0 for a player who is not signed in, -1 for an
  // unknown code, -2 for one this player has used and -3 for an expired one. The settings hold no
  // German text, so the mail falls back to English.
  int Redeem(const std::string& user, const std::string& code) {
    return Ask(1, user, {{"coupon_id", code}, {"language", "de"}})["result"];
  }
  Json Mail(const std::string& user) { return Ask(2, user)["maillist"]; }

  TestPlatform platform;
  std::optional<Server> server;
};

TEST_F(ServerTest, HandshakeGivesTheTimeTheCapsAndTheUpdateDemand) {
  Json reply = Handshake("ann", 1);
  EXPECT_EQ(reply["servertime"], platform->clock->UtcNow().ToText());
  EXPECT_EQ(reply["is_newUser"], 1);
  EXPECT_EQ(reply["is_update"], 0);
  EXPECT_EQ(reply["theme_order"], 3);
  EXPECT_GT(reply["mission_id"], 10'000);

  reply = Handshake("ann", 1, "1.8.5");
  EXPECT_EQ(reply["is_newUser"], 0);
  EXPECT_EQ(reply["is_update"], 1);
}

TEST_F(ServerTest, OffersOnlyAFurtherCopyAndKeepsItThroughHandshakes) {
  Handshake("ann", 5);
  EXPECT_EQ(Handshake("ann", 5)["is_userdata"], 0);
  EXPECT_EQ(Handshake("ann", 9)["is_userdata"], 0);
  Start();
  // The second round shows that a handshake with level 1 did not overwrite the stored level 9.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const Json reply = Handshake("ann", 1);
    EXPECT_EQ(reply["is_userdata"], 1);
    EXPECT_TRUE(reply["data"] == Record(9));
  }
  EXPECT_EQ(Handshake("bob", 1)["is_userdata"], 0);

  // Command 10 replaces the copy even with a lower level, here 2 over 9, which a handshake does
  // not do.
  Ask(10, "ann", {{"data", Record(2)}});
  EXPECT_TRUE(Ask(9, "ann")["data"] == Record(2));
}

TEST_F(ServerTest, KeepsNothingForAPlayerWhoIsNotSignedIn) {
  EXPECT_EQ(Handshake("NotLoggedIn", 9)["result"], 1);
  EXPECT_EQ(Ask(10, "NotLoggedIn", {{"data", Record(9)}})["result"], 0);
  EXPECT_EQ(Redeem("NotLoggedIn", "GIFT"), 0);
  EXPECT_EQ(Handshake("NotLoggedIn", 1)["is_userdata"], 0);
  EXPECT_TRUE(Mail("NotLoggedIn").empty());
}

TEST_F(ServerTest, MailIsSentOnceAndTakenOnlyByItsOwner) {
  Handshake("ann", 1);
  Handshake("ann", 1);
  const Json welcome = Mail("ann");
  ASSERT_EQ(welcome.size(), 1u);
  EXPECT_EQ(welcome[0]["message"], "안녕");

  const Form key = {{"idx", welcome[0]["idx"].dump()}};
  EXPECT_EQ(Ask(3, "bob", key)["result"], 0);
  EXPECT_EQ(Ask(3, "ann", key)["result"], 1);
  EXPECT_TRUE(Mail("ann").empty());
}

TEST_F(ServerTest, AMailPastItsWeekIsNoLongerHandedOut) {
  Handshake("ann", 1);
  const Form key = {{"idx", Mail("ann")[0]["idx"].dump()}};
  // Seven days are 604,800 seconds, and a mail of that age is already refused.
  platform->clock->Advance(7 * 24 * 3600);
  EXPECT_EQ(Ask(3, "ann", key)["result"], 0);
}

TEST_F(ServerTest, TakingAllSparesAMailThatWasNeverListed) {
  Handshake("ann", 1);
  // Listing marks the welcome mail as seen. The coupon's mail arrives afterwards, so command 4
  // takes the first and leaves the second, which the player has not been shown yet.
  Mail("ann");
  Redeem("ann", "GIFT");
  Ask(4, "ann");
  const Json left = Mail("ann");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]["message"], "Gift");
}

TEST_F(ServerTest, AMailThatDamageLeftWithBytesThatAreNotUtf8IsStillListed) {
  Handshake("ann", 1);
  // The server has to let go of the database before the test edits it directly. The byte ff cannot
  // occur in UTF-8, so the listing replaces it with U+FFFD to keep the reply valid JSON.
  server.reset();
  Database(platform.folder.path / "Server" / "server.db")
      .Run("UPDATE mail SET message = CAST(x'48ff' AS TEXT)");
  Start();
  const Json mail = Mail("ann");
  ASSERT_EQ(mail.size(), 1u);
  EXPECT_EQ(mail[0]["message"], "H\uFFFD");
}

TEST_F(ServerTest, RefusesSettingsThatNestTooDeeply) {
  platform->files.Write("server.json", R"({"contentCaps": {"a": )" + std::string(200'000, '[') +
                                           std::string(200'000, ']') + "}}");
  EXPECT_THAT([&] { Start(); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("nests too deeply")));
}

TEST_F(ServerTest, ACouponPaysOncePerPlayer) {
  EXPECT_EQ(Redeem("ann", " gift "), 1);
  EXPECT_EQ(Redeem("ann", "GIFT"), -2);
  EXPECT_EQ(Redeem("bob", "GIFT"), 1);
  EXPECT_EQ(Redeem("ann", "OLD"), -3);
  for (const std::string& code :
       {std::string(), std::string("%"), std::string("' OR '1'='1"), std::string("\"; DROP TABLE mail; --"),
        std::string("GIFT\0x", 6), std::string("\xff\xfe"), std::string(10'000, 'A')}) {
    // The explicit length of 6 keeps the zero byte and the x in one of these codes. A lookup that
    // stopped at the zero would find GIFT and pay.
    EXPECT_EQ(Redeem("cat", code), -1);
  }
  EXPECT_EQ(Mail("ann").size(), 1u);
  EXPECT_TRUE(Mail("' OR '1'='1").empty());
}

TEST_F(ServerTest, ClientsThatSendSlowlyKeepNoOneWaiting) {
  // The twenty unfinished requests stay open until the test ends, so the handshake has to be
  // answered alongside them.
  const SlowClients slow(server->Url(), 20);
  EXPECT_EQ(Handshake("ann", 1)["result"], 1);
}

TEST_F(ServerTest, RefusesBadFormsAndKeepsRunning) {
  Handshake("ann", 7);
  const auto upload = [](const std::string& data) {
    return Form{{"cmd", "10"}, {"user_id", "ann"}, {"data", data}};
  };
  // Several uploads carry level 9, one of them valid JSON with two million spaces behind it, so a
  // form that was wrongly accepted would show in the last check, which expects the record of level
  // 7.
  const Form forms[] = {
      {},
      {{"cmd", "5"}},
      {{"cmd", "77"}, {"user_id", "ann"}},
      {{"cmd", "2; DELETE FROM players"}, {"user_id", "ann"}},
      {{"cmd", "2"}, {"user_id", std::string(5000, 'u')}},
      {{"cmd", "3"}, {"user_id", "ann"}, {"idx", "1 OR 1=1"}},
      {{"cmd", "5"}, {"user_id", "ann"}, {"data", Record(8)}},
      upload("{\"level\": 9"),
      upload("{\"level\": \"high\"}"),
      upload("{\"level\": 9, \"name\": \"\xff\"}"),
      upload(std::string("{\"level\": 9}") + '\0' + "\xff"),
      upload(std::string(100'000, '[') + std::string(100'000, ']')),
      upload("{\"level\": 9}" + std::string(2'000'000, ' ')),
  };
  for (const Form& form : forms) EXPECT_FALSE(Post(form).ok) << &form - forms;
  EXPECT_TRUE(Ask(9, "ann")["data"] == Record(7));
}

TEST(DatabaseTest, CopiesTheRowsOfAnotherFileByTheirColumnsAndLeavesOutWhatDoesNotFit) {
  const TempFolder folder;
  const std::filesystem::path older = folder.path / "older.db";
  {
    Database file(older);
    // Columns in another order, one of them missing; a column whose name holds a quote; a row that breaks
    // the fresh table's rule.
    file.Run(
        "CREATE TABLE mail (count TEXT, idx INTEGER PRIMARY KEY, user TEXT, item INTEGER, message TEXT,"
        " sent TEXT)");
    file.Run("INSERT INTO mail VALUES ('5', 7, 'a', 201, 'Hi', '01/01/2026 00:00:00')");
    file.Run("INSERT INTO mail VALUES ('5', 8, NULL, 201, 'Hi', '01/01/2026 00:00:00')");
    // Inside a quoted name SQL reads two quotes as one, so everything up to the last quote is a
    // single column name. A copy that put the name into its statement without doubling the quote
    // again would run the DROP TABLE.
    file.Run(R"(CREATE TABLE players (user TEXT, "record"") = 1; DROP TABLE mail; --" TEXT))");
    file.Run("INSERT INTO players VALUES ('a', '{}')");
  }
  Database fresh(folder.path / "fresh.db");
  fresh.Run(
      "CREATE TABLE mail (idx INTEGER PRIMARY KEY AUTOINCREMENT, user TEXT NOT NULL, item INTEGER NOT NULL,"
      " count TEXT NOT NULL, message TEXT NOT NULL, sent TEXT NOT NULL, listed INTEGER NOT NULL DEFAULT 0)");
  fresh.Run("CREATE TABLE players (user TEXT PRIMARY KEY, record TEXT NOT NULL)");

  // Row 7 fits: its values are matched by column name, and `listed`, which the older table lacks,
  // takes its default of 0. Row 8 has no user and breaks NOT NULL, so the count is 1.
  EXPECT_EQ(fresh.CopyReadableRows(older, "mail"), 1);
  EXPECT_EQ(fresh.Run("SELECT idx, user, item, count, listed FROM mail"),
            (std::vector<Database::Row>{{"7", "a", "201", "5", "0"}}));
  // The older table has no column called `record` and the fresh one requires a value there, so no
  // row fits.
  EXPECT_EQ(fresh.CopyReadableRows(older, "players"), 0);
  EXPECT_EQ(fresh.CopyReadableRows(folder.path / "missing.db", "players"), 0);
  EXPECT_EQ(Database(older).Run("SELECT count(*) FROM mail").front().front(), "2");
}

}  // namespace
}  // namespace gorvik
