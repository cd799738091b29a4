// The game's sound effects: each a short recipe of the building blocks. They are mono, and
// each ends with finish(), which lets it start and end in silence.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Envelope.h"
#include "Filters.h"
#include "Instruments.h"
#include "Mixing.h"
#include "Noise.h"
#include "Oscillator.h"
#include "Recipes.h"
#include "Reverb.h"

namespace soundgen {
namespace {

// Seconds of the fade at each end of every effect: short enough to keep a tap crisp, long
// enough that no effect starts or stops with a click.
constexpr double kEdgeIn = 0.001;
constexpr double kEdgeOut = 0.012;

Sound finish(Signal signal, double fadeOut = kEdgeOut) {
    Sound sound;
    sound.channels.push_back(std::move(signal));
    removeOffset(sound);
    fade(sound, kEdgeIn, fadeOut);
    return sound;
}

// Adds a room's tail to a mono signal; `wet` is the tail's level.
void addRoom(Signal& signal, double size, double damping, double wet) {
    Room room(size, damping);
    for (float& sample : signal) {
        const Room::Frame frame = room.process(sample);
        sample = static_cast<float>(sample + wet * 0.5 * (frame.left + frame.right));
    }
}

// Adds an echo's repeats to a mono signal.
void addEcho(Signal& signal, double delay, double feedback, double brightness, double wet) {
    Echo echo(delay, feedback, brightness);
    for (float& sample : signal) sample = static_cast<float>(sample + wet * echo.process(sample));
}

// A brass-like note: two saws 6 cents either side of the pitch, through a lowpass that opens with the
// breath, so each note starts soft and "blares" as it swells. Vibrato comes in late.
Signal brass(double note, double held) {
    const Adsr breath{0.035, 0.25, 0.7, 0.25};
    const double frequency = noteFrequency(note);
    Signal out(samplesFor(breath.length(held)), 0.0f);
    Oscillator upper;
    Oscillator lower(0.37);  // out of step with the upper, so the pair does not start as one
    StateVariable lips;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double level = breath.level(t, held);
        const double vibrato = 1.0 + 0.004 * smoothRise((t - 0.15) / 0.2) * std::sin(2.0 * kPi * 5.5 * t);
        const double f = frequency * vibrato;
        const double buzz = 0.5 * (upper.saw(f * 1.0035) + lower.saw(f / 1.0035));
        const double cutoff = frequency * (1.2 + 5.0 * level);
        out[i] = static_cast<float>(level * lips.process(buzz, cutoff, 0.9).low);
    }
    return out;
}

}  // namespace

Sound buttonTap() {
    // A fingertip on glass: a tiny knock that drops in pitch, and a tick of its contact.
    Signal out(samplesFor(0.07), 0.0f);
    Oscillator knock;
    StateVariable contact;
    OnePole soft;
    Noise noise(0x7A9ull);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double pitch = 850.0 + 650.0 * decayed(t, 0.006);
        const double body = knock.sine(pitch) * decayed(t, 0.013);
        const double tick = contact.process(noise.bipolar(), 3500.0, 0.8).band * decayed(t, 0.0025);
        out[i] = static_cast<float>(soft.lowpass(body + 0.35 * tick, 6000.0));
    }
    return finish(out);
}

Sound wrongTap() {
    // "Uh-uh": two short low buzzes, the second a fourth lower, muffled so they thud rather
    // than rasp.
    struct Buzz {
        double start;  // s
        double held;   // s
        double note;
    };
    const Buzz buzzes[] = {{0.0, 0.09, 55.0}, {0.13, 0.12, 50.0}};  // G3, then D3
    Signal out(samplesFor(0.3), 0.0f);
    for (const Buzz& buzz : buzzes) {
        const Adsr press{0.006, 0.08, 0.6, 0.04};
        const double frequency = noteFrequency(buzz.note);
        Signal part(samplesFor(press.length(buzz.held)), 0.0f);
        Oscillator reed;
        Oscillator thud;
        StateVariable muffle;
        for (std::size_t i = 0; i < part.size(); ++i) {
            const double t = timeOf(i);
            const double f = frequency * (1.0 - 0.03 * t / press.length(buzz.held));  // sagging a little
            const double raw = reed.pulse(f, 0.35) + 0.8 * thud.sine(0.5 * f);
            part[i] = static_cast<float>(press.level(t, buzz.held) * muffle.process(raw, 700.0, 0.8).low);
        }
        mixInto(out, part, samplesFor(buzz.start), 1.0);
    }
    return finish(out, 0.02);
}

