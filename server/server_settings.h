#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/date_time.h"

namespace gorvik {

// A reward that is sent by mail.
struct Gift {
  int itemId = 0;
  std::string count;
  // By language code; "en" serves the others.
  std::map<std::string, std::string> message;

  std::string MessageIn(const std::string& language) const;
};

struct Coupon {
  Gift gift;
  // In UTC.
  std::optional<DateTime> expires;
};

struct ServerSettings {
  // Throws std::runtime_error, with one line that says what is wrong.
  static ServerSettings Load(const std::filesystem::path& file);

  // Older apps are told to update.
  std::string minimumVersion;
  // How many rows of a table are in play, by the name in the handshake. Tables not listed are whole.
  std::map<std::string, int> contentCaps;
  std::vector<Gift> welcomeMail;
  // By CouponCode.
  std::map<std::string, Coupon> coupons;
};

// The code as it is stored: in capitals, without the blanks that a player may type around it.
std::string CouponCode(const std::string& typed);

}  // namespace gorvik
