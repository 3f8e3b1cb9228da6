#pragma once

#include "engine/place.h"

namespace gorvik {

class LaboIcon;
class Node;
class TechTreeManager;

// A framed research over its level bar, without the marks of the tree.
LaboIcon& BuildResearchIcon(Node& parent, const Place& place);

// Lays every research and connector out in the lab's scroll view.
void BuildResearchTree(TechTreeManager& lab);

}  // namespace gorvik
