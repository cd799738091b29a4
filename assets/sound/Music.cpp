// The background music: a 16-bar tune that the game loops for as long as it runs.
//
// It loops without a seam because it is made as a loop: every note is mixed in modulo the
// loop's length (a note that rings past the last bar carries on over the first), and the
// reverb runs round the loop twice, keeping the second pass, so its tail at the end flows
// into the start the way it would on a repeat.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "Instruments.h"
#include "Mixing.h"
#include "Noise.h"
#include "Recipes.h"
#include "Reverb.h"

namespace soundgen {
namespace {

// 105 beats a minute: a beat is exactly 25200 samples, so the loop is a whole number of them.
constexpr double kBeat = 60.0 / 105.0;  // seconds
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 16;
constexpr int kLoopBeats = kBars * kBeatsPerBar;
// Swung eighths: the second eighth of each beat falls two thirds of the way through it.
constexpr double kSwing = 2.0 / 3.0;

// Pitches by name, as MIDI numbers (s for sharp, b for flat).
enum Pitch : int {
    C2 = 36, D2 = 38, E2 = 40, F2 = 41, G2 = 43, A2 = 45, Bb2 = 46,
    C3 = 48,
    F4 = 65, G4 = 67, Ab4 = 68, A4 = 69, Bb4 = 70, C5 = 72, Cs5 = 73, D5 = 74, E5 = 76, F5 = 77,
    G5 = 79, A5 = 81, Bb5 = 82,
};

// A chord's tones above its root, in semitones.
struct Quality {
    int third;
    int fifth;
    int seventh;
};
constexpr Quality kMinor7{3, 7, 10};
constexpr Quality kDominant7{4, 7, 10};
constexpr Quality kMajor7{4, 7, 11};
constexpr Quality kHalfDiminished{3, 6, 10};

struct Chord {
    int bar;    // 1 .. kBars
    int beat;   // 0 .. 3, where in the bar it starts
    int root;   // MIDI, in the bass's octave
    Quality quality;
};

// The changes: a minor-key tune that climbs to the relative major and turns back home; the
// last bar's A7 leads into the first bar again.
const std::vector<Chord> kChanges = {
    {1, 0, D2, kMinor7},        {2, 0, D2, kMinor7},        {3, 0, G2, kMinor7},         {4, 0, C3, kDominant7},
    {5, 0, F2, kMajor7},        {6, 0, Bb2, kMajor7},       {7, 0, E2, kHalfDiminished}, {8, 0, A2, kDominant7},
    {9, 0, D2, kMinor7},        {10, 0, D2, kMinor7},       {11, 0, G2, kMinor7},        {12, 0, C3, kDominant7},
    {13, 0, F2, kMajor7},       {14, 0, Bb2, kDominant7},   {15, 0, E2, kHalfDiminished}, {15, 2, A2, kDominant7},
    {16, 0, D2, kMinor7},       {16, 2, A2, kDominant7},
};

// A tune note: where it starts (bar, and eighth 0 .. 7 within the bar, swung), how long it
// is held in beats, its pitch and how hard it is struck (0 .. 1).
struct TuneNote {
    int bar;
    int eighth;
    double beats;
    int pitch;
    double velocity;
};

// The vibraphone's tune: tiptoeing phrases with space between them, each answered in the
// next bar.
const std::vector<TuneNote> kTune = {
    {1, 1, 0.5, A4, 0.7},  {1, 2, 0.5, D5, 0.75}, {1, 3, 1.0, F5, 0.9},  {1, 6, 0.5, E5, 0.7},  {1, 7, 0.5, D5, 0.7},
    {2, 0, 0.5, Cs5, 0.8}, {2, 1, 1.5, D5, 0.75},
    {3, 1, 0.5, Bb4, 0.7}, {3, 2, 0.5, D5, 0.75}, {3, 3, 1.0, G5, 0.9},  {3, 6, 0.5, F5, 0.7},  {3, 7, 0.5, D5, 0.7},
    {4, 0, 1.0, E5, 0.85}, {4, 2, 0.5, Bb4, 0.65}, {4, 3, 1.5, C5, 0.75},
    {5, 0, 1.5, A5, 0.9},  {5, 3, 0.5, G5, 0.7},  {5, 4, 0.5, F5, 0.7},  {5, 5, 1.0, E5, 0.75},
    {6, 0, 2.0, D5, 0.8},  {6, 5, 0.5, F5, 0.65}, {6, 6, 1.0, A5, 0.8},
    {7, 0, 1.0, G5, 0.85}, {7, 2, 0.5, E5, 0.7},  {7, 3, 0.5, D5, 0.7},  {7, 4, 1.5, Bb4, 0.75},
    {8, 0, 1.5, Cs5, 0.85}, {8, 3, 0.5, E5, 0.7}, {8, 4, 1.5, G5, 0.8},
    {9, 1, 0.5, A4, 0.7},  {9, 2, 0.5, D5, 0.75}, {9, 3, 1.0, F5, 0.9},  {9, 6, 0.5, E5, 0.7},  {9, 7, 0.5, D5, 0.7},
    {10, 0, 0.5, Cs5, 0.8}, {10, 1, 1.0, D5, 0.75}, {10, 3, 0.5, F5, 0.7}, {10, 4, 1.5, A5, 0.85},
    {11, 0, 1.0, G5, 0.85}, {11, 2, 0.5, F5, 0.7}, {11, 3, 0.5, D5, 0.7}, {11, 4, 1.5, Bb4, 0.75},
    {12, 0, 0.5, C5, 0.7}, {12, 1, 0.5, E5, 0.75}, {12, 2, 1.0, G5, 0.8}, {12, 4, 1.5, Bb5, 0.85},
    {13, 0, 2.0, A5, 0.9}, {13, 5, 0.5, G5, 0.7}, {13, 6, 1.0, F5, 0.75},
    {14, 0, 1.0, D5, 0.8}, {14, 2, 0.5, Ab4, 0.65}, {14, 3, 2.0, F4, 0.75},
    {15, 0, 1.5, Bb4, 0.8}, {15, 4, 0.5, Cs5, 0.75}, {15, 5, 1.0, E5, 0.8},
    {16, 0, 2.0, D5, 0.85}, {16, 4, 0.5, A4, 0.6}, {16, 5, 0.5, Cs5, 0.65}, {16, 6, 0.5, E5, 0.7},
    {16, 7, 0.5, G4, 0.6},
};

// Seconds from the loop's start to a beat, which may be fractional (swung eighths are).
double beatTime(double beat) { return beat * kBeat; }

// The beat at which an eighth of a bar falls, swing included.
double eighthBeat(int bar, int eighth) {
    return (bar - 1) * kBeatsPerBar + eighth / 2 + (eighth % 2 == 1 ? kSwing : 0.0);
}

// The instance of `pitchClassOf` nearest to `near`, kept within [low, high].
int nearest(int pitchClassOf, int near, int low, int high) {
    int best = pitchClassOf;
    for (int candidate = pitchClassOf % 12; candidate <= 127; candidate += 12) {
        if (candidate < low || candidate > high) continue;
        if (best < low || best > high || std::abs(candidate - near) < std::abs(best - near)) best = candidate;
    }
    return best;
}

struct BassNote {
    int beat;  // from the loop's start
    int pitch;
};

// One walk round the changes from `previous`, the pitch played just before it: a quarter
// note a beat, the root on each change, chord tones between, and a semitone's approach
// into the next chord's root on the last beat before it.
std::vector<BassNote> walkRound(int previous) {
    constexpr int low = C2;
    constexpr int high = 52;  // E3: higher, the muted string gets thin
    std::vector<BassNote> line;
    for (std::size_t c = 0; c < kChanges.size(); ++c) {
        const Chord& chord = kChanges[c];
        const Chord& next = kChanges[(c + 1) % kChanges.size()];
        const int start = (chord.bar - 1) * kBeatsPerBar + chord.beat;
        int end = (next.bar - 1) * kBeatsPerBar + next.beat;
        if (end <= start) end += kLoopBeats;  // the last chord leads round to the first
        const int root = nearest(chord.root, previous, low, high);
        std::vector<int> pitches = {root};
        if (end - start == 4) {
            // Up through the chord when there is room above, otherwise down through it.
            if (root + chord.quality.fifth <= high - 1) {
                pitches.push_back(root + chord.quality.third);
                pitches.push_back(root + chord.quality.fifth);
            } else {
                pitches.push_back(root + chord.quality.seventh - 12);
                pitches.push_back(root + chord.quality.fifth - 12);
            }
        }
        // From the side the line comes from, unless that repeats the note before it.
        const int target = nearest(next.root, pitches.back(), low + 1, high - 1);
        int approach = pitches.back() > target ? target + 1 : target - 1;
        if (approach == pitches.back()) approach = 2 * target - approach;
        pitches.push_back(approach);
        for (std::size_t k = 0; k < pitches.size(); ++k)
            line.push_back({start + static_cast<int>(k), pitches[k]});
        previous = approach;
    }
    return line;
}

// The walking line, walked round until it closes on itself: its last approach leads into
// its own first root, as it must when the loop repeats.
std::vector<BassNote> walkingBass() {
    std::vector<BassNote> line = walkRound(D2);
    for (int lap = 0; lap < 4 && line.front().pitch != walkRound(line.back().pitch).front().pitch; ++lap)
        line = walkRound(line.back().pitch);
    return line;
}

// The third and seventh of a chord, voiced in the marimba's middle register.
std::vector<int> shellVoicing(const Chord& chord) {
    const int third = nearest(chord.root + chord.quality.third, 60, 55, 66);
    const int seventh = nearest(chord.root + chord.quality.seventh, third, 55, 70);
    return {third, seventh};
}

// Where the drums fall in one bar, in beats, and how loud.
struct Stroke {
    double beat;
    double level;
};
const std::vector<Stroke> kKickStrokes = {{0.0, 1.0}, {2.0, 0.8}};
const std::vector<Stroke> kTapStrokes = {{1.0, 1.0}, {3.0, 1.0}, {3.0 + kSwing, 0.35}};
// One brush stir starts on every beat and lasts two, so the stirs overlap into a steady hiss
// that swells a little on the strong beats.
const std::vector<Stroke> kSweepStrokes = {{0.0, 1.0}, {1.0, 0.6}, {2.0, 0.85}, {3.0, 0.6}};

// The mix: a part's level, where it sits left to right, and how much of it goes to the room.
struct Placement {
    double gain;
    double pan;   // -1 left .. +1 right
    double room;  // send to the reverb, relative to the part's own level
};
constexpr Placement kBassPlace{1.0, 0.0, 0.05};
constexpr Placement kTunePlace{0.3, 0.25, 0.45};
constexpr Placement kChordPlace{0.22, -0.35, 0.35};
constexpr Placement kKickPlace{0.3, 0.0, 0.0};
constexpr Placement kTapPlace{0.6, -0.15, 0.25};
constexpr Placement kSweepPlace{0.09, 0.2, 0.15};
constexpr double kRoomLevel = 0.7;

// A player is never exactly on the grid: a few milliseconds early or late, a little softer
// or harder.
struct Feel {
    Noise noise{0x5EEDF00Dull};
    double drift() { return noise.between(-0.006, 0.006); }  // seconds
    double accent() { return noise.between(0.9, 1.05); }
};

class LoopMix {
public:
    explicit LoopMix(double seconds) : dry_(silence(2, seconds)), send_(samplesFor(seconds), 0.0f) {}

