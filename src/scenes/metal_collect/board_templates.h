#pragma once

namespace gorvik {

// From the middle of one tile to the middle of the next.
inline constexpr float kTilePitch = 108;

// The pooled pieces of the metal-collect board: tile, chain line and floating amount.
void RegisterBoardTemplates();

}  // namespace gorvik
