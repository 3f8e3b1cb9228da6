/*
 * Finds drawings by key and turns them into bitmaps. The first lookup, definition or listing walks
 * the art folder and fills a table of pictures and one of aliases, and a lookup follows aliases
 * until it meets a picture. SVG drawings, from disk or from code, share one renderer that can
 * paint a band of rows by itself, while emoji are drawn whole and then cut.
 */
#include "engine/drawing/pictures.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "engine/assets.h"
#include "engine/drawing/cairo_tools.h"
#include "engine/drawing/emoji.h"
#include "engine/drawing/hull.h"
#include "engine/log.h"

namespace gorvik {
namespace {

constexpr Vec2 kIconSize{128, 128};
constexpr int kHullRasterSide = 48;
// The root element lies within this many bytes of the start of an SVG file.
constexpr std::size_t kSvgHeadBytes = 1024;
// Also what ends a circle of aliases.
constexpr int kMaxAliasHops = 8;

// The numbers in the value of the first attribute of this name.
std::vector<float> AttributeNumbers(const std::string& svg, const std::string& name) {
  // With viewBox="0,0,24,16" the commas become spaces, the opening quote is ignored, and reading
  // stops at the closing quote with 0, 0, 24 and 16.
  const std::size_t at = svg.find(name + "=");
  if (at == std::string::npos) return {};
  std::string value = svg.substr(at + name.size() + 1, 80);
  std::ranges::replace(value, ',', ' ');
  std::istringstream stream(value);
  stream.ignore();
  std::vector<float> numbers;
  for (float number = 0; stream >> number;) numbers.push_back(number);
  return numbers;
}

Vec2 SizeOfSvg(const std::string& svg) {
  Vec2 size;
  if (const auto box = AttributeNumbers(svg, "viewBox"); box.size() == 4) {
    size = {box[2], box[3]};
  } else {
    // The leading space keeps stroke-width from being taken for width.
    const auto width = AttributeNumbers(svg, " width");
    const auto height = AttributeNumbers(svg, " height");
    if (!width.empty() && !height.empty()) size = {width[0], height[0]};
  }
  // Both sides of the result are above zero, so the renderer can divide by them.
  return size.x > 0 && size.y > 0 ? size : kIconSize;
}

class LibraryPicture : public Picture {
 public:
  explicit LibraryPicture(std::string key, const Borders& borders = {})
      : key_(std::move(key)), borders_(borders) {}

  const std::string& key() const override { return key_; }
  const Borders& borders() const override { return borders_; }
  const std::vector<Vec2>& Hull() const override {
    // An empty hull_ means not yet computed. It is filled without a lock, so calls on one picture
    // must not overlap.
    if (hull_.empty()) hull_ = HullOf(Rasterise(kHullRasterSide, kHullRasterSide));
    return hull_;
  }

 private:
  std::string key_;
  Borders borders_;
  mutable std::vector<Vec2> hull_;
};

// A picture drawn from the text of an SVG document.
class SvgPicture : public LibraryPicture {
 public:
  using LibraryPicture::LibraryPicture;

  Bitmap Rasterise(int width, int height) const final { return RasteriseRows(width, height, 0, height); }
  // Only the band is allocated, yet the scale is that of the whole height. With height 400, top
  // 100 and a box 200 high, the scale is 2 and box row 50 lands on bitmap row 0. The translation
  // comes before the scale so that it counts in pixels.
  Bitmap RasteriseRows(int width, int height, int top, int rows) const final {
    const std::string svg = Svg();
    Bitmap bitmap(width, rows);
    const GObjectPtr<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.c_str()), svg.size(), nullptr));
    const Vec2 box = SizeOfSvg(svg);
    const Pen pen = PenOn(bitmap);
    cairo_translate(pen.get(), 0, -top);
    cairo_scale(pen.get(), width / double{box.x}, height / double{box.y});
    const RsvgRectangle viewport{0, 0, box.x, box.y};
    if (!handle || rsvg_handle_render_document(handle.get(), pen.get(), &viewport, nullptr) == FALSE) {
      LogWarning("The picture " + key() + " cannot be drawn.");
    }
    return bitmap;
  }

 protected:
  virtual std::string Svg() const = 0;
};

class FilePicture final : public SvgPicture {
 public:
  FilePicture(std::string key, std::string file) : SvgPicture(std::move(key)), file_(std::move(file)) {}

  Vec2 size() const override {
    if (!size_) {
      // The blanks remain where a short or unreadable file fills nothing; blanks alone give a size
      // of 128 by 128.
      std::string head(kSvgHeadBytes, ' ');
      std::ifstream(file_).read(head.data(), kSvgHeadBytes);
      size_ = SizeOfSvg(head);
    }
    return *size_;
  }

