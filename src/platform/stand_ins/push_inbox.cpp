/*
 * Turns files dropped into a folder into push messages for the handler. Poll first claims new
 * files by renaming them, then delivers the claimed ones. It keeps its own pace and tests IsUp
 * itself instead of using the request queue.
 */
#include "platform/stand_ins/push_inbox.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/json_parse.h"
#include "platform/platform.h"

namespace gorvik {

PushInbox::PushInbox(Platform& platform) : StandIn(platform) {
  std::error_code ignored;
  std::filesystem::create_directory(platform.files.Folder() / kFolder, ignored);
}

void PushInbox::Poll() {
  const DateTime now = platform_.clock->UtcNow();
  // Without a handler the files wait in the folder. The absolute difference keeps a clock that was
  // set back from stopping the polling.
  if (!IsUp() || !handler_ || std::abs(now - polledAt_) < 1) return;
  polledAt_ = now;
  for (const std::string& file : platform_.files.List(kFolder)) {
    if (file.ends_with(".json")) Claim(file);
  }
  // The folder is listed again to find the names just given, along with claimed files left by an
  // earlier run.
  for (const std::string& file : platform_.files.List(kFolder)) {
    if (file.ends_with(kClaimed)) Deliver(file);
  }
}

void PushInbox::Claim(const std::string& file) {
  // A message holds a few pairs; a huge file is no message, and is not read.
  constexpr std::uintmax_t kLargestBytes = 64 << 10;
  if (platform_.files.Size(file).value_or(0) > kLargestBytes) return;
  if (!ParseOrderedJson(platform_.files.Read(file).value_or("")).is_object()) return;
  std::error_code error;
  const auto written = std::filesystem::last_write_time(platform_.files.Folder() / file, error);
  if (error) return;
  const std::string stem = file.substr(0, file.size() - std::string_view(".json").size());
  // With a write time of 1700, "Inbox/gift.json" becomes "Inbox/gift-1700.gift". A later file of
  // the same name gets another id through its own write time.
  platform_.files.Rename(file, stem + "-" + std::to_string(written.time_since_epoch().count()) + kClaimed);
}

void PushInbox::Deliver(const std::string& file) {
  const auto message = ParseOrderedJson(platform_.files.Read(file).value_or(""));
  if (!message.is_object()) return;

  NamedValues data;
  for (const auto& item : message.items()) {
    // Strings go in without their quotes and numbers as their JSON text, so "50" and 50 both
    // arrive as 50. Other kinds of value are left out.
    if (item.value().is_string()) data.emplace_back(item.key(), item.value().get<std::string>());
    if (item.value().is_number()) data.emplace_back(item.key(), item.value().dump());
  }
  const std::string id =
      file.substr(std::string_view(kFolder).size() + 1,
                  file.size() - std::string_view(kFolder).size() - 1 - std::string_view(kClaimed).size());
  // The call runs on a copy, because a handler that calls SetHandler would otherwise replace the
  // function while it is running.
  const Handler handler = handler_;
  handler(id, data);
  // Should it stay, it comes again with the same id, which the handler knows.
  platform_.files.Remove(file);
}

}  // namespace gorvik
