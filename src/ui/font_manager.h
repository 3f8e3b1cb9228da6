#pragma once

namespace gorvik::FontManager {

// Gives every text that is made from now on the font of the game's language.
void SetBaseTexts();

}  // namespace gorvik::FontManager
