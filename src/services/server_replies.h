#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/content_caps.h"
#include "engine/date_time.h"

namespace gorvik {

struct Result {
  static constexpr int kNoReply = 0;
  static constexpr int kSuccess = 1;

  int result = kNoReply;

  bool Succeeded() const { return result == kSuccess; }
};

struct HandshakeResult : Result, ContentCaps {
  int is_update = 0;
  std::string servertime;
  // 1 when `data` holds a saved game to offer the player.
  int is_userdata = 0;
  std::string data;
  int is_newUser = 0;
};

struct PostBox : Result {
  struct Post {
    int idx = 0;
    int item_id = 0;
    std::string count;
    std::string message;
    std::string send_date;

    // The moment its week is over and it pays no more. A mail whose date cannot be read has none.
    std::optional<DateTime> End() const;
    bool IsOver(const DateTime& now) const {
      const std::optional<DateTime> end = End();
      return end && *end <= now;
    }
  };

  // A mail's count, which may have any number of digits. Nothing if it is unreadable or negative.
  static std::optional<double> ReturnCount(std::string_view text);

  std::vector<Post> maillist;
};

// The server's copy of the player's record, which developers ask for.
struct PlayerDataResult : Result {
  std::string data;
};

// Each leaves the store as it is if the body is not a JSON object. A member that is missing or of the
// wrong kind reads as 0 or empty.
void ReadReply(const std::string& body, Result& store);
void ReadReply(const std::string& body, HandshakeResult& store);
void ReadReply(const std::string& body, PostBox& store);
void ReadReply(const std::string& body, PlayerDataResult& store);

}  // namespace gorvik
