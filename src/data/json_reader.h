#pragma once

// For the two files that read the tables and the record: this header is slow to compile.

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/fields.h"
#include "engine/numbers.h"

namespace gorvik {

// Each reader throws std::runtime_error for a value of the wrong kind.
class JsonReader {
 public:
  using Json = nlohmann::json;

  // Members that the object lacks keep their values, and so do those that are null.
  template <class Struct>
  static void Read(const Json& json, Struct& object) {
    if (!json.is_object()) Refuse(json, "an object");
    ForEachField(object, [&](const char* name, auto& member) { ReadMember(json, name, member); });
  }

 private:
  template <class Member>
  static void ReadMember(const Json& object, const char* name, Member& member) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return;
    try {
      Read(*found, member);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(std::string(name) + ": " + error.what());
    }
  }

  template <class Item>
  static void Read(const Json& json, std::vector<Item>& list) {
    if (!json.is_array()) Refuse(json, "a list");
    list.clear();
    for (const Json& entry : json) {
      Item item{};
      if (!entry.is_null()) Read(entry, item);
      list.push_back(std::move(item));
    }
  }

  static void Read(const Json& json, bool& flag) {
    if (!json.is_boolean()) Refuse(json, "true or false");
    flag = json.get<bool>();
  }

  static void Read(const Json& json, std::string& text) {
    if (!json.is_string()) Refuse(json, "a text");
    text = json.get<std::string>();
  }

  // Many columns hold their number as a text, since spreadsheets mangle large ones.
  static void Read(const Json& json, double& number) {
    std::optional<double> value;
    if (json.is_number()) value = json.get<double>();
    if (json.is_string()) value = TryParseDouble(json.get_ref<const std::string&>());
    if (!value) Refuse(json, "a number");
    number = *value;
  }

  static void Read(const Json& json, float& number) {
    double value = 0;
    Read(json, value);
    number = static_cast<float>(value);
  }

  static void Read(const Json& json, int& number) {
    double value = 0;
    Read(json, value);
    if (ToInt(value) != value) Refuse(json, "a 32-bit whole number");
    number = ToInt(value);
  }

  [[noreturn]] static void Refuse(const Json& json, const char* expected) {
    const std::string value = json.is_structured() ? json.type_name() : json.dump();
    throw std::runtime_error(value + " is not " + expected);
  }
};

}  // namespace gorvik
