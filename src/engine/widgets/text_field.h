#pragma once

#include <string>

#include "engine/component.h"

namespace gorvik {

class Text;

// One line of typed text. It takes the keyboard from a tap on it until Enter or until it is hidden.
class TextField : public Component {
 public:
  Text* label = nullptr;
  // Shown while the field is empty and not being typed in.
  Node* placeholder = nullptr;
  // The most characters that may be typed; 0 for no limit.
  int maxCharacters = 0;

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  void OnCreate() override;
  void Update() override;
  void OnDisable() override { focused_ = false; }

 private:
  // Control characters are dropped, so that none is ever shown.
  void Append(const std::string& typed);
  void Show();

  std::string text_;
  bool focused_ = false;
};

}  // namespace gorvik
