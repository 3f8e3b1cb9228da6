#include "progression/news_page.h"
#include "scenes/builders.h"
#include "scenes/main/dummy.h"

namespace gorvik {

// Not built yet.
void BuildNewspaper(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.newsPage = &AddManager<NewsPage>(scene);
}

}  // namespace gorvik
