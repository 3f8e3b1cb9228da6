#include "dev/gallery/gallery.h"

namespace gorvik {
namespace {

const GalleryPages kPages{
    {.name = "start-splash", .settle = 1.5, .fromLaunch = true},
    {.name = "start-main-screen", .settle = 5},
};

}  // namespace
}  // namespace gorvik
