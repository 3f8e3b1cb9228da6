/*
 * Sends the game's requests to the server as form posts to a single script. The request methods
 * gather their fields and pass them to WWWPOST, which puts the command number and the user id in
 * front. Nothing here waits for a reply: a callback reads the body into a result member, and
 * whoever needs it polls that member later.
 */
#include "services/database_manager.h"

#include <optional>
#include <utility>

#include "data/data_manager.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "platform/platform.h"
#include "services/player_initialize_manager.h"

namespace gorvik {
namespace {

constexpr const char* kScriptPath = "/gorvik/_function_gorvik.php";

}  // namespace

DatabaseManager::~DatabaseManager() {
  if (inst == this) inst = nullptr;
}

// Replaces the default of liveMode before Start passes it to the cheat closer and the start-up
// decides on the store popup.
void DatabaseManager::OnCreate() {
  inst = this;
  liveMode = Platform::current().settings.LiveMode();
}

void DatabaseManager::WWWPOST(Command command, const Form& fields,
                              std::function<void(const std::string&)> read, std::function<void(bool)> ended) {
  WWWPOST(command, player->ReturnPlayerID(), fields, std::move(read), std::move(ended));
}

void DatabaseManager::WWWPOST(Command command, const std::string& userId, const Form& fields,
                              std::function<void(const std::string&)> read, std::function<void(bool)> ended) {
  Form form = {{"cmd", ToText(static_cast<int>(command))}, {"user_id", userId}};
  form.insert(form.end(), fields.begin(), fields.end());
  Platform& platform = Platform::current();
  platform.http.Post(platform.settings.ServerHost() + kScriptPath, form,
                     Guard([read = std::move(read), ended = std::move(ended)](const HttpReply& reply) {
                       // `read` goes before `ended`, so whoever sees couponEnded set finds
                       // couponResult already filled. A failed request skips `read` and still
                       // reports to `ended`.
                       if (reply.ok && read) read(reply.body);
                       if (ended) ended(reply.ok);
                     }));
}

// No `ended` is given, so a lost request leaves handshakeResult as it was, and AwaitHandshake goes
// on polling it.
void DatabaseManager::PostDataBaseHandshake() {
  const Form fields = {{"data", Data().ReturnPlayerData()},
                       {"os", "aos"},
                       {"version", Device::AppVersion()},
                       {"language", Data().country},
                       {"deviceID", Platform::current().device.uniqueId}};
  WWWPOST(Command::Handshake, fields, [this](const std::string& body) { ReadReply(body, handshakeResult); });
}

void DatabaseManager::PostDataBaseSendSaveData() {
  WWWPOST(Command::SendSaveData,
          {{"data", Data().ReturnPlayerData()}, {"deviceID", Platform::current().device.uniqueId}});
}

void DatabaseManager::PostDataBaseSaveData() {
  WWWPOST(Command::SaveData, {{"idx", "test"}},
          [this](const std::string& body) { ReadReply(body, playerDataResult); });
}

// Posts under a fixed user id in place of ReturnPlayerID, with the file's content sent as it was
// read.
void DatabaseManager::PostCustomData(const std::string& fileName) {
  const std::optional<std::string> content = Platform::current().files.Read(fileName);
  if (!content) return LogWarning(fileName + " cannot be read, so nothing is uploaded");
  WWWPOST(Command::SendSaveData, "CustomDataPlayer", {{"data", *content}, {"deviceID", "isTest"}});
}

// Numbers each request so that a late reply cannot pass for the current one. If coupon A goes out
// as 1 and B as 2 before A is answered, A's callbacks find 1 against couponsSent_ 2 and change
// nothing. When the latest request fails, couponEnded becomes true while couponAnswered stays
// false and couponResult stays cleared.
void DatabaseManager::PostDataBaseCoupon(const std::string& coupon) {
  couponResult = {};
  couponEnded = couponAnswered = false;
  const int number = ++couponsSent_;
  WWWPOST(
      Command::Coupon, {{"coupon_id", coupon}, {"language", Data().country}},
      [this, number](const std::string& body) {
        if (number == couponsSent_) ReadReply(body, couponResult);
      },
      [this, number](bool answered) {
        if (number != couponsSent_) return;
        couponEnded = true;
        couponAnswered = answered;
      });
}

}  // namespace gorvik
