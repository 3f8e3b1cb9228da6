/*
 * Turns the JSON bodies of server replies into plain structs. Each ReadReply goes through the Read
 * template, which parses the body and lets the type of the store choose the Fill. The Fills read
 * single members through TextOf and IntOf, so a number comes out the same with or without quotes.
 * A mail's count and date stay text until ReturnCount or End is asked for them.
 */
#include "services/server_replies.h"

#include <nlohmann/json.hpp>

#include "engine/json_parse.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

using Json = nlohmann::json;

// Server scripts are loose about quoting numbers, so either form is read as either kind.
std::string TextOf(const Json& object, const char* name) {
  // Checked first, because indexing a constant JSON object with a missing key is undefined in this
  // library.
  if (!object.contains(name)) return "";
  const Json& member = object[name];
  if (member.is_string()) return member;
  // A bare 5 becomes the text "5", just as a quoted one does. Booleans, null, arrays and objects
  // give an empty text.
  return member.is_number() ? member.dump() : "";
}

int IntOf(const Json& object, const char* name) {
  return ParseInt(TextOf(object, name));
}

void Fill(const Json& reply, Result& store) {
  store.result = IntOf(reply, "result");
}

void Fill(const Json& reply, HandshakeResult& store) {
  store.result = IntOf(reply, "result");
  store.is_update = IntOf(reply, "is_update");
  store.servertime = TextOf(reply, "servertime");
  store.is_userdata = IntOf(reply, "is_userdata");
  store.data = TextOf(reply, "data");
  store.is_newUser = IntOf(reply, "is_newUser");
  store.theme_order = IntOf(reply, "theme_order");
  store.cluster_id = IntOf(reply, "cluster_id");
  store.foot_order = IntOf(reply, "foot_order");
  store.guardian_order = IntOf(reply, "guardian_order");
  store.vehicle_order = IntOf(reply, "vehicle_order");
  store.collectiontrash_set_group = IntOf(reply, "collectiontrash_set_group");
  store.collectionbin_set_group = IntOf(reply, "collectionbin_set_group");
  store.mission_id = IntOf(reply, "mission_id");
}

void Fill(const Json& reply, PostBox& store) {
  store.result = IntOf(reply, "result");
  // Cleared before the check below, so that a reply without a mail array empties the list and does
  // not leave the mails of an earlier one.
  store.maillist.clear();
  if (!reply.contains("maillist") || !reply["maillist"].is_array()) return;
  for (const Json& mail : reply["maillist"]) {
    if (!mail.is_object()) continue;
    store.maillist.push_back({.idx = IntOf(mail, "idx"),
                              .item_id = IntOf(mail, "item_id"),
                              .count = TextOf(mail, "count"),
                              .message = TextOf(mail, "message"),
                              .send_date = TextOf(mail, "send_date")});
  }
}

void Fill(const Json& reply, PlayerDataResult& store) {
  store.result = IntOf(reply, "result");
  store.data = TextOf(reply, "data");
}

template <typename Store>
void Read(const std::string& body, Store& store) {
  const Json reply = ParseJson(body);
  if (reply.is_object()) Fill(reply, store);
}

}  // namespace

std::optional<DateTime> PostBox::Post::End() const {
  constexpr double kDaysKept = 7;
  const std::optional<DateTime> sent = DateTime::TryParse(send_date);
  if (!sent) return std::nullopt;
  // Counted from the moment of sending: a mail sent on the 1st at 10:00 ends on the 8th at 10:00.
  return sent->AddDays(kDaysKept);
}

std::optional<double> PostBox::ReturnCount(std::string_view text) {
  const std::optional<double> count = TryParseDouble(text);
  // An empty optional compares as less than any number, so unreadable text fails this test just as
  // a negative count does.
  return count >= 0.0 ? count : std::nullopt;
}

void ReadReply(const std::string& body, Result& store) {
  Read(body, store);
}
void ReadReply(const std::string& body, HandshakeResult& store) {
  Read(body, store);
}
void ReadReply(const std::string& body, PostBox& store) {
  Read(body, store);
}
void ReadReply(const std::string& body, PlayerDataResult& store) {
  Read(body, store);
}

}  // namespace gorvik
