#include "platform/stand_ins/push_inbox.h"

#include <cmath>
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
  if (!IsUp() || std::abs(now - polledAt_) < 1) return;
  polledAt_ = now;
  for (const std::string& file : platform_.files.List(kFolder)) {
    if (handler_ && file.ends_with(".json")) Deliver(file);
  }
}

void PushInbox::Deliver(const std::string& file) {
  // A message holds a few pairs; a huge file is no message, and is not read.
  constexpr std::uintmax_t kLargestBytes = 64 << 10;
  if (platform_.files.Size(file).value_or(0) > kLargestBytes) return;
  const auto message = ParseOrderedJson(platform_.files.Read(file).value_or(""));
  // A message that cannot be removed would pay out every second.
  if (!message.is_object() || !platform_.files.Remove(file)) return;

  NamedValues data;
  for (const auto& item : message.items()) {
    if (item.value().is_string()) data.emplace_back(item.key(), item.value().get<std::string>());
    if (item.value().is_number()) data.emplace_back(item.key(), item.value().dump());
  }
  const Handler handler = handler_;
  handler(data);
}

}  // namespace gorvik
