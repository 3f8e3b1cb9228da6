#include "dev/gallery/gallery.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "data/data_manager.h"
#include "dev/driver_options.h"
#include "dev/gallery/split_words.h"
#include "dev/overlaps.h"
#include "engine/drawing/pictures.h"
#include "engine/drawing/text.h"
#include "engine/engine.h"

namespace gorvik {
namespace {

using Flaws = std::vector<std::string>;

void NoteFlaws(const Driver& driver, Flaws& flaws) {
  for (int id : Data().MissingTexts()) flaws.push_back("missing text " + std::to_string(id));
  for (const std::string& key : driver.engine().pictures().missing())
    flaws.push_back("missing picture " + key);
  for (const Widget& widget : driver.Screen()) {
    if (!widget.Label() || widget.ShownText().empty()) continue;
    const std::string label = widget.names.front() + " \"" + widget.ShownText() + "\"";
    if (widget.IsClipped()) flaws.push_back("clipped " + label);
    if (widget.Label()->Layout().lacksGlyphs()) flaws.push_back("missing glyph in " + label);
  }
  std::ranges::move(FindOverlaps(driver.engine()), std::back_inserter(flaws));
  std::ranges::move(FindSplitWords(driver), std::back_inserter(flaws));
}

// A page that cannot be reached is pictured as far as it got.
Flaws Photograph(const GalleryPage& page, const CommandLine& line) {
  Driver driver;
  driver.options.settings = page.settings;
  ApplyOptions(line, driver);
  Flaws flaws;
  try {
    Reach(page, driver);
  } catch (const std::runtime_error& error) {
    if (driver.HasQuit()) return {error.what()};
    flaws.emplace_back(error.what());
  }
  driver.Shot(std::filesystem::path(line.Value("--out")) / (page.name + ".png"));
  NoteFlaws(driver, flaws);
  return flaws;
}

}  // namespace

const GalleryPage& GalleryPageNamed(const std::string& name) {
  const auto& pages = GalleryPages::All();
  const auto page = std::ranges::find(pages, name, &GalleryPage::name);
  if (page == pages.end()) throw std::invalid_argument("no gallery page " + name);
  return *page;
}

void Reach(const GalleryPage& page, Driver& driver) {
  if (page.fromLaunch) {
    driver.Start(page.prepare);
  } else {
    driver.BootToMainScreen(page.prepare);
  }
  if (page.reach) page.reach(driver);
  driver.Wait(page.settle);
}

int RunGallery(const Arguments& arguments) {
  const CommandLine line(arguments, {"--out", "--assets", "--language", "--size", "--only"});
  if (!line.Has("--out")) throw std::runtime_error("gallery needs --out DIR");
  std::vector<GalleryPage> pages = GalleryPages::All();
  std::erase_if(pages, [&](const GalleryPage& page) { return !page.name.starts_with(line.Value("--only")); });
  if (pages.empty()) throw std::runtime_error("no page's name begins with " + line.Value("--only"));
  std::ranges::sort(pages, {}, &GalleryPage::name);
  std::filesystem::create_directories(line.Value("--out"));

  int flawedPages = 0;
  for (const GalleryPage& page : pages) {
    const Flaws flaws = Photograph(page, line);
    std::cout << page.name << std::endl;
    for (const std::string& flaw : flaws) std::cout << "  " << flaw << '\n';
    if (!flaws.empty()) ++flawedPages;
  }
  std::cout << pages.size() << " pages, " << flawedPages << " with flaws\n";
  return flawedPages == 0 ? 0 : 1;
}

}  // namespace gorvik
