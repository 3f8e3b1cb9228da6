#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace gorvik {

// The settings file: what differs between one publisher's build and another's. A value is named by its
// path in the file, such as "ads.rewardedUnit", and a missing one is empty or false.
class Settings {
 public:
  // Throws std::runtime_error, with a line for the player, if the file is not a JSON object.
  static Settings Load(const std::filesystem::path& file);

  std::string Text(const std::string& path) const;
  bool Flag(const std::string& path) const { return Text(path) == "true"; }
  // Every value below `path`, by the rest of its name.
  std::map<std::string, std::string> Section(const std::string& path) const;
  void Set(const std::string& path, const std::string& value) { values_[path] = value; }

  // Off, the game talks to the test host and shows the developers' buttons.
  bool LiveMode() const { return Flag("liveMode"); }
  // "https://host", or empty when the game is to run a server of its own.
  std::string ServerHost() const { return Text(ServerHostPath()); }
  void SetServerHost(const std::string& host) { Set(ServerHostPath(), host); }
  std::string Link(const std::string& name) const { return Text("links." + name); }
  std::string Price(const std::string& productId) const { return Text("prices." + productId); }

 private:
  std::string ServerHostPath() const { return LiveMode() ? "server.liveHost" : "server.testHost"; }

  std::map<std::string, std::string> values_;
};

}  // namespace gorvik
