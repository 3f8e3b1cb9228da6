/*
 * Shows a toast, then switches off the label's parent when an empty two-second clip on the label's
 * node ends.
 */
#include "scenes/kit/passing_notice.h"

#include "scenes/kit/pages.h"

namespace gorvik::kit {

Text& PassingNotice(Node& layer, const std::string& text) {
  constexpr float kSeconds = 2;
  Text& label = Toast(layer, text);
  Node& strip = *label.node().parent();
  label.node().Add<Animator>().AddDefaultClip("stay", kSeconds, [](float) {}).AtEnd([&strip] {
    strip.SetActive(false);
  });
  return label;
}

}  // namespace gorvik::kit
