/*
 * Finds texts by id for the current country and reports ids that yield no text, except kNone.
 */
#include "data/text.h"

#include "core/game_manager.h"
#include "data/data_manager.h"

namespace gorvik {

const std::string& GameManager::ReturnStringList(int id) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kEmpty;
  const StringTables::StringTable* row = Data().stringTable.ReturnToID(id);
  const std::string& text = row ? row->In(Data().country) : kEmpty;
  if (text.empty() && id != kNone) Data().NoteMissingText(id);
  return text;
}

const std::string& Tr(int id) {
  return GameManager::ReturnStringList(id);
}

}  // namespace gorvik
