// The particles' own small pictures: a soft round glow and a four-pointed star.

#include "Catalog.h"
#include "Svg.h"
#include "game/content/AssetNames.h"

namespace art {

// Registers two 32 x 32 white pictures with the catalogue, each paired with a function that builds
// its SVG document when called.
void addParticlePictures(Catalog& catalog) {
    catalog.add({sleuth::asset::kGlowTexture, 32, 32, [] {
                     std::string picture;
                     // Both stops are white and only the opacity falls, from 1 to 0, so the disc
                     // fades out exactly at its rim.
                     const std::string glow = radialGradient(picture, 0.5, 0.5, 0.5, {{0, rgb(255, 255, 255), 1.0}, {1, rgb(255, 255, 255), 0.0}});
                     picture += circle(16, 16, 16, Style::filledWith(glow));
                     return document(32, 32, picture);
                 }});
    catalog.add({sleuth::asset::kStarTexture, 32, 32, [] {
                     std::string picture;
                     const std::string glow = radialGradient(picture, 0.5, 0.5, 0.5, {{0, rgb(255, 255, 255), 0.9}, {1, rgb(255, 255, 255), 0.0}});
                     // Radius 10 about (16, 16) covers 6..26, so the star's points, reaching 0 and
                     // 32, stick out past the halo.
                     picture += circle(16, 16, 10, Style::filledWith(glow));
                     picture += path("M16 0 L19 13 L32 16 L19 19 L16 32 L13 19 L0 16 L13 13 Z", Style::filled(rgb(255, 255, 255)));
                     return document(32, 32, picture);
                 }});
}

}  // namespace art
