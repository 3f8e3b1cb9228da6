#include "engine/drawing/japanese_phrases.h"

#include <mecab.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace gorvik {
namespace {

// Where a system's own mecabrc names another dictionary, or one in another encoding.
constexpr const char* kDictionaries[] = {"", "-d /var/lib/mecab/dic/ipadic-utf8"};

bool IsUtf8(const char* charset) {
  std::string name;
  for (const char* letter = charset; *letter != '\0'; ++letter) {
    if (*letter != '-') name += static_cast<char>(std::tolower(static_cast<unsigned char>(*letter)));
  }
  return name == "utf8";
}

// A word as the IPA dictionary tags it: "名詞,数,*,*,*,*,2" and so on.
struct Word {
  std::string_view pos;
  std::string_view kind;
  std::string_view form;
  std::string_view base;
  std::string_view surface;

  static Word Of(const mecab_node_t& node) {
    std::array<std::string_view, 7> fields;
    std::string_view rest = node.feature;
    for (std::string_view& field : fields) {
      const std::size_t comma = rest.find(',');
      field = rest.substr(0, comma);
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return {fields[0], fields[1], fields[5], fields[6], std::string_view(node.surface, node.length)};
  }

  bool IsNoun() const { return pos == "名詞"; }
  bool IsNumber() const { return IsNoun() && kind == "数"; }
  // Nouns that run together into one name, as in ゴミ箱 or 鉄くず集め; not a pronoun, a number, a dependent
  // noun (たび, こと) or a noun that serves as an adverb (今日, ぜんぶ).
  bool Compounds() const {
    return IsNoun() && kind != "代名詞" && kind != "副詞可能" && kind != "数" && kind != "非自立";
  }
  bool OpensBracket() const { return pos == "記号" && kind == "括弧開"; }
};

// The phrase's last word, and whether it was a number's counter.
struct Before {
  Word word;
  bool counter = false;
};

// Whether `word` belongs to the phrase that `before` ends.
bool Leans(const Word& word, const Before& before) {
  const Word& last = before.word;
  if (word.pos == "助詞" || word.pos == "助動詞" || word.kind == "接尾" || word.kind == "非自立") return true;
  // Closing brackets and punctuation stay with what they close, an opening bracket or a prefix with what
  // follows it.
  if (word.pos == "記号" && !word.OpensBracket()) return true;
  if (last.pos == "接頭詞" || last.OpensBracket()) return true;
  // 2つ, 3個, 1コイン, 一踏み, and the 目 of 2つ目.
  if (last.IsNumber()) return true;
  if (before.counter) return word.surface == "目";
  if (last.Compounds() && word.Compounds()) return true;
  // 解放する, タップすれば, 解放できる, and いっぱいにしろ, which reads as one.
  const bool does = word.pos == "動詞" && (word.base == "する" || word.base == "できる");
  if (does && (last.IsNoun() || last.surface == "に")) return true;
  // A compound verb: 買い足す, 運び去る.
  return last.pos == "動詞" && last.form.starts_with("連用") && word.pos == "動詞";
}

}  // namespace

struct JapanesePhrases::Tagger {
  std::unique_ptr<MeCab::Tagger> mecab;
};

std::unique_ptr<JapanesePhrases> JapanesePhrases::Load() {
  for (const char* dictionary : kDictionaries) {
    std::unique_ptr<MeCab::Tagger> mecab(MeCab::createTagger(dictionary));
    if (mecab && IsUtf8(mecab->dictionary_info()->charset)) {
      return std::unique_ptr<JapanesePhrases>(
          new JapanesePhrases(std::make_unique<Tagger>(std::move(mecab))));
    }
  }
  return nullptr;
}

JapanesePhrases::JapanesePhrases(std::unique_ptr<Tagger> tagger) : tagger_(std::move(tagger)) {}

JapanesePhrases::~JapanesePhrases() = default;

std::vector<std::size_t> JapanesePhrases::Starts(std::string_view text) {
  std::vector<std::size_t> starts;
  const mecab_node_t* node = tagger_->mecab->parseToNode(text.data(), text.size());
  std::size_t at = 0;
  Before before;
  bool first = true;
  for (; node != nullptr; node = node->next) {
    if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
    // The spaces before a word are counted in its `rlength`.
    const bool spaced = node->rlength > node->length;
    at += node->rlength - node->length;
    const Word word = Word::Of(*node);
    if (!first && at < text.size() && (spaced || !Leans(word, before))) starts.push_back(at);
    before = {word, before.word.IsNumber() && Leans(word, before)};
    first = false;
    at += node->length;
  }
  return starts;
}

}  // namespace gorvik
