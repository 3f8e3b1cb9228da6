#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/date_time.h"
#include "server/database.h"
#include "server/server_settings.h"

namespace gorvik {

// A form that no game would send.
struct BadRequest : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The server's commands, apart from HTTP: saved games, mail and coupons.
class Script {
 public:
  using Fields = std::map<std::string, std::string>;

  // `keptFile` is a database that had to be put aside: what can still be read of it is taken in.
  Script(const std::filesystem::path& databaseFile, ServerSettings settings, std::function<DateTime()> now,
         const std::optional<std::filesystem::path>& keptFile = {});

  // Runs the form's command as one transaction and returns the JSON reply. Safe on any thread.
  std::string Answer(const Fields& form);

 private:
  using Json = nlohmann::json;

  void CarryOver(const std::filesystem::path& keptFile);
  Json Dispatch(const Fields& form);
  Json Handshake(const std::string& user, const Fields& form);
  Json Upload(const std::string& user, const Fields& form);
  Json Download(const std::string& user);
  Json RedeemCoupon(const std::string& user, const Fields& form);
  Json ListMail(const std::string& user);
  Json TakeMail(const std::string& user, const Fields& form);
  Json TakeAllMail(const std::string& user);

  struct StoredCopy {
    // The server has met the player, even if it no longer holds a copy of theirs that can be read.
    bool known = false;
    std::optional<std::string> record;
  };

  // Reads the player's copy. One that cannot be read is moved out of `players` into `unreadable_records`,
  // so that it is never answered, and counts as none.
  StoredCopy ReadRecordSettingAsideUnreadable(const std::string& user);
  void StoreRecord(const std::string& user, const std::string& record);
  void SendMail(const std::string& user, const Gift& gift, const std::string& language);
  void DropExpiredMail(const std::string& user);
  DateTime CalendarNow() const;

  std::mutex mutex_;
  Database database_;
  ServerSettings settings_;
  std::function<DateTime()> now_;
};

}  // namespace gorvik
