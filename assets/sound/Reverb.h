// Space around a dry sound: a small room and a single echo. Both return only the added
// (wet) part; the recipe mixes it with the dry sound at the level it wants.
#pragma once

#include <cstddef>
#include <vector>

#include "Filters.h"

namespace soundgen {

// A fixed delay line that feeds back into itself.
class DelayLine {
public:
    explicit DelayLine(std::size_t length) : buffer_(length > 0 ? length : 1, 0.0f) {}

    // The sample written `length` samples ago.
    double front() const { return buffer_[position_]; }
    void push(double x) {
        buffer_[position_] = static_cast<float>(x);
        if (++position_ == buffer_.size()) position_ = 0;
    }

private:
    std::vector<float> buffer_;
    std::size_t position_ = 0;
};

// A small room after Schroeder: parallel combs whose feedback loses highs (walls absorb
// them), then allpasses that thicken the echoes into a wash. The right channel's delays are
// a little longer than the left's, which makes the room wide.
class Room {
public:
    // size: 0 (a cupboard) to 1 (a hall), sets how long the tail rings.
    // damping: 0 (bright tail) to 1 (dull tail).
    Room(double size, double damping);

    struct Frame {
        double left;
        double right;
    };
    Frame process(double input);

private:
    struct Comb {
        DelayLine line;
        double absorbed = 0.0;  // the one-pole memory of the loss in the walls
    };
    struct Side {
        std::vector<Comb> combs;
        std::vector<DelayLine> allpasses;
    };
    double processSide(Side& side, double input);

    double feedback_;
    double damping_;
    Side left_;
    Side right_;
};

// One echo that repeats and fades, each repeat a little duller than the last.
class Echo {
public:
    // delay in seconds; feedback: the level of each repeat relative to the one before, < 1;
    // brightness: the cut-off in Hz of the loss on each repeat.
    Echo(double delay, double feedback, double brightness);

    // The echoes of everything fed in so far, at this sample.
    double process(double input);

private:
    DelayLine line_;
    OnePole tone_;
    double feedback_;
    double brightness_;
};

}  // namespace soundgen
