#include "Reverb.h"

namespace soundgen {
namespace {

// Delays in samples at 44.1 kHz, mutually prime-ish so their echoes do not pile up on the
// same instants (the values of the well-known public-domain Freeverb tuning).
constexpr std::size_t kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491};
constexpr std::size_t kAllpassLengths[] = {556, 441, 341};
constexpr std::size_t kStereoSpread = 23;  // samples the right side's delays are longer by
constexpr double kAllpassFeedback = 0.5;
// The combs add up: the input is scaled so that the tail comes out near the input's level.
constexpr double kInputGain = 0.05;

}  // namespace

Room::Room(double size, double damping) : feedback_(0.7 + 0.28 * size), damping_(0.4 * damping) {
    for (Side* side : {&left_, &right_}) {
        const std::size_t spread = side == &right_ ? kStereoSpread : 0;
        for (std::size_t length : kCombLengths) side->combs.push_back({DelayLine(length + spread)});
        for (std::size_t length : kAllpassLengths) side->allpasses.emplace_back(length + spread);
    }
}

Room::Frame Room::process(double input) {
    return {processSide(left_, input * kInputGain), processSide(right_, input * kInputGain)};
}

double Room::processSide(Side& side, double input) {
    double sum = 0.0;
    for (Comb& comb : side.combs) {
        const double delayed = comb.line.front();
        comb.absorbed = delayed * (1.0 - damping_) + comb.absorbed * damping_;
        comb.line.push(input + comb.absorbed * feedback_);
        sum += delayed;
    }
    for (DelayLine& allpass : side.allpasses) {
        const double delayed = allpass.front();
        allpass.push(sum + delayed * kAllpassFeedback);
        sum = delayed - sum;
    }
    return sum;
}

Echo::Echo(double delay, double feedback, double brightness)
    : line_(samplesFor(delay)), feedback_(feedback), brightness_(brightness) {}

double Echo::process(double input) {
    const double echoed = line_.front();
    line_.push(input + tone_.lowpass(echoed, brightness_) * feedback_);
    return echoed;
}

}  // namespace soundgen
