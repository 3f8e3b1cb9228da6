/*
 * Breaks text that Pango has shaped once into lines of any width, by arithmetic alone.
 * Construction turns the layout into a table of letters, with their break places, kept spans and
 * kerning, and a running sum of their advances. Fill reads these to choose where lines end, and
 * Glyphs cuts copies of the layout's runs there. Glyphs walks paragraphs and runs forward only, so
 * it needs the lines of one Fill in their order. LinesOf uses none of this and copies the lines as
 * the layout has them.
 */
#include "engine/drawing/line_fill.h"

#include <hb.h>

#include <algorithm>
#include <numeric>

namespace gorvik {

std::vector<GlyphLine> LinesOf(PangoLayout& layout) {
  std::vector<GlyphLine> lines;
  for (const GSList* link = pango_layout_get_lines_readonly(&layout); link != nullptr; link = link->next) {
    auto& line = *static_cast<PangoLayoutLine*>(link->data);
    GlyphLine& glyphs = lines.emplace_back();
    for (const GSList* run = line.runs; run != nullptr; run = run->next) {
      // The layout owns its runs, so copies are handed out, which stay valid when it changes or
      // goes.
      glyphs.runs.emplace_back(pango_glyph_item_copy(static_cast<PangoGlyphItem*>(run->data)));
    }
    glyphs.start = static_cast<std::size_t>(line.start_index);
    glyphs.paragraphStart = line.is_paragraph_start != 0;
    PangoRectangle extents;
    pango_layout_line_get_extents(&line, nullptr, &extents);
    glyphs.width = extents.width;
  }
  return lines;
}

LineFill::LineFill(PangoLayout& layout, const std::vector<KeptSpan>& kept)
    : layout_(layout), text_(pango_layout_get_text(&layout)) {
  ReadLetters();
  Keep(kept);
  // One entry per letter and one for the text's end, which stays 0. Advances 10, 20, 30, 0 sum to
  // a reach of 0, 10, 30, 60, so letters 1 and 2 together take 60 - 10 = 50.
  std::vector<int> advances(letters_.size());
  for (const GSList* link = pango_layout_get_lines_readonly(&layout); link != nullptr; link = link->next) {
    const auto& line = *static_cast<const PangoLayoutLine*>(link->data);
    paragraphs_.emplace_back(LetterAt(line.start_index), LetterAt(line.start_index + line.length));
    for (const GSList* run = line.runs; run != nullptr; run = run->next) {
      Measure(*static_cast<PangoGlyphItem*>(run->data), advances);
    }
  }
  reach_.resize(letters_.size());
  std::exclusive_scan(advances.begin(), advances.end(), reach_.begin(), 0);
}

void LineFill::ReadLetters() {
  int count = 0;
  const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(&layout_, &count);
  letters_.resize(static_cast<std::size_t>(count));
  const char* letter = text_;
  for (std::size_t index = 0; index < letters_.size(); ++index) {
    const gunichar code = g_utf8_get_char(letter);
    letters_[index] = {.byte = static_cast<std::size_t>(letter - text_),
                       .lineBreak = breaks[index].is_line_break != 0,
                       .charBreak = breaks[index].is_char_break != 0,
                       .white = breaks[index].is_white != 0,
                       .alnum = code != 0 && g_unichar_isalnum(code)};
    // At the terminating zero the pointer stays, so the last entry's byte is the text's length.
    if (code != 0) letter = g_utf8_next_char(letter);
  }
}

// A letter is kept with the one before it where a span covers the bytes on both sides of it.
void LineFill::Keep(const std::vector<KeptSpan>& kept) {
  // Counts how many spans cover each byte from the changes at their ends. A span from 3 to 6 adds
  // 1 at byte 4 and takes it off at 6, so letters at 4 and 5 are kept, while a line may still
  // break before 3 or 6. Overlapping spans add up.
  std::vector<int> depth(letters_.back().byte + 2);
  for (const auto& [begin, end] : kept) {
    if (begin >= end || end > letters_.back().byte) continue;
    ++depth[begin + 1];
    --depth[end];
  }
  std::partial_sum(depth.begin(), depth.end(), depth.begin());
  for (Letter& letter : letters_) letter.kept = depth[letter.byte] > 0;
}

void LineFill::Measure(PangoGlyphItem& run, std::vector<int>& advances) {
  const PangoGlyphString& glyphs = *run.glyphs;
  const int first = LetterAt(run.item->offset);
  pango_glyph_item_get_logical_widths(&run, text_, &advances[first]);
  // Glyphs are not cut apart where they were shaped together, as the two letters of a ligature.
  std::vector<bool> starts(static_cast<std::size_t>(run.item->num_chars));
  for (int glyph = 0; glyph < glyphs.num_glyphs; ++glyph) {
    starts[LetterAt(run.item->offset + glyphs.log_clusters[glyph]) - first] = true;
  }
  // The run's first letter is left alone, as nothing before it in this run was shaped with it. For
  // an "fi" ligature only the f starts a glyph, so both breaks before the i are taken away.
  for (std::size_t letter = 1; letter < starts.size(); ++letter) {
    if (!starts[letter]) letters_[first + letter].lineBreak = letters_[first + letter].charBreak = false;
  }
  KeepUnkerned(run);
}

// A glyph's advance takes in its kerning with the glyph after it, which a line ending between the two
// would not have.
void LineFill::KeepUnkerned(const PangoGlyphItem& run) {
  hb_font_t* font = pango_font_get_hb_font(run.item->analysis.font);
  const PangoGlyphString& glyphs = *run.glyphs;
  for (int glyph = 0; glyph + 1 < glyphs.num_glyphs; ++glyph) {
    const PangoGlyphInfo& info = glyphs.glyphs[glyph];
    if (glyphs.log_clusters[glyph + 1] == glyphs.log_clusters[glyph] ||
        (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0 || info.glyph == PANGO_GLYPH_EMPTY) {
      continue;
    }
    const int next = LetterAt(run.item->offset + glyphs.log_clusters[glyph + 1]);
    // A glyph of advance 600 that is kerned to 560 leaves 40 on the next letter, which Width adds
    // back if a line ends just before it.
    letters_[next].unkerning = hb_font_get_glyph_h_advance(font, info.glyph) - info.geometry.width;
  }
}

int LineFill::LetterAt(int byte) const {
  const auto at = static_cast<std::size_t>(byte);
  return static_cast<int>(std::ranges::lower_bound(letters_, at, {}, &Letter::byte) - letters_.begin());
}

int LineFill::Width(int first, int end) const {
  // A line's end is not kerned with what starts the next one.
  const int unkerning = end > first && !letters_[end - 1].white ? letters_[end].unkerning : 0;
  while (end > first && letters_[end - 1].white) --end;
  return reach_[end] - reach_[first] + unkerning;
}

template <typename Allowed>
int LineFill::LastFit(int first, int paragraphEnd, int width, Allowed allowed) const {
  // 0 can stand for no fit because an end that is tried is at least 1. `paragraphEnd` is not
  // tried, since LineEnd has already tested it.
  int found = 0;
  for (int end = first + 1; end < paragraphEnd && Width(first, end) <= width; ++end) {
    if (allowed(letters_[end])) found = end;
  }
  return found;
}

int LineFill::WholeWidth(int first, int end) const {
  return reach_[end] - reach_[first];
}

int LineFill::LineEnd(int first, int paragraphEnd, int width, bool anywhere) const {
  if (Width(first, paragraphEnd) <= width) return paragraphEnd;
  const auto atWord = [anywhere](const Letter& letter) {
    return letter.lineBreak && (anywhere || !letter.kept);
  };
  const auto atLetter = [](const Letter& letter) { return letter.charBreak; };
  // Word breaks come first even with `anywhere`, which at this step only opens the kept spans;
  // breaks between letters are tried when no word break fits.
  int end = LastFit(first, paragraphEnd, width, atWord);
  if (end == 0 && anywhere) end = LastFit(first, paragraphEnd, width, atLetter);
  if (end != 0) return end;
  // Nothing fits: the line runs on to the first place where it may break.
  for (end = first + 1; end < paragraphEnd; ++end) {
    if (anywhere ? atLetter(letters_[end]) : atWord(letters_[end])) return end;
  }
  return paragraphEnd;
}

std::vector<LineFill::Line> LineFill::Fill(int width, bool anywhere) const {
  std::vector<Line> lines;
  for (const auto& [first, end] : paragraphs_) {
    int start = first;
    // Runs at least once, so that an empty paragraph still gives a line. It ends because LineEnd
    // returns a place past `start` whenever `start` is before `end`.
    do {
      const int lineEnd = start < end ? LineEnd(start, end, width, anywhere) : end;
      // The spaces that end a paragraph count in its width, though not in whether it fits.
      const int lineWidth = lineEnd == end ? WholeWidth(start, lineEnd) : Width(start, lineEnd);
      lines.push_back({start, lineEnd, start == first, lineWidth});
      start = lineEnd;
    } while (start < end);
  }
  return lines;
}

int LineFill::LettersOn(const Line& line) const {
  return static_cast<int>(std::count_if(letters_.begin() + line.first, letters_.begin() + line.end,
                                        [](const Letter& letter) { return letter.alnum; }));
}

std::vector<GlyphLine> LineFill::Glyphs(const std::vector<Line>& lines) const {
  std::vector<GlyphLine> cut;
  const GSList* paragraph = pango_layout_get_lines_readonly(&layout_);
  std::vector<GlyphRun> runs;
  std::size_t next = 0;
  for (const Line& line : lines) {
    if (line.paragraphStart && paragraph != nullptr) {
      runs.clear();
      next = 0;
      for (const GSList* run = static_cast<const PangoLayoutLine*>(paragraph->data)->runs; run != nullptr;
           run = run->next) {
        // Splitting changes a run, so each paragraph is cut from fresh copies and the layout stays
        // whole for the next call.
        runs.emplace_back(pango_glyph_item_copy(static_cast<PangoGlyphItem*>(run->data)));
      }
      paragraph = paragraph->next;
    }
    GlyphLine& glyphs = cut.emplace_back();
    glyphs.start = letters_[line.first].byte;
    glyphs.paragraphStart = line.paragraphStart;
    glyphs.width = line.width;
    const auto end = static_cast<int>(letters_[line.end].byte);
    for (; next < runs.size(); ++next) {
      PangoGlyphItem* run = runs[next].get();
      if (run->item->offset >= end) break;
      if (run->item->offset + run->item->length <= end) {
        glyphs.runs.push_back(std::move(runs[next]));
        continue;
      }
      // The rest of the run begins the next line.
      glyphs.runs.emplace_back(pango_glyph_item_split(run, text_, end - run->item->offset));
      break;
    }
  }
  return cut;
}

}  // namespace gorvik
