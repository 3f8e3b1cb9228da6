#pragma once

#include <map>
#include <string>
#include <variant>

namespace gorvik {

class Files;

// Small values by key. They live in memory and reach the disk only on Flush. Reading a key that is
// missing or holds another type gives the fallback.
class Preferences {
 public:
  static constexpr const char* kFileName = "Preferences.json";

  explicit Preferences(Files& files);

  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  bool HasKey(const std::string& key) const { return values_.contains(key); }

  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the file atomically if anything has changed, and returns whether the disk is up to date.
  bool Flush();
  // Writes the file on the thread of Files::WriteSoon. The values still count as changed, so Flush writes
  // them again.
  void FlushSoon();

 private:
  using Value = std::variant<int, float, std::string>;

  template <typename T>
  T Get(const std::string& key, const T& fallback) const;
  void Set(const std::string& key, Value value);
  std::string Text() const;

  Files& files_;
  std::map<std::string, Value> values_;
  bool changed_ = false;
};

}  // namespace gorvik
