#pragma once

#include "engine/place.h"

namespace gorvik {

class Node;
class Rig;

namespace kit {

// The guardian character, as large as fits in `place`, idling in the skin "default". Its other skins are
// named by guardian id. "idle1", "idle2", "fever" and "victory" loop; "compress", "sell1" and "sell2" last
// one second. Jumps rise above the rectangle.
Rig& Guardian(Node& parent, Place place);

}  // namespace kit
}  // namespace gorvik
