#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "dev/driver.h"
#include "dev/registry.h"

namespace gorvik {

// One picture of the gallery. Each is taken in a game of its own.
struct GalleryPage {
  // "feature-page", which also names the file.
  std::string name;
  // Prepares the record before the game starts.
  RecordEdit prepare;
  // Gets to the page by touch. The picture is taken `settle` seconds later.
  std::function<void(Driver&)> reach;
  double settle = 0.6;
  // To catch what moves: so many more pictures, `frameEvery` seconds apart after the first, named "<name>-1",
  // "<name>-2" and so on, each checked as a page of its own.
  int frames = 0;
  double frameEvery = 0.05;
  // `reach` begins at a new player's first frame instead of on the main screen.
  bool fromLaunch = false;
  // Instead of one picture after `reach`: plays on and hands `take` each moment to picture, with the end of
  // its name, "<name>-<end>". Each is checked as a page of its own.
  std::function<void(Driver&, const std::function<void(const std::string&)>& take)> tour;
  // Values that replace those of the settings file, such as "remoteConfig.<key>".
  std::map<std::string, std::string> settings;
  // The window in which it is pictured whatever the size asked for, to see how the scene fits one that is
  // much wider or taller than a phone.
  std::optional<Vec2> windowSize;
};

// Each feature's file in this folder defines one constant of this type.
using GalleryPages = Registry<GalleryPage>;

// Pictures a reward in flight, frame by frame from the tap on `button` to which `open` leads.
GalleryPage Paying(std::string name, std::function<void(Driver&)> open, std::string button,
                   RecordEdit prepare = {});

// Throws std::invalid_argument if there is no page of that name.
const GalleryPage& GalleryPageNamed(const std::string& name);

// Starts the game and plays up to the moment of the picture. The page's settings are the caller's to apply.
void Reach(const GalleryPage& page, Driver& driver);

// Fails if a page cannot be reached, lacks a text, picture or glyph, clips a label, shows an overlap, draws a
// text too small or labels one row of buttons at different sizes.
int RunGallery(const Arguments& arguments);

}  // namespace gorvik
