// Single notes and strokes of the instruments the music and the effects play. Each returns
// a mono signal that starts at the note's onset and ends once the note has died away.
#pragma once

#include <vector>

#include "Dsp.h"
#include "Noise.h"

namespace soundgen {

// One mode of a struck bar or plate: its frequency relative to the fundamental, its level,
// and the time constant of its decay in seconds (higher modes die sooner).
struct Partial {
    double ratio;
    double level;
    double ring;
};

// Decaying sines, one a mode: a bar, plate or rod struck once and left to ring for `length`
// seconds. attack: the mallet's contact time, seconds.
Signal struckBar(double frequency, const std::vector<Partial>& partials, double attack, double length);

// A plucked upright bass, palm-muted: a string modelled by a delay line whose loop loses
// its highs fast (Karplus-Strong). note: MIDI number; held: seconds until the finger stops
// it; the noise plucks it, so no two notes are quite the same.
Signal pluckedBass(double note, double held, Noise& noise);

// A vibraphone bar: the tuned partials of a metal bar (1, 4 and 10 times the fundamental)
// with the slow tremolo of the turning discs. velocity in (0, 1]: softer is also duller.
// onset: seconds from the start of the piece, so that all its notes share one turning motor.
Signal vibraphone(double note, double held, double velocity, double onset);

// A marimba bar struck with a soft mallet: like the vibraphone but wooden, short and dry.
Signal marimba(double note, double velocity, Noise& noise);

// A brush stirred across the snare head over `length` seconds: a soft, rising and falling
// hiss.
Signal brushSweep(double length, Noise& noise);

// A brush slapped on the snare: a short, soft burst.
Signal brushTap(Noise& noise);

// A felt beater on the bass drum, felt more than heard.
Signal softKick();

// A bell struck once, by frequency modulation: a sine whose modulator at 3.5 times its pitch
// gives the bright, slightly inharmonic partials of a bell. ring: seconds to 1/e.
Signal bell(double frequency, double ring);

}  // namespace soundgen
