#pragma once

#include <string>
#include <vector>

namespace gorvik {

class Driver;

// Each wrapped label on the screen whose line break falls inside a word of a language that puts no spaces
// between words, such as "わしのワ|ゴン".
std::vector<std::string> FindSplitWords(const Driver& driver);

}  // namespace gorvik
