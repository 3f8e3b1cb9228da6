/*
 * Turns the server's JSON settings file into a ServerSettings value. Load reads and parses the
 * text, Read walks the root object, and the small readers each build one gift or coupon. Errors
 * travel as exceptions up to Load, which rethrows them as one runtime_error that names the file.
 */
#include "server/server_settings.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/json_parse.h"

namespace gorvik {
namespace {

using Json = nlohmann::json;

Gift ReadGift(const Json& entry) {
  return {.itemId = entry.at("item_id"), .count = entry.at("count"), .message = entry.at("message")};
}

Coupon ReadCoupon(const Json& entry) {
  Coupon coupon{.gift = ReadGift(entry)};
  if (entry.contains("expires")) {
    coupon.expires = DateTime::TryParse(entry.at("expires").get<std::string>());
    if (!coupon.expires) throw std::runtime_error("a coupon's \"expires\" is not a date");
  }
  return coupon;
}

// Each top-level key may be absent and then counts as empty, but a gift must have all its three
// keys, because at() throws where value() falls back.
ServerSettings Read(const Json& root) {
  ServerSettings settings;
  settings.minimumVersion = root.value("minimumVersion", "");
  settings.contentCaps = root.value("contentCaps", Json::object());
  for (const Json& entry : root.value("welcomeMail", Json::array()))
    settings.welcomeMail.push_back(ReadGift(entry));
  // Held in a named value because items() only refers to the object that it walks.
  const Json coupons = root.value("coupons", Json::object());
  for (const auto& entry : coupons.items())
    settings.coupons[CouponCode(entry.key())] = ReadCoupon(entry.value());
  return settings;
}

}  // namespace

// With texts for "en" and "de", "de" gets its own and "fr" gets the English one. Without "en",
// "fr" gets an empty string.
std::string Gift::MessageIn(const std::string& language) const {
  const auto found = message.find(message.contains(language) ? language : "en");
  return found == message.end() ? "" : found->second;
}

ServerSettings ServerSettings::Load(const std::filesystem::path& file) {
  try {
    std::ifstream input(file);
    if (!input) throw std::runtime_error("it cannot be opened");
    const std::string text{std::istreambuf_iterator<char>(input), {}};
    const Json root = ParseJson(text);
    if (!root.is_discarded()) return Read(root);
    // Thrown with the place of the mistake, unless the text is sound JSON that only nests too deeply.
    static_cast<void>(Json::parse(text));
    throw std::runtime_error("it nests too deeply");
  } catch (const std::exception& error) {
    throw std::runtime_error("cannot read the server settings " + file.string() + ": " + error.what());
  }
}

std::string CouponCode(const std::string& typed) {
  std::string code = typed;
  // For a code of blanks alone the search gives npos, and npos + 1 wraps to 0, so everything is
  // erased. " ab 1 " becomes "AB 1": inner blanks stay.
  code.erase(code.find_last_not_of(' ') + 1);
  code.erase(0, code.find_first_not_of(' '));
  std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });
  return code;
}

}  // namespace gorvik
