/*
 * Turns a Player into JSON text and back. Both directions walk the members through ForEachField,
 * so a new FIELD is saved and read without a change here, as long as its type has a matching Write
 * and Read.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "data/json_reader.h"
#include "data/player.h"
#include "engine/json_parse.h"
#include "platform/json_text.h"

namespace gorvik {
namespace {

// Writes one member a line, which keeps a save small and easy to compare.
class RecordWriter {
 public:
  template <class Struct>
  void Write(const Struct& object) {
    // The first separator carries the opening brace, so a struct needs at least one FIELD to give
    // valid JSON.
    const char* separator = "{\n";
    indent_ += "  ";
    ForEachField(object, [&](const char* name, const auto& member) {
      text.append(separator).append(indent_).append("\"").append(name).append("\": ");
      this->Write(member);
      separator = ",\n";
    });
    // Restores the outer indent, so that a nested record's closing brace lines up with its own
    // key.
    indent_.resize(indent_.size() - 2);
    text += "\n" + indent_ + "}";
  }

  std::string text;

 private:
  template <class Item>
  void Write(const std::vector<Item>& list) {
    const char* separator = "";
    text += '[';
    for (const Item& item : list) {
      text += separator;
      Write(item);
      separator = ", ";
    }
    text += ']';
  }

  void Write(bool flag) { text += flag ? "true" : "false"; }
  void Write(int number) { text += ToText(number); }
  void Write(float number) { WriteFinite(number); }
  void Write(double number) { WriteFinite(number); }
  void Write(const std::string& value) { text += ToJsonText(value); }

  // JSON has no infinity and no NaN.
  template <class Number>
  void WriteFinite(Number number) {
    constexpr Number kLargest = std::numeric_limits<Number>::max();
    // Infinity becomes the largest finite value. NaN is tested first, since clamp would let it
    // through.
    text += ToExactText(std::isnan(number) ? 0 : std::clamp(number, -kLargest, kLargest));
  }

  std::string indent_;
};

}  // namespace

std::string PlayerToJson(const Player& player) {
  RecordWriter writer;
  writer.Write(player);
  return writer.text;
}

std::optional<Player> PlayerFromJson(std::string_view text) {
  try {
    // Read into a fresh object, so a failure halfway leaves no partly filled record behind.
    Player player;
    JsonReader::Read(ParseJson(text), player);
    return player;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace gorvik