Sound jailDoor() {
    // A barred door swung shut on its frame: a heavy slam, the bars ringing at their own
    // inharmonic modes and rattling, then the latch dropping into place, all in a stone cell.
    constexpr double length = 1.5;  // s
    Signal out(samplesFor(length), 0.0f);
    Noise noise(0x1A11ull);

    // The modes of a free bar of steel, relative to its lowest: 1, 2.76, 5.40, 8.93.
    auto bar = [](double fundamental, double ring) {
        return struckBar(fundamental,
                         {{1.0, 1.0, ring}, {2.76, 0.7, ring * 0.6}, {5.40, 0.4, ring * 0.35}, {8.93, 0.25, ring * 0.2}},
                         0.0008, 4.0 * ring);
    };
    const double slam = 0.01;  // s, when the door meets the frame
    const struct {
        double fundamental;  // Hz
        double ring;         // s
        double level;
    } bars[] = {{173.0, 0.45, 1.0}, {231.0, 0.38, 0.8}, {296.0, 0.3, 0.6}, {412.0, 0.22, 0.4}};
    for (const auto& b : bars) mixInto(out, bar(b.fundamental, b.ring), samplesFor(slam), 0.3 * b.level);

    // The thump of the door's weight: low noise and a falling sine.
    Signal thump(samplesFor(0.3), 0.0f);
    OnePole heavy;
    Oscillator frame;
    for (std::size_t i = 0; i < thump.size(); ++i) {
        const double t = timeOf(i);
        const double boom = frame.sine(60.0 + 50.0 * decayed(t, 0.03)) * decayed(t, 0.09);
        const double crash = heavy.lowpass(noise.bipolar(), 1200.0) * decayed(t, 0.025);
        thump[i] = static_cast<float>((0.9 * boom + 1.2 * crash) * smoothRise(t / 0.001));
    }
    mixInto(out, thump, samplesFor(slam), 1.0);

    // The bars rattle against the frame a few times as the door settles, each knock softer.
    double when = slam + 0.045;
    double level = 0.35;
    for (int knock = 0; knock < 5; ++knock) {
        const double fundamental = noise.between(520.0, 900.0);
        mixInto(out, bar(fundamental, 0.06), samplesFor(when), level);
        when += noise.between(0.035, 0.07);
        level *= 0.65;
    }

    // The latch: a small, bright clack.
    const double latch = 0.34;  // s
    mixInto(out, bar(1250.0, 0.05), samplesFor(latch), 0.3);
    mixInto(out, bar(1870.0, 0.035), samplesFor(latch + 0.004), 0.2);

    addRoom(out, 0.35, 0.35, 0.6);
    return finish(out, 0.3);
}

Sound correctChime() {
    // Two bell notes rising a fifth, C6 then G6, the second ringing longer, with a short echo.
    Signal out(samplesFor(0.6), 0.0f);
    mixInto(out, bell(noteFrequency(84.0), 0.16), 0, 0.7);
    mixInto(out, bell(noteFrequency(91.0), 0.22), samplesFor(0.085), 0.8);
    mixInto(out, bell(noteFrequency(103.0), 0.08), samplesFor(0.085), 0.12);  // a glint an octave above the G
    addEcho(out, 0.075, 0.3, 5000.0, 0.25);
    return finish(out, 0.12);
}

Sound whoosh() {
    // Air rushing past: noise through a resonant band that rises with the rush and falls as
    // it passes, over a low rumble of the same swell.
    constexpr double length = 0.9;  // s
    constexpr double peakAt = 0.38;  // of the length: the moment it passes closest
    Signal out(samplesFor(length), 0.0f);
    Noise noise(0xF12Eull);
    StateVariable rush;
    OnePole rumble;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(out.size());
        const double swell = x < peakAt ? smoothRise(x / peakAt) : 1.0 - smoothRise((x - peakAt) / (1.0 - peakAt));
        const double centre = 350.0 + 2600.0 * swell * swell;
        const double white = noise.bipolar();
        const double air = rush.process(white, centre, 1.4).band;
        const double low = rumble.lowpass(white, 250.0);
        out[i] = static_cast<float>(swell * swell * (air + 1.5 * low));
    }
    return finish(out, 0.05);
}

