#pragma once

#include "engine/place.h"

namespace gorvik {

class LaboIcon;
class Node;

// A framed research over its level bar, without the marks of the tree.
LaboIcon& BuildResearchIcon(Node& parent, const Place& place);

// The templates of the tree's rows and of the strips between them.
void RegisterTreePieces();

}  // namespace gorvik
