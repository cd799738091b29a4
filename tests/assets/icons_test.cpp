// The interface's icons are light on the dark faces they sit on: each is drawn in ivory
// under the house outline, and a colour read before the palette is set would draw it dark.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "InterfaceKit.h"
#include "Render.h"
#include "Svg.h"

namespace {

// The share of the icon's opaque pixels that are light (every channel 200 or more), 0..1.
double lightShare(const std::string& icon) {
    std::vector<std::uint32_t> pixels;
    std::string error;
    EXPECT_TRUE(art::renderPixels(art::document(100, 100, icon), 100, 100, pixels, error)) << error;
    int opaque = 0;
    int light = 0;
    for (std::uint32_t p : pixels) {
        if ((p >> 24) < 250) continue;
        ++opaque;
        light += ((p >> 16) & 0xff) >= 200 && ((p >> 8) & 0xff) >= 200 && (p & 0xff) >= 200;
    }
    return opaque == 0 ? 0.0 : static_cast<double>(light) / opaque;
}

TEST(Icons, AreDrawnLightUnderTheirOutline) {
    namespace icon = art::ui::icon;
    const std::vector<std::pair<const char*, std::function<std::string()>>> icons = {
        {"gear", icon::gear},
        {"house", icon::house},
        {"pause", icon::pause},
        {"speaker on", [] { return icon::speaker(true); }},
        {"speaker off", [] { return icon::speaker(false); }},
        {"play", icon::play},
        {"restart", icon::restart},
        {"arrow", [] { return icon::arrow(true); }},
        {"check", icon::check},
        {"cross", icon::cross},
        {"clock", icon::clock},
    };
    for (const auto& [name, draw] : icons) {
        // About half of each is light; the struck-out speaker's red cross takes its share.
        EXPECT_GE(lightShare(draw()), 0.2) << name;
    }
}

}  // namespace
