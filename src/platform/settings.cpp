/*
 * Flattens a JSON file into one map from dotted path to text. Load sets a default first and then
 * lets SetAll walk the object, so a value in the file wins.
 */
#include "platform/settings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/json_parse.h"
#include "platform/file_system.h"
#include "platform/json_text.h"

namespace gorvik {
namespace {

// Arrays are walked too, by index: {"a": {"b": [5, true]}} gives a.b.0 = 5 and a.b.1 = true. A
// null is skipped and leaves what was set before, such as the default of liveMode.
void SetAll(Settings& settings, const std::string& prefix, const nlohmann::json& object) {
  for (const auto& item : object.items()) {
    if (item.value().is_structured()) {
      SetAll(settings, prefix + item.key() + ".", item.value());
    } else if (!item.value().is_null()) {
      settings.Set(prefix + item.key(), ToPlainText(item.value()));
    }
  }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
  const auto text = FileSystem().Read(file);
  if (!text) throw std::runtime_error("cannot read the settings file " + file.string());
  const auto root = ParseJson(*text);
  if (!root.is_object())
    throw std::runtime_error("the settings file " + file.string() + " is not a JSON object");
  Settings settings;
  // A file that forgets the switch must not hand out the developers' buttons.
  settings.Set("liveMode", "true");
  SetAll(settings, "", root);
  return settings;
}

std::string Settings::Text(const std::string& path) const {
  const auto found = values_.find(path);
  return found == values_.end() ? "" : found->second;
}

std::map<std::string, std::string> Settings::Section(const std::string& path) const {
  // The dot keeps the match to whole path parts: for "links", links.help is returned as help, and
  // linksOld.help is left out.
  const std::string prefix = path + ".";
  std::map<std::string, std::string> section;
  for (const auto& [name, value] : values_) {
    if (name.starts_with(prefix)) section[name.substr(prefix.size())] = value;
  }
  return section;
}

}  // namespace gorvik