Sound magicalStars() {
    // A shower of tiny bells on a bright pentatonic scale, thickening and climbing, over a
    // faint shimmer of air, with echoes that spread them out.
    constexpr double length = 1.3;  // s
    Signal out(samplesFor(length), 0.0f);
    Noise noise(0x57A25ull);
    const double scale[] = {84, 86, 88, 91, 93, 96, 98, 100, 103, 105};  // C major pentatonic, C6 up
    constexpr int count = 26;
    constexpr int steps = sizeof(scale) / sizeof(scale[0]);
    for (int k = 0; k < count; ++k) {
        const double progress = static_cast<double>(k) / count;
        // Onsets gather towards the middle: the shower builds, then thins.
        const double onset = 0.75 * std::sqrt(progress) + noise.between(0.0, 0.04);
        const int step = std::clamp(static_cast<int>(progress * (steps - 3)) + noise.below(4), 0, steps - 1);
        const double level = noise.between(0.25, 0.55) * (1.0 - 0.4 * progress);
        mixInto(out, bell(noteFrequency(scale[step]), noise.between(0.05, 0.11)), samplesFor(onset), level);
    }
    StateVariable air;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(out.size());
        const double swell = std::sin(kPi * std::min(1.0, x / 0.8));
        out[i] += static_cast<float>(0.08 * swell * swell * air.process(noise.bipolar(), 9000.0, 1.0).band);
    }
    addEcho(out, 0.11, 0.4, 6000.0, 0.45);
    return finish(out, 0.3);
}

Sound scanning() {
    // A scanner: a clean tone that glides up and down once a second like the sweeping lens,
    // chopped into a fast ripple of readings, over a low, resonant hum whose filter follows
    // the sweep, with a short beep at the end of each pass.
    constexpr double length = 4.0;     // s: over before the lens ends its 4.5 s sweep
    constexpr double sweepRate = 1.0;  // sweeps a second (up and back)
    Signal out(samplesFor(length), 0.0f);
    Oscillator tone;
    Oscillator hum;
    Oscillator ping;
    StateVariable hood;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        double cycle = sweepRate * t;
        cycle -= std::floor(cycle);
        const double sweep = cycle < 0.5 ? 2.0 * cycle : 2.0 - 2.0 * cycle;  // 0 .. 1 .. 0
        const double glide = smoothRise(sweep);
        const double toneFrequency = 700.0 * std::pow(2.0, glide);  // 700 to 1400 Hz, an octave
        const double ripple = 0.55 + 0.45 * std::sin(2.0 * kPi * 16.0 * t);  // 16 readings a second
        const double voice = 0.4 * ripple * (tone.sine(toneFrequency) + 0.15 * tone.triangle(toneFrequency));
        const double drone = hood.process(hum.pulse(110.0, 0.3), 300.0 + 1500.0 * glide, 3.0).low;
        // A beep at each turn of the lens, at the top of the sweep.
        const double sinceTurn = cycle - 0.5;
        const double beep = sinceTurn >= 0.0 && sinceTurn < 0.06 ? std::sin(kPi * sinceTurn / 0.06) : 0.0;
        const double readout = 0.3 * beep * ping.sine(2093.0);  // C7
        out[i] = static_cast<float>(voice + 0.18 * drone + readout);
    }
    addEcho(out, 0.125, 0.3, 4000.0, 0.3);
    fade(out, 0.06, 0.0);
    return finish(out, 0.3);
}

Sound levelFinish() {
    // A fanfare: three quick rising notes, then the major chord held and swelling, a bell on
    // top and a room around it.
    constexpr double length = 2.3;  // s
    Signal out(samplesFor(length), 0.0f);
    const struct {
        double start;  // s
        double held;   // s
        double note;
        double level;
    } notes[] = {
        {0.00, 0.10, 67.0, 0.6},  // G4
        {0.13, 0.10, 72.0, 0.6},  // C5
        {0.26, 0.10, 76.0, 0.65},  // E5
        {0.40, 1.15, 79.0, 0.7},  // G5, with the chord beneath
        {0.40, 1.15, 72.0, 0.45},
        {0.40, 1.15, 76.0, 0.45},
        {0.40, 1.15, 60.0, 0.45},  // C4
    };
    for (const auto& n : notes) mixInto(out, brass(n.note, n.held), samplesFor(n.start), n.level);
    mixInto(out, bell(noteFrequency(96.0), 0.35), samplesFor(0.40), 0.25);  // C7
    mixInto(out, bell(noteFrequency(91.0), 0.3), samplesFor(0.55), 0.15);   // G6
    addRoom(out, 0.6, 0.4, 0.5);
    return finish(out, 0.35);
}

Sound popUp() {
    // A bubble surfacing: a round tone that leaps up in pitch as it swells and stops short.
    Signal out(samplesFor(0.25), 0.0f);
    Oscillator bubble;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double rise = smoothRise(t / 0.07);
        const double pitch = 300.0 * std::pow(2.6, rise);  // 300 Hz up to 780 Hz
        const double level = smoothRise(t / 0.012) * (t < 0.04 ? 1.0 : decayed(t - 0.04, 0.05));
        const double value = bubble.sine(pitch);
        out[i] = static_cast<float>(level * (value + 0.12 * value * value * value));
    }
    return finish(out, 0.04);
}

}  // namespace soundgen
