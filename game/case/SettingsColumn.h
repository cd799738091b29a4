#pragma once

// The settings column at the right edge of a case, in design units: built with the case
// (CaseScene.cpp), folded and unfolded by its taps (Settings.cpp).

namespace sleuth {

constexpr float kColumnX = 982.33313f;
// The settings button's y. It never moves; folded, home, pause and sound stand under it.
constexpr float kFoldedY = 88.442055f;
// Where home, pause and sound are made, design y; they fold at once on opening.
constexpr float kBuiltY[3] = {150.0f, 215.0f, 280.0f};
// Where home, pause and sound stand when the column is open, design y.
constexpr float kUnfoldedY[3] = {150.292587f, 215.284363f, 280.134277f};
// Every fold and unfold, the one on opening too, seconds.
constexpr double kFoldSeconds = 0.5;

enum SettingsTag { kSettingsTag = 1001, kHomeTag = 1002, kPauseTag = 1003, kSoundTag = 1004 };

}  // namespace sleuth
