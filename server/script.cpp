#include "server/script.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>

#include "engine/json_parse.h"
#include "engine/log.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

enum Command {
  kCoupon = 1,
  kListMail = 2,
  kTakeMail = 3,
  kTakeAllMail = 4,
  kHandshake = 5,
  kDownload = 9,
  kUpload = 10
};
enum Outcome { kSuccess = 1, kFailure = 0, kUnknownCoupon = -1, kCouponUsed = -2, kCouponExpired = -3 };

// Every player who is not signed in shares this id, so nothing may be kept under it.
constexpr const char* kNotLoggedIn = "NotLoggedIn";
constexpr size_t kMaxUserIdLength = 128;
// The game reads a mail's date on its calendar, which runs ahead of UTC.
constexpr int kCalendarHoursAheadOfUtc = 9;
// As the mail page tells the player.
constexpr int kDaysMailIsKept = 7;

constexpr int kNoCap = 1'000'000;
constexpr const char* kCapNames[] = {"theme_order",
                                     "cluster_id",
                                     "foot_order",
                                     "guardian_order",
                                     "vehicle_order",
                                     "collectiontrash_set_group",
                                     "collectionbin_set_group",
                                     "mission_id"};

constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS players (user TEXT PRIMARY KEY, record TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS redemptions (user TEXT, coupon TEXT, PRIMARY KEY (user, coupon))",
    "CREATE TABLE IF NOT EXISTS mail (idx INTEGER PRIMARY KEY AUTOINCREMENT, user TEXT NOT NULL,"
    " item INTEGER NOT NULL, count TEXT NOT NULL, message TEXT NOT NULL, sent TEXT NOT NULL,"
    " listed INTEGER NOT NULL DEFAULT 0)",
    // Copies that could no longer be read, for whoever runs the server to look into.
    "CREATE TABLE IF NOT EXISTS unreadable_records (user TEXT NOT NULL, record TEXT, kept TEXT NOT NULL)",
};

const std::string& Field(const Script::Fields& form, const std::string& name) {
  const auto found = form.find(name);
  if (found == form.end()) throw BadRequest("the field " + name + " is missing");
  return found->second;
}

int NumberField(const Script::Fields& form, const std::string& name) {
  const auto number = TryParseInt(Field(form, name));
  if (!number) throw BadRequest("the field " + name + " is not a number");
  return *number;
}

using Progress = std::tuple<size_t, double, double>;

// How far on a saved game is: by its bins, then its level, then its guide missions. Nothing for a text that
// is not a saved game.
std::optional<Progress> ProgressOf(const std::string& text) {
  const auto record = ParseJson(text);
  const auto number = [&](const char* name) {
    return record.contains(name) && record[name].is_number() ? record[name].get<double>() : 0;
  };
  // The parser stops at a NUL, so whatever follows one would be stored unchecked and break every later reply.
  const bool whole = text.find('\0') == std::string::npos;
  if (!whole || number("level") < 1) return std::nullopt;
  const size_t bins = record.contains("unlocked_Bin") ? record["unlocked_Bin"].size() : 0;
  return Progress{bins, number("level"), number("missionClearCount")};
}

Progress ProgressOfSent(const Script::Fields& form) {
  const std::optional<Progress> progress = ProgressOf(Field(form, "data"));
  if (!progress) throw BadRequest("the field data is not a saved game");
  return *progress;
}

// "1.10.0" as {1, 10}, which compares as versions do.
std::vector<int> VersionOf(const std::string& text) {
  std::vector<int> numbers;
  std::istringstream pieces(text);
  for (std::string piece; std::getline(pieces, piece, '.');) numbers.push_back(ParseInt(piece));
  while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
  return numbers;
}

nlohmann::json Reply(Outcome outcome) {
  return {{"result", outcome}};
}

}  // namespace

Script::Script(const std::filesystem::path& databaseFile, ServerSettings settings,
               std::function<DateTime()> now, const std::optional<std::filesystem::path>& keptFile)
    : database_(databaseFile), settings_(std::move(settings)), now_(std::move(now)) {
  for (const char* statement : kSchema) database_.Run(statement);
  // What it knew of its players, their mail and their coupons must not be paid again.
  if (keptFile) CarryOver(*keptFile);
}

void Script::CarryOver(const std::filesystem::path& keptFile) {
  Transaction transaction(database_);
  int rows = 0;
  for (const char* table : {"players", "redemptions", "mail", "unreadable_records"})
    rows += database_.CopyReadableRows(keptFile, table);
  transaction.Commit();
  LogWarning(ToText(rows) + " rows of " + keptFile.filename().string() + " could still be read and are kept");
}

std::string Script::Answer(const Fields& form) {
  const std::scoped_lock lock(mutex_);
  Transaction transaction(database_);
  // A stored mail that damage has left with bytes that are not UTF-8 must not fail every later list.
  std::string reply = Dispatch(form).dump(-1, ' ', false, Json::error_handler_t::replace);
  transaction.Commit();
  return reply;
}

Script::Json Script::Dispatch(const Fields& form) {
  const std::string& user = Field(form, "user_id");
  if (user.empty() || user.size() > kMaxUserIdLength)
    throw BadRequest("the field user_id is not a player id");
  switch (NumberField(form, "cmd")) {
    case kCoupon: return RedeemCoupon(user, form);
    case kListMail: return ListMail(user);
    case kTakeMail: return TakeMail(user, form);
    case kTakeAllMail: return TakeAllMail(user);
    case kHandshake: return Handshake(user, form);
    case kDownload: return Download(user);
    case kUpload: return Upload(user, form);
    default: throw BadRequest("there is no such command");
  }
}

