// The recipe of every sound the game plays, one function each.
#pragma once

#include "Dsp.h"

namespace soundgen {

// "BGM.wav": 16 bars of light detective jazz in D minor that loop without a seam: a walking
// plucked bass, brushes, a vibraphone tune and marimba chords. Stereo.
Sound backgroundMusic();

// The effects: mono, each starting and ending in silence.
Sound buttonTap();      // "Button Tap.wav": a soft tap on glass
Sound wrongTap();       // "Wrong_tap.wav": a dull, falling double buzz
Sound jailDoor();       // "Jail.wav": a barred door slammed and latched
Sound correctChime();   // "Correct_tap.mp3": two bright bell notes rising a fifth
Sound whoosh();         // "fire.mp3": air rushing past
Sound magicalStars();   // "magical_stars.mp3": a rising shower of tiny bells
Sound scanning();       // "Scanning.mp3": an electronic scanner sweeping back and forth
Sound levelFinish();    // "Level_Finish.mp3": a short brassy fanfare with a bell on top
Sound popUp();          // "PopUp.mp3": a rising bubble "bloop"

}  // namespace soundgen
