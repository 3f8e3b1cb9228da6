/*
 * Loads both sets of tables, runs the asset rules on the current set and prints one line per
 * problem, then the count. The result is 0 only when no problem was found, so it can serve as an
 * exit code.
 */
#include "dev/check_assets/check_assets.h"

#include <iostream>

#include "app/app.h"
#include "dev/check_assets/asset_check.h"

namespace gorvik {

int RunCheckAssets(const Arguments& arguments) {
  const CommandLine line(arguments, {"--assets"});
  const std::filesystem::path folder = FindAssetFolder(line.Value("--assets"));
  // The old tables only have to load.
  LoadOldJsonData(folder);
  const std::vector<std::string> problems = AssetCheck(folder, LoadJsonData(folder)).Run();
  for (const std::string& problem : problems) std::cout << problem << '\n';
  std::cout << "problems found: " << problems.size() << '\n';
  return problems.empty() ? 0 : 1;
}

}  // namespace gorvik
