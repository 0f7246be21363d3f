#pragma once
// 16-bit stereo PCM WAV files: the offline mix written as it is made (--audio-out), and read back
// by the tests that measure it.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace vd {

class WavWriter {
public:
    // Opens (truncates) `path`; error() says why when it could not.
    WavWriter(const std::string& path, int sampleRate);
    ~WavWriter(); // finishes the header
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Interleaved stereo in -1..1.
    void write(const float* stereo, int frames);

private:
    void finishHeader();
    std::ofstream file_;
    std::string error_;
    int rate_;
    std::uint32_t frames_ = 0;
};

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples; // interleaved, -1..1
};

// False (and `error`) for a file that is not 16-bit PCM WAV.
bool readWav(const std::string& path, WavData& out, std::string& error);

} // namespace vd
