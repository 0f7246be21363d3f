#pragma once
// How far ahead of the sound device the mixer keeps it fed. The main thread mixes once a frame,
// so the queue must outlast the longest frame: it starts short (low latency for clicks) and
// grows by half each time the device runs dry, coming back down a step for every quiet 20 s.
// Around a scene switch, whose build and first drawn frames stall the loop, it is four times
// as long for a while.
namespace vd {

class QueueTarget {
public:
    static constexpr int kShortest = 2048;   // stereo frames (~46 ms)
    static constexpr int kLongest = 8192;    // (~186 ms)
    static constexpr int kStepDown = 256;
    static constexpr double kQuietSeconds = 20.0;
    static constexpr int kSwitchFactor = 4;
    static constexpr int kSwitchFrames = 30; // frames after a switch (and at the start) kept long

    // How many frames to mix now: `owed` by the real time gone, `queued` still waiting in the
    // device, `switching` when a scene switch ends this frame, `now` in s.
    int framesToMix(double owed, int queued, bool switching, double now);
    // The device played all it had: the queue grows.
    void ranDry(double now);
    int target() const { return target_; } // stereo frames, without a switch's

private:
    int target_ = kShortest;
    double quietSince_ = 0.0; // s
    int switchFrames_ = kSwitchFrames;
};

} // namespace vd
