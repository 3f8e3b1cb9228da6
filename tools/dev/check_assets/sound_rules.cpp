#include "dev/check_assets/asset_check.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

void CheckClips(AssetCheck& check) {
  for (const std::string_view stem : clip::kFiles) {
    const std::string file = "audio/" + std::string(stem) + ".ogg";
    if (!stem.empty() && !std::filesystem::is_regular_file(check.folder / file))
      check.Report(file, "is missing");
  }
}

const AssetRules kRules{CheckClips};

}  // namespace

}  // namespace gorvik
