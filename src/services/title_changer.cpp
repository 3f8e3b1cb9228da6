/*
 * Sets the `kr` picture when the country is "ko" and `en` for any other, anew at each enabling.
 */
#include "services/title_changer.h"

#include "data/data_manager.h"
#include "engine/drawing/image.h"

namespace gorvik {

void TitleChanger::OnEnable() {
  node().Get<Image>().SetPicture(Data().country == "ko" ? kr : en);
}

}  // namespace gorvik