Script::Json Script::Handshake(const std::string& user, const Fields& form) {
  const Progress progress = ProgressOfSent(form);
  const StoredCopy stored = ReadRecordSettingAsideUnreadable(user);
  const bool storedIsFurther = stored.record && ProgressOf(*stored.record) > progress;

  if (user != kNotLoggedIn && !storedIsFurther) StoreRecord(user, Field(form, "data"));
  if (user != kNotLoggedIn && !stored.known) {
    for (const Gift& gift : settings_.welcomeMail) SendMail(user, gift, Field(form, "language"));
  }

  Json reply = Reply(kSuccess);
  reply["servertime"] = now_().ToText();
  reply["is_update"] = VersionOf(Field(form, "version")) < VersionOf(settings_.minimumVersion) ? 1 : 0;
  reply["is_newUser"] = stored.known ? 0 : 1;
  reply["is_userdata"] = storedIsFurther ? 1 : 0;
  reply["data"] = storedIsFurther ? *stored.record : "";
  for (const char* name : kCapNames) {
    reply[name] = settings_.contentCaps.contains(name) ? settings_.contentCaps.at(name) : kNoCap;
  }
  return reply;
}

// Unlike a handshake, this replaces a further copy too: the player has turned it down and played on.
Script::Json Script::Upload(const std::string& user, const Fields& form) {
  ProgressOfSent(form);
  if (user == kNotLoggedIn) return Reply(kFailure);
  StoreRecord(user, Field(form, "data"));
  return Reply(kSuccess);
}

Script::Json Script::Download(const std::string& user) {
  const std::optional<std::string> stored = ReadRecordSettingAsideUnreadable(user).record;
  Json reply = Reply(stored ? kSuccess : kFailure);
  reply["data"] = stored.value_or("");
  return reply;
}

Script::Json Script::RedeemCoupon(const std::string& user, const Fields& form) {
  const std::string code = CouponCode(Field(form, "coupon_id"));
  if (user == kNotLoggedIn) return Reply(kFailure);
  const auto found = settings_.coupons.find(code);
  if (found == settings_.coupons.end()) return Reply(kUnknownCoupon);
  const Coupon& coupon = found->second;
  if (coupon.expires && now_() >= *coupon.expires) return Reply(kCouponExpired);
  if (database_.Run("INSERT OR IGNORE INTO redemptions VALUES (?, ?) RETURNING 1", {user, code}).empty()) {
    return Reply(kCouponUsed);
  }
  SendMail(user, coupon.gift, Field(form, "language"));
  return Reply(kSuccess);
}

Script::Json Script::ListMail(const std::string& user) {
  DropExpiredMail(user);
  database_.Run("UPDATE mail SET listed = 1 WHERE user = ?", {user});
  Json reply = Reply(kSuccess);
  reply["maillist"] = Json::array();
  for (const auto& row : database_.Run(
           "SELECT idx, item, count, message, sent FROM mail WHERE user = ? ORDER BY idx", {user})) {
    reply["maillist"].push_back({{"idx", ParseInt(row[0])},
                                 {"item_id", ParseInt(row[1])},
                                 {"count", row[2]},
                                 {"message", row[3]},
                                 {"send_date", row[4]}});
  }
  return reply;
}

Script::Json Script::TakeMail(const std::string& user, const Fields& form) {
  DropExpiredMail(user);
  const auto taken = database_.Run("DELETE FROM mail WHERE user = ? AND idx = ? RETURNING 1",
                                   {user, NumberField(form, "idx")});
  return Reply(taken.empty() ? kFailure : kSuccess);
}

// The game has granted the mails of its last list. One that came after that is still owed.
Script::Json Script::TakeAllMail(const std::string& user) {
  DropExpiredMail(user);
  database_.Run("DELETE FROM mail WHERE user = ? AND listed = 1", {user});
  return Reply(kSuccess);
}

Script::StoredCopy Script::ReadRecordSettingAsideUnreadable(const std::string& user) {
  const auto rows = database_.Run("SELECT record FROM players WHERE user = ?", {user});
  if (rows.empty()) {
    return {.known =
                !database_.Run("SELECT 1 FROM unreadable_records WHERE user = ? LIMIT 1", {user}).empty()};
  }
  if (ProgressOf(rows.front().front())) return {.known = true, .record = rows.front().front()};
  // The file can be sound while a copy in it is not. Answered, such a copy would refuse the player for good.
  database_.Run("INSERT INTO unreadable_records SELECT user, record, ? FROM players WHERE user = ?",
                {now_().ToText(), user});
  database_.Run("DELETE FROM players WHERE user = ?", {user});
  LogWarning("a saved game on the server cannot be read; it is kept in the table unreadable_records");
  return {.known = true};
}

void Script::StoreRecord(const std::string& user, const std::string& record) {
  database_.Run("INSERT OR REPLACE INTO players VALUES (?, ?)", {user, record});
}

void Script::SendMail(const std::string& user, const Gift& gift, const std::string& language) {
  database_.Run("INSERT INTO mail (user, item, count, message, sent) VALUES (?, ?, ?, ?, ?)",
                {user, gift.itemId, gift.count, gift.MessageIn(language), CalendarNow().ToText()});
}

// The dates are kept as the game reads them, which do not sort as text.
void Script::DropExpiredMail(const std::string& user) {
  const DateTime now = CalendarNow();
  for (const auto& row : database_.Run("SELECT idx, sent FROM mail WHERE user = ?", {user})) {
    const std::optional<DateTime> sent = DateTime::TryParse(row[1]);
    if (sent && now >= sent->AddDays(kDaysMailIsKept))
      database_.Run("DELETE FROM mail WHERE idx = ?", {ParseInt(row[0])});
  }
}

DateTime Script::CalendarNow() const {
  return now_().AddHours(kCalendarHoursAheadOfUtc);
}

}  // namespace gorvik
