/*
 * Keeps typed values in a map that is loaded once and written back whole as one JSON object.
 * Changes only mark the map; Flush writes it and clears the mark if that worked, while FlushSoon
 * hands the text over and leaves the mark. Unusable content leaves the map empty, so reads give
 * their fallbacks.
 */
#include "platform/preferences.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/json_parse.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "platform/files.h"
#include "platform/json_text.h"

namespace gorvik {

namespace {

// They hold a copy of the record, some 60 KB in a long game, and a few small values.
constexpr std::uintmax_t kLargestBytes = std::uintmax_t{8} << 20;

}  // namespace

Preferences::Preferences(Files& files) : files_(files) {
  // A missing file counts as 0 bytes and is then read as an empty object, so a first start logs no
  // warning.
  if (files.Size(kFileName).value_or(0) > kLargestBytes) {
    LogWarning("the preferences are far larger than they can be and start afresh");
    return;
  }
  const auto stored = ParseJson(files.Read(kFileName).value_or("{}"));
  if (!stored.is_object()) {
    LogWarning("the preferences are damaged and start afresh");
    return;
  }
  for (const auto& item : stored.items()) {
    const nlohmann::json& value = item.value();
    // Booleans, nulls, arrays and objects match none of the three tests and are dropped, so the
    // next write loses them.
    if (value.is_number_integer()) values_[item.key()] = ToInt(value.get<double>());
    if (value.is_number_float()) values_[item.key()] = value.get<float>();
    if (value.is_string()) values_[item.key()] = value.get<std::string>();
  }
}

template <typename T>
T Preferences::Get(const std::string& key, const T& fallback) const {
  const auto found = values_.find(key);
  // The type must match exactly: a key stored as an int gives GetFloat its fallback.
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  return Get(key, fallback);
}
float Preferences::GetFloat(const std::string& key, float fallback) const {
  return Get(key, fallback);
}
std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  return Get(key, fallback);
}

void Preferences::Set(const std::string& key, Value value) {
  // HasKey comes first because indexing would insert a missing key. Setting an equal value of the
  // same type causes no write.
  if (HasKey(key) && values_[key] == value) return;
  values_[key] = std::move(value);
  changed_ = true;
}

void Preferences::DeleteKey(const std::string& key) {
  if (values_.erase(key) > 0) changed_ = true;
}

void Preferences::DeleteAll() {
  values_.clear();
  changed_ = true;
}

bool Preferences::Flush() {
  if (!changed_) return true;
  changed_ = !files_.Write(kFileName, Text());
  return !changed_;
}

void Preferences::FlushSoon() {
  files_.WriteSoon(kFileName, Text());
}

std::string Preferences::Text() const {
  auto stored = nlohmann::json::object();
  for (const auto& entry : values_) {
    // A float of 2 is written as 2.0, so it loads as a float again and not as an int.
    std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
  }
  return ToJsonText(stored);
}

}  // namespace gorvik
