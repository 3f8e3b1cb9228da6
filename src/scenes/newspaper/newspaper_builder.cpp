/*
 * Builds the newspaper page, which starts hidden: a tilted paper on a backdrop with rays, a speech
 * box with a portrait, a gem counter and a button for taps. BuildNewspaper makes the NewsPage
 * manager first, because the helpers bind their nodes into its fields. Siblings added later lie
 * over earlier ones, so the order of the build calls is also the order of the layers.
 */
#include "core/money_effect.h"
#include "core/reward_effects.h"
#include "data/pool_manager.h"
#include "progression/news_page.h"
#include "scenes/builders.h"
#include "scenes/kit/kit.h"
#include "scenes/main/layout.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr int kTapToGoOnText = 1070030;

// The angle in degrees at which the whirl ends and the paper comes to rest.
constexpr float kPaperTilt = 2;

// The paper whirls in, as in an old film.
void WhirlIn(Node& paper) {
  constexpr float kSeconds = 0.6f;
  paper.Add<Animator>().AddDefaultClip("whirl", kSeconds, [&paper](float t) {
    // OutCubic starts fast and settles gently. At 0.3 of the 0.6 seconds progress is 0.875, so the
    // paper is at scale 0.89 and about 69 degrees, with most of its turn and a half behind it.
    const float progress = Eased(Ease::OutCubic, t / kSeconds);
    paper.SetScale(Lerp(0.1f, 1.0f, progress));
    paper.SetRotation(Lerp(540.0f, kPaperTilt, progress));
  });
}

void BuildPaper(NewsPage& news, Node& page) {
  Node& paper = BIND(news, newsPage, kit::Icon(page, Place::Center(0, 70, 660, 860), "news_paper")).node();
  WhirlIn(paper);
  BIND(news, title, kit::Icon(paper, Place::Top(-6, 38, 560, 100)));
  news.titles = {"news_title_ko", "news_title_en"};
  BIND(news, headline, kit::Label(paper, Place::Top(-6, 168, 570, 136), "", kit::kBody.Sized(48)));
  BIND(news, picture, kit::Icon(paper, Place::Top(-6, 312, 560, 360)));
}

void BuildSpeechBox(NewsPage& news, Node& page) {
  Node& box = BIND(news, boxObject, kit::PopIn(kit::Group(page, Place::Bottom(0, 120, 680, 210))));
  // Added before the panel, so the panel's edge covers the foot of the portrait: 256 tall and
  // raised by 244, it reaches 12 into the box.
  BIND(news, profile, kit::Icon(box, Place::TopLeft(14, -244, 256, 256)));
  kit::Panel(box, Place::Fill(), Tone::White);
  BIND(news, name, kit::Badge(box, Place::TopLeft(276, -30, 190, 56), "", Tone::Blue));
  BIND(news, discript, kit::Label(box, Place::Fill(34, 36, 34, 30), "", kit::kBody.Sized(34)));
  BIND(news, effectAnchor, kit::Group(box, Place::TopLeft(370, -110, 0, 0)));
}

// It lies exactly over the top bar's counter, where the diamonds fly.
void BuildGemBox(NewsPage& news, OnPlayScene& scene, Node& page) {
  Node& box = BIND(news, gemBox, kit::Group(kit::Group(page, layout::kTopBar), layout::kGems));
  const kit::PriceView counter = kit::Counter(box, Place::Fill(12, 16, 0, 16), "gem");
  scene.hub.AddCounter(Counter::Gems, counter.label, "playerGemTextNews");
  // The hub's gemEffect must be set before this builder runs, since it is dereferenced here.
  scene.hub.gemEffect->newsGemIcon = &counter.icon.node();
}

void BuildAmount(Node& root) {
  auto& effect = root.Add<MoneyEffect>();
  // The slide moves this inner group, which leaves the position of the root free for the code that
  // places the effect.
  Node& body = kit::SlideIn(kit::Group(root), {0, -50});
  kit::Icon(body, Place::Center(-50, 0, 64, 64), "gem");
  BIND(effect, myText,
       kit::Label(body, Place::Center(86, 0, 200, 84), "", kit::kHuge.Colored(kit::kSky).Left()));
}

Animator& AddFading(CanvasGroup& page) {
  constexpr float kSeconds = 0.5f;
  auto& animator = page.node().Add<Animator>();
  // Hiding leaves alpha at 0, so this clip of no length sets it back to 1; without it a page shown
  // again would stay invisible.
  animator.AddDefaultClip("show", 0, [&page](float) { page.alpha = 1; });
  animator.AddClip("hide", kSeconds, [&page](float t) { page.alpha = 1 - t / kSeconds; });
  return animator;
}

}  // namespace

void BuildNewspaper(OnPlayScene& scene) {
  auto& news = AddManager<NewsPage>(scene);
  scene.hub.newsPage = &news;
  news.rubyEffectDelay = 0.15f;
  PoolManager::inst->Register(NewsPage::kRubyEffectKey, BuildAmount);

  Node& page = kit::Hidden(kit::Group(scene.newspaper));
  BIND(news, myAnim, AddFading(BIND(news, canvas, page.Add<CanvasGroup>())));
  kit::Backdrop(page, Place::Fill(), kit::ShadesOf(Tone::Navy).top, kit::ShadesOf(Tone::Night).bottom);
  kit::Rays(page, Place::Center(0, 70, 1500, 1500), kit::kSky.WithAlpha(0.35f));
  BuildPaper(news, page);
  // The cover comes after the paper and before the gem and speech boxes, so it dims the paper and
  // leaves those two bright.
  BIND(news, grayGround, kit::FadeIn(kit::Cover(page, 0.45f).node()));
  BuildGemBox(news, scene, page);
  BuildSpeechBox(news, page);
  kit::Pulse(kit::Label(page, Place::Bottom(0, 44, 600, 44), Tr(kTapToGoOnText), kit::kBold).node());
  // Added last to lie over the rest of the page; anything built after it would lie above it and
  // could take its taps.
  BIND(news, touchPanel, kit::Group(page).Add<Button>());
}

}  // namespace gorvik