    void place(const Signal& part, double seconds, const Placement& where, double level) {
        // The loop starts at 0: a part pushed early by the feel comes in at the loop's end.
        const std::size_t loop = send_.size();
        const long long at = static_cast<long long>(std::llround(seconds * kSampleRate)) % static_cast<long long>(loop);
        const std::size_t start = static_cast<std::size_t>(at < 0 ? at + static_cast<long long>(loop) : at);
        mixPanned(dry_, part, start, where.gain * level, where.pan, true);
        mixIntoLoop(send_, part, start, where.gain * level * where.room);
    }

    // The dry parts and the room around them, as one loop.
    Sound finish() {
        Room room(0.55, 0.5);
        Sound wet = silence(2, dry_.seconds());
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t i = 0; i < send_.size(); ++i) {
                const Room::Frame frame = room.process(send_[i]);
                wet.channels[0][i] = static_cast<float>(frame.left);
                wet.channels[1][i] = static_cast<float>(frame.right);
            }
        }
        for (std::size_t c = 0; c < 2; ++c)
            for (std::size_t i = 0; i < send_.size(); ++i)
                dry_.channels[c][i] += static_cast<float>(kRoomLevel * wet.channels[c][i]);
        return dry_;
    }

private:
    Sound dry_;
    Signal send_;  // mono, into the room
};

}  // namespace

