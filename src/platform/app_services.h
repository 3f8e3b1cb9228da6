#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/completion.h"

namespace gorvik {

using NamedValues = std::vector<std::pair<std::string, std::string>>;

// What analytics, remote configuration, push messages and the realtime database run on.
class AppService {
 public:
  virtual ~AppService() = default;
  virtual void CheckDependencies(Completion done) = 0;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  // Until this is called, events are dropped.
  virtual void EnableCollection() = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
};

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;
  virtual void SetDefault(const std::string& key, const std::string& value) = 0;
  // Goes to the network only if the last fetch is at least `cacheSeconds` old.
  virtual void Fetch(double cacheSeconds, Completion done) = 0;
  // Puts the values last fetched into use.
  virtual void Activate() = 0;
  // Empty for a key that has no value.
  virtual std::string Value(const std::string& key) const = 0;
};

class PushMessaging {
 public:
  // Each message has an id of its own. One that was being handed over when the game ended comes again at
  // the next start, with the same id.
  using Handler = std::function<void(const std::string& id, const NamedValues& data)>;

  virtual ~PushMessaging() = default;
  // Messages wait while there is no handler.
  virtual void SetHandler(Handler handler) = 0;
};

class RealtimeDatabase {
 public:
  virtual ~RealtimeDatabase() = default;
  virtual void Write(const std::string& path, const std::string& json, Completion done) = 0;
};

struct AdRevenue {
  std::string source;
  float amount = 0;
  std::string currency;
  std::string network;
};

class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void TrackEvent(const std::string& token, const NamedValues& parameters) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void CancelAll() = 0;
  virtual void Schedule(double delaySeconds, const std::string& title, const std::string& body) = 0;
};

}  // namespace gorvik
