#pragma once

// The application's icon for desktops: a magnifying glass over a fingerprint on a night-blue
// tile, in the hicolor theme's layout of sizes.

#include <string>
#include <vector>

namespace art {

// The sizes the icon is rendered at, px square.
const std::vector<int>& appIconSizes();
// The icon as an SVG document `pixels` px square. Small sizes draw fewer, bolder ridges so
// that the print still reads at 16 px.
std::string appIcon(int pixels);
// The icon for launchers that cut icons to their own shape (a web app's "maskable" icon):
// the tile fills the square, the glass keeps inside the middle circle of 80% of the side.
std::string maskableAppIcon(int pixels);
// The scalable icon, 256 units square, with every ridge.
std::string scalableAppIcon();

}  // namespace art
