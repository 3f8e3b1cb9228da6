#pragma once

#include <string>
#include <vector>

namespace gorvik {

class Driver;

// Each wrapped label on the screen whose line break falls inside a word of a language that puts no spaces
// between words, such as "わしのワ|ゴン", or tears a Japanese phrase, such as "2つ|目は". ICU's dictionary
// judges it, not what broke the lines.
std::vector<std::string> FindSplitWords(const Driver& driver);

}  // namespace gorvik
