/*
 * Plays the game to the chosen pages, saves their pictures and prints the flaws found in each.
 * RunGallery picks pages by the start of their names and sorts them; Photograph gives each page a
 * Driver of its own, applies settings and options, calls Reach and takes one or more shots. Two
 * checks surround each shot: one for popups drawn in part, before it, and one for the rest of the
 * screen, after it. A std::runtime_error on the way to a page becomes a flaw in the report, so the
 * run goes on to the next page.
 */
#include "dev/gallery/gallery.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <stdexcept>
#include <utility>

#include "data/data_manager.h"
#include "dev/driver_options.h"
#include "dev/gallery/scene_apart.h"
#include "dev/gallery/split_words.h"
#include "dev/gallery/text_sizes.h"
#include "dev/overlaps.h"
#include "dev/widgets.h"
#include "engine/drawing/pictures.h"
#include "engine/drawing/text.h"
#include "engine/engine.h"
#include "engine/rendering/renderer.h"
#include "ui/back_key_answer.h"

namespace gorvik {
namespace {

using Flaws = std::vector<std::string>;

// One entry of the report. It can stand without an image file: when the game quit on the way or a
// tour broke off, it carries just the error under the page's name.
struct Picture {
  std::string name;
  Flaws flaws;
};

// Appends and does not clear, since the list already holds what Photograph noted before the shot.
void NoteFlaws(const Driver& driver, Flaws& flaws) {
  for (int id : Data().MissingTexts()) flaws.push_back("missing text " + std::to_string(id));
  for (const std::string& key : driver.engine().pictures().missing())
    flaws.push_back("missing picture " + key);
  for (const Widget& widget : driver.Screen()) {
    // Leaves out widgets with nothing to read, which also lets the lines below use Label() without
    // a test.
    if (!widget.Label() || widget.ShownText().empty()) continue;
    const std::string label = widget.names.front() + " \"" + widget.ShownText() + "\"";
    if (widget.IsClipped()) flaws.push_back("clipped " + label);
    if (widget.Label()->Layout().lacksGlyphs()) flaws.push_back("missing glyph in " + label);
  }
  std::ranges::move(FindOverlaps(driver.engine()), std::back_inserter(flaws));
  std::ranges::move(FindSplitWords(driver), std::back_inserter(flaws));
  std::ranges::move(FindSceneApart(driver), std::back_inserter(flaws));
  std::ranges::move(FindSmallTexts(driver.engine()), std::back_inserter(flaws));
  std::ranges::move(FindUnevenLabels(driver.engine()), std::back_inserter(flaws));
}

// The popup that holds the node, if any.
const Node* PopupOf(const Node& node) {
  // Starts at the node itself and stops at the nearest one with a BackKeyAnswer, so of two nested
  // popups the inner one is found.
  for (const Node* above = &node; above; above = above->parent()) {
    if (above->Find<BackKeyAnswer>()) return above;
  }
  return nullptr;
}

// A frame with no time to rasterise anything new, as the slowest machine would draw the first frame of a
// popup, must show the popup whole or not at all: never its cover or its panel without its title or labels.
void NotePopupsInPart(Driver& driver, Flaws& flaws) {
  const std::vector<const void*>& leftOut = driver.renderer().PrepareStarved();
  std::map<const Node*, std::pair<bool, std::vector<std::string>>> popups;
  for (const DrawnGraphic& drawn : driver.engine().Frame()) {
    const Node* popup = PopupOf(drawn.graphic->node());
    if (popup == nullptr) continue;
    // A popup met for the first time gets an entry with shown false and no missing texts.
    auto& [shown, missing] = popups[popup];
    // One graphic that was not left out is enough to make its popup count as shown.
    if (std::ranges::find(leftOut, drawn.graphic) == leftOut.end()) {
      shown = true;
    } else if (const auto* label = dynamic_cast<const Text*>(drawn.graphic);
               label && !label->ShownText().empty()) {
      // Left-out graphics that are not texts, or are empty ones, go unreported.
      missing.push_back(label->ShownText());
    }
  }
  for (const auto& [popup, seen] : popups) {
    const auto& [shown, missing] = seen;
    if (!shown || missing.empty()) continue;
    // Names the first missing text and counts the others: with three left out, the message ends in
    // "and 2 more texts".
    flaws.push_back("popup " + NearestName(*popup) + " shown in part, without \"" + missing.front() + "\"" +
                    (missing.size() > 1 ? " and " + std::to_string(missing.size() - 1) + " more texts" : ""));
  }
}

// A page that cannot be reached is pictured as far as it got.
std::vector<Picture> Photograph(const GalleryPage& page, const CommandLine& line) {
  Driver driver;
  driver.options.settings = page.settings;
  ApplyOptions(line, driver);
  // After ApplyOptions, so that the page's own window wins over the size from the command line.
  if (page.windowSize) driver.windowSize = *page.windowSize;
  Flaws unreached;
  try {
    Reach(page, driver);
  } catch (const std::runtime_error& error) {
    // After a quit no shot is tried: the page gets one entry with the error and no file.
    if (driver.HasQuit()) return {{page.name, {error.what()}}};
    // Copied by `take` into the flaws of each picture that follows, so every frame of a page that
    // was not reached counts as flawed.
    unreached.emplace_back(error.what());
  }
  std::vector<Picture> pictures;
  const auto take = [&](const std::string& name) {
    Flaws flaws = unreached;
    // Must come before the shot: drawing the picture may rasterise the very texts whose absence
    // this looks for.
    NotePopupsInPart(driver, flaws);
    driver.Shot(std::filesystem::path(line.Value("--out")) / (name + ".png"));
    NoteFlaws(driver, flaws);
    pictures.push_back({name, std::move(flaws)});
  };
  // A tour names and times its own pictures, so `frames` and `frameEvery` have no effect on such a
  // page.
  if (page.tour) {
    try {
      page.tour(driver, [&](const std::string& end) { take(page.name + "-" + end); });
    } catch (const std::runtime_error& error) {
      // Pictures taken before the tour failed stay in the list; the error gets an entry of its own
      // beside them.
      pictures.push_back({page.name, {error.what()}});
    }
    return pictures;
  }
  if (page.frames == 0) take(page.name);
  // Numbers start at 1 and the first frame needs no wait, as Reach has already settled. With 6
  // frames 0.08 apart, the last comes 0.4 seconds after the first.
  for (int frame = 1; frame <= page.frames; ++frame) {
    if (frame > 1) driver.Wait(page.frameEvery);
    take(page.name + "-" + std::to_string(frame));
  }
  return pictures;
}

}  // namespace

// Wants the whole name, unlike --only, which matches the start of one.
const GalleryPage& GalleryPageNamed(const std::string& name) {
  const auto& pages = GalleryPages::All();
  const auto page = std::ranges::find(pages, name, &GalleryPage::name);
  if (page == pages.end()) throw std::invalid_argument("no gallery page " + name);
  return *page;
}

GalleryPage Paying(std::string name, std::function<void(Driver&)> open, std::string button,
                   RecordEdit prepare) {
  return {.name = std::move(name),
          .prepare = std::move(prepare),
          .reach =
              [open = std::move(open), button = std::move(button)](Driver& game) {
                open(game);
                game.TapWhenReady(button);
              },
          .settle = 0.05,
          .frames = 8};
}

void Reach(const GalleryPage& page, Driver& driver) {
  if (page.fromLaunch) {
    driver.Start(page.prepare);
  } else {
    driver.BootToMainScreen(page.prepare);
  }
  // A page without `reach` is pictured where the start leaves it.
  if (page.reach) page.reach(driver);
  // Skipped if `reach` throws, so an unreached page is pictured at the moment it failed.
  driver.Wait(page.settle);
}

int RunGallery(const Arguments& arguments) {
  const CommandLine line(arguments, {"--out", "--assets", "--language", "--size", "--only"});
  if (!line.Has("--out")) throw std::runtime_error("gallery needs --out DIR");
  std::vector<GalleryPage> pages = GalleryPages::All();
  // Prefix match: "gacha-talismans" keeps "gacha-talismans-maxed" as well and drops "gacha-ten".
  std::erase_if(pages, [&](const GalleryPage& page) { return !page.name.starts_with(line.Value("--only")); });
  if (pages.empty()) throw std::runtime_error("no page's name begins with " + line.Value("--only"));
  // Pages come from constants in several source files, whose order of initialisation the language
  // leaves open. Sorting gives each run the same order.
  std::ranges::sort(pages, {}, &GalleryPage::name);
  std::filesystem::create_directories(line.Value("--out"));

  int pictures = 0;
  int flawedPages = 0;
  for (const GalleryPage& page : pages) {
    for (const auto& [name, flaws] : Photograph(page, line)) {
      // Flushed at once, so that the names already done can be seen while the next page is played.
      std::cout << name << std::endl;
      for (const std::string& flaw : flaws) std::cout << "  " << flaw << '\n';
      ++pictures;
      // Counts pictures, not pages: a page of eight frames with flaws in three adds 3 here and 8
      // to the total.
      if (!flaws.empty()) ++flawedPages;
    }
  }
  std::cout << pictures << " pages, " << flawedPages << " with flaws\n";
  return flawedPages == 0 ? 0 : 1;
}

}  // namespace gorvik
