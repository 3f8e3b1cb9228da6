#pragma once

#include <functional>
#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"
#include "engine/tween.h"

namespace gorvik {

// The holder of one theme's background, which becomes its child when the theme is first shown.
class ThemeObject : public Component {
 public:
  // The number of the theme's picture.
  int id = 0;
};

// The cover behind which a bin change moves to another theme.
class ThemeChangeLoading : public Component {
 public:
  // Named for what happens to the game behind the cover.
  enum class Fade { FadeIn, FadeOut };

  void SetFade(Fade type);

  CanvasGroup* group = nullptr;
  Text* title = nullptr;
};

// Shows the stage of the theme in use. Behind a larger bin it shows more of the background, as if the camera
// had stepped back.
class ThemeManager : public Component {
 public:
  static constexpr float kZoomSeconds = 1;

  // Records a theme as reached and reports that.
  static void Unlock(int id);

  void Update() override;

  void SizeCheckerSet();
  void ThemeChanger(int id, int canId, bool keepMusic);
  // Zooms at once; 10000 shows the whole width.
  void ThemeViewSetter(int id, float scalePercentage);
  // Zooms smoothly to the view of a bin.
  void ThemeViewChanger(int id, int canId);
  // By the number of the theme's picture.
  ThemeObject* ReturnThemeObject(int id) const;
  // The bin's position in its theme, from 0.
  static int ReturnNowTrashCanView(int canId);

  std::vector<ThemeObject*> themes;
  // Gives a holder its background: a node as wide as the picture, which zooms about its pivot.
  std::function<void(ThemeObject&)> loadBackground;
  // The zoom for each hundredth of a theme's view widths, in ten-thousandths.
  std::vector<double> sizeCheck;

 private:
  ThemeObject& HolderOf(int themeId) const;
  float ViewOf(int themeId, int canId) const;
  void Zoom(Node& background, float scalePercentage);
  void PageSwapper();

  // What is shown, to be fitted again when the window changes.
  Node* background_ = nullptr;
  float view_ = 0;
  Vec2 fittedTo_;
  Tween zooming_;
};

}  // namespace gorvik
