// The words on the buttons and plates stay on their face, clear of its rim. The words are
// drawn alone by the renderer that makes the pictures, so the real glyphs, outline and depth
// are measured, and every pixel of their ink must lie on the face shrunk by the margin.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Catalog.h"
#include "InterfaceKit.h"
#include "Render.h"
#include "Svg.h"
#include "game/content/AssetNames.h"

namespace {

// Whether (x, y) lies in the rounded box.
bool inside(double x, double y, double left, double top, double w, double h, double radius) {
    const double r = std::max(0.0, std::min({radius, w / 2, h / 2}));
    const double nearestX = std::clamp(x, left + r, left + w - r);
    const double nearestY = std::clamp(y, top + r, top + h - r);
    return x >= left && x <= left + w && y >= top && y <= top + h && std::hypot(x - nearestX, y - nearestY) <= r;
}

art::Catalog everyPicture() {
    art::Catalog catalog;
    art::addInterfacePictures(catalog);
    art::addScenePictures(catalog);
    art::addPeoplePictures(catalog);
    art::addParticlePictures(catalog);
    return catalog;
}

TEST(Labels, TheWordsOfEveryButtonAndPlateKeepClearOfTheRim) {
    constexpr double m = art::ui::kLabelMargin;
    std::set<std::string> labelled;
    const art::Catalog catalog = everyPicture();
    for (const art::Picture& picture : catalog.pictures()) {
        if (!picture.labels) continue;
        SCOPED_TRACE(picture.file);
        const std::string svg = picture.svg();
        const std::vector<art::Label> labels = picture.labels();
        ASSERT_FALSE(labels.empty());
        for (const art::Label& label : labels) {
            SCOPED_TRACE(label.words.substr(0, 120));
            EXPECT_NE(svg.find(label.words), std::string::npos) << "the label's words are not the picture's";
            std::vector<std::uint32_t> pixels;
            std::string error;
            ASSERT_TRUE(art::renderPixels(art::document(picture.width, picture.height, label.words), picture.width,
                                          picture.height, pixels, error))
                << error;
            int ink = 0, astray = 0, firstX = 0, firstY = 0;
            for (int y = 0; y < picture.height; ++y)
                for (int x = 0; x < picture.width; ++x) {
                    // A pixel a quarter covered or more is ink; fainter ones are the edge's smoothing.
                    if ((pixels[static_cast<std::size_t>(y * picture.width + x)] >> 24) < 64) continue;
                    ++ink;
                    if (inside(x + 0.5, y + 0.5, label.x + m, label.y + m, label.w - 2 * m, label.h - 2 * m, label.radius - m))
                        continue;
                    if (astray++ == 0) firstX = x, firstY = y;
                }
            EXPECT_GT(ink, 50) << "no words drawn";
            EXPECT_EQ(astray, 0) << astray << " pixels of ink within " << m << " px of the rim or beyond it, the first at ("
                                 << firstX << ", " << firstY << ")";
        }
        labelled.insert(picture.file);
    }
    // Every button with words says where its words sit.
    for (const char* button : {sleuth::asset::kPlayButton, sleuth::asset::kArrestButton, sleuth::asset::kContinueButton,
                               sleuth::asset::kHomeButton, sleuth::asset::kRestartButton, sleuth::asset::kYesButton,
                               sleuth::asset::kNoButton})
        EXPECT_EQ(labelled.count(button), 1u) << button << " has words but no label";
}

}  // namespace
