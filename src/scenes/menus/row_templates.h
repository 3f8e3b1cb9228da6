#pragma once

namespace gorvik {

class ContentsBar;
class Node;

// Each makes a row of one kind out of a box of a list.
ContentsBar& BuildTrashRow(Node& row);
ContentsBar& BuildBinRow(Node& row);
ContentsBar& BuildSkillRow(Node& row);
ContentsBar& BuildVehicleRow(Node& row);
ContentsBar& BuildGuardianRow(Node& row);
ContentsBar& BuildFootRow(Node& row);
ContentsBar& BuildArtifactRow(Node& row);

}  // namespace gorvik