 protected:
  std::string Svg() const override {
    std::ostringstream svg;
    svg << std::ifstream(file_).rdbuf();
    return svg.str();
  }

 private:
  std::string file_;
  mutable std::optional<Vec2> size_;
};

class DefinedPicture final : public SvgPicture {
 public:
  DefinedPicture(std::string key, std::string svg, const Borders& borders)
      : SvgPicture(std::move(key), borders), svg_(std::move(svg)), size_(SizeOfSvg(svg_)) {}

  Vec2 size() const override { return size_; }

 protected:
  std::string Svg() const override { return svg_; }

 private:
  // Must stay declared before size_, which the constructor reads from svg_ after the move.
  std::string svg_;
  Vec2 size_;
};

class EmojiPicture final : public LibraryPicture {
 public:
  EmojiPicture(std::string key, std::string glyph)
      : LibraryPicture(std::move(key)), glyph_(std::move(glyph)) {}

  Vec2 size() const override { return kIconSize; }
  Bitmap Rasterise(int width, int height) const override { return RasteriseEmoji(glyph_, width, height); }

 private:
  std::string glyph_;
};

}  // namespace

// Draws the whole picture for each band. top + rows may not exceed height, or the copy would read
// past the last row.
Bitmap Picture::RasteriseRows(int width, int height, int top, int rows) const {
  const Bitmap whole = Rasterise(width, height);
  Bitmap part(width, rows);
  std::copy_n(whole.Row(top), part.pixels.size(), part.pixels.begin());
  return part;
}

struct Pictures::Library {
  const Picture* Find(const std::string& key) {
    Scan();
    const std::string* name = &key;
    // A picture wins over an alias of the same name. Eight lookups allow a chain of seven aliases;
    // a circle such as a to b to a uses them up and gives null.
    for (int hop = 0; hop < kMaxAliasHops; ++hop) {
      if (const auto found = pictures.find(*name); found != pictures.end()) return found->second.get();
      const auto alias = aliases.find(*name);
      if (alias == aliases.end()) break;
      name = &alias->second;
    }
    return nullptr;
  }

  void Scan() {
    if (std::exchange(scanned, true)) return;
    std::error_code error;
    // With an error code, a folder that does not exist gives an empty walk instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
      const std::string& file = entry.path().native();
      if (file.ends_with(".svg")) {
        const std::string key = entry.path().stem();
        // The first file with a stem keeps the key, and the order of the walk is not fixed.
        pictures.emplace(key, std::make_unique<FilePicture>(key, file));
      } else if (file.ends_with("/emoji.txt")) {
        ReadEmojiList(file);
      }
    }
  }

  void ReadEmojiList(const std::string& file) {
    std::ifstream list(file);
    for (std::string line; std::getline(list, line);) {
      std::string key;
      std::string value;
      if (!(std::istringstream(line) >> key >> value) || key.starts_with('#')) continue;
      // The line "happy =smile" makes happy an alias of smile; without the equals sign the second
      // word is the glyph itself.
      if (value.starts_with('=')) {
        aliases.emplace(key, value.substr(1));
      } else {
        pictures.emplace(key, std::make_unique<EmojiPicture>(key, value));
      }
    }
  }

  std::filesystem::path folder;
  bool scanned = false;
  std::unordered_map<std::string, std::unique_ptr<Picture>> pictures;
  std::unordered_map<std::string, std::string> aliases;
  std::set<std::string> missing;
};

Pictures::Pictures(const Assets& assets) : library_(std::make_unique<Library>()) {
  library_->folder = assets.folder() / "art";
}

Pictures::~Pictures() = default;

bool Pictures::Has(const std::string& key) const {
  return library_->Find(key) != nullptr;
}

const Picture* Pictures::Find(const std::string& key) {
  const Picture* picture = library_->Find(key);
  // The key asked for is noted, even if it is an alias whose target is absent.
  if (picture == nullptr) library_->missing.insert(key);
  return picture;
}

const Picture& Pictures::Define(const std::string& key, std::string svg, const Borders& borders) {
  // Scanning first lets a file keep its key however early code defines the same one. The returned
  // reference survives growth of the table, since pictures live behind pointers.
  library_->Scan();
  std::unique_ptr<Picture>& picture = library_->pictures[key];
  if (!picture) picture = std::make_unique<DefinedPicture>(key, std::move(svg), borders);
  return *picture;
}

const std::set<std::string>& Pictures::missing() const {
  return library_->missing;
}

std::vector<std::string> Pictures::Keys() const {
  library_->Scan();
  std::vector<std::string> keys;
  for (const auto& [key, picture] : library_->pictures) keys.push_back(key);
  for (const auto& [key, target] : library_->aliases) keys.push_back(key);
  std::ranges::sort(keys);
  return keys;
}

}  // namespace gorvik
