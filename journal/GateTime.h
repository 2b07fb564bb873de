#pragma once

// The light gate at the height marker: when the falling cargo first reached it.
struct CGateTime {
    enum class State {
        None,        // not measured: the row has no height or does not count
        Reached,     // `time` holds the model time
        NotReached,  // the run stopped before the fall reached the marker
    };

    State state = State::None;
    // Model time of the first step at or below the marker, s, as the time field shows it; when
    // Reached.
    double time = 0.0;

    friend bool operator==(const CGateTime&, const CGateTime&) = default;
};
