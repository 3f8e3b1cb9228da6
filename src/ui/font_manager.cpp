/*
 * Passes the country setting from the game data to the font store.
 */
#include "ui/font_manager.h"

#include "data/data_manager.h"
#include "engine/drawing/fonts.h"
#include "engine/engine.h"

namespace gorvik::FontManager {

void SetBaseTexts() {
  Engine::current().fonts().SetLanguage(Data().country);
}

}  // namespace gorvik::FontManager