Sound backgroundMusic() {
    LoopMix mix(beatTime(kLoopBeats));
    Feel feel;
    Noise strings(0xBA55ull);
    Noise mallets(0x3A11E7ull);
    Noise brushes(0xB2054ull);

    for (const BassNote& note : walkingBass()) {
        // Slightly short of the next beat: a walking line breathes between notes.
        const Signal plucked = pluckedBass(note.pitch, 0.9 * kBeat, strings);
        const double weight = note.beat % 2 == 0 ? 1.0 : 0.85;  // the strong beats a little stronger
        mix.place(plucked, beatTime(note.beat) + feel.drift(), kBassPlace, weight * feel.accent());
    }

    for (const TuneNote& note : kTune) {
        const double onset = beatTime(eighthBeat(note.bar, note.eighth)) + feel.drift();
        const Signal struck = vibraphone(note.pitch, note.beats * kBeat, note.velocity * feel.accent(), onset);
        mix.place(struck, onset, kTunePlace, 1.0);
    }

    // Chords on the Charleston rhythm: the first beat and the swung eighth after the second.
    for (std::size_t c = 0; c < kChanges.size(); ++c) {
        const Chord& chord = kChanges[c];
        const double start = (chord.bar - 1) * kBeatsPerBar + chord.beat;
        const bool wholeBar = chord.beat == 0 && (c + 1 == kChanges.size() || kChanges[c + 1].bar != chord.bar);
        const std::vector<double> hits = wholeBar ? std::vector<double>{0.0, 1.0 + kSwing} : std::vector<double>{0.0};
        for (double hit : hits) {
            for (int pitch : shellVoicing(chord)) {
                const Signal struck = marimba(pitch, 0.6 * feel.accent(), mallets);
                mix.place(struck, beatTime(start + hit) + feel.drift(), kChordPlace, hit == 0.0 ? 1.0 : 0.8);
            }
        }
    }

    const Signal kick = softKick();
    for (int bar = 0; bar < kBars; ++bar) {
        const double barStart = bar * kBeatsPerBar;
        for (const Stroke& stroke : kKickStrokes)
            mix.place(kick, beatTime(barStart + stroke.beat) + feel.drift(), kKickPlace, stroke.level);
        for (const Stroke& stroke : kTapStrokes)
            mix.place(brushTap(brushes), beatTime(barStart + stroke.beat) + feel.drift(), kTapPlace,
                      stroke.level * feel.accent());
        for (const Stroke& stroke : kSweepStrokes)
            mix.place(brushSweep(2.0 * kBeat, brushes), beatTime(barStart + stroke.beat), kSweepPlace, stroke.level);
    }

    Sound music = mix.finish();
    removeOffset(music);
    return music;
}

}  // namespace soundgen
