#include "scenes/kit/palette.h"

#include <array>
#include <cstdint>

namespace gorvik::kit {
namespace {

constexpr Shades Hex(std::uint32_t top, std::uint32_t bottom, std::uint32_t lip) {
  return {Color::Hex(top), Color::Hex(bottom), Color::Hex(lip)};
}

// In the order of Tone.
constexpr std::array kShades{
    Hex(0x9aec55, 0x41bb2f, 0x278a2a),  // Green
    Hex(0x6fd0ff, 0x2f8cf0, 0x2260c4),  // Blue
    Hex(0xffe76b, 0xffb224, 0xd97f12),  // Gold
    Hex(0xffb45c, 0xff7a2b, 0xcc4f1a),  // Orange
    Hex(0xff8585, 0xec3c57, 0xb22246),  // Red
    Hex(0xffb1dc, 0xf568b0, 0xc23f8b),  // Pink
    Hex(0xc79bff, 0x8b54ea, 0x6136bd),  // Purple
    Hex(0x72efd0, 0x22b9a2, 0x158479),  // Teal
    Hex(0xdcdfed, 0xa9aec8, 0x7d83a4),  // Gray
    Hex(0xffffff, 0xf6f5fb, 0xcfd3ea),  // White
    Hex(0xfff8e6, 0xffedcb, 0xe6c391),  // Cream
    Hex(0xf0dab2, 0xf5e2bf, 0xd9ba88),  // Sand
    Hex(0x5260c9, 0x38429b, 0x2a3178),  // Navy
    Hex(0x222859, 0x282f68, 0x171b40),  // Night
};

}  // namespace

const Shades& ShadesOf(Tone tone) {
  return kShades.at(static_cast<std::size_t>(tone));
}

}  // namespace gorvik::kit
