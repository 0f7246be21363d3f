/*
 * Writes stereo sound to a 16-bit WAV file block by block and reads such files back as floats. The
 * writer puts down a full header with a zero length on opening, appends samples behind it, and
 * writes the header over again on destruction, when the frame count is known. The reader loads the
 * whole file into memory and walks its chunks until it meets sound data after a format it accepts.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vd {
namespace {

void put16(std::ofstream& f, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    f.write(b, 2);
}
// Low byte first, as WAV stores numbers, whatever the byte order of the machine.
void put32(std::ofstream& f, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
// The top byte is made unsigned before the shift, since 128 or more shifted by 24 does not fit a
// signed int.
std::uint32_t get32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24; }
std::uint16_t get16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;

} // namespace

WavWriter::WavWriter(const std::string& path, int sampleRate) : file_(path, std::ios::binary | std::ios::trunc), rate_(sampleRate) {
    if (!file_) {
        error_ = "cannot write " + path + ": " + std::strerror(errno);
        return;
    }
    finishHeader();
}

WavWriter::~WavWriter() {
    if (!ok()) return;
    finishHeader();
}

void WavWriter::finishHeader() {
    const std::uint32_t data = frames_ * kChannels * kBytesPerSample;
    const auto end = file_.tellp();
    file_.seekp(0);
    file_.write("RIFF", 4);
    // Counts the bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // chunk's head, then the samples.
    put32(file_, 36 + data);
    file_.write("WAVEfmt ", 8);
    put32(file_, 16);
    put16(file_, 1); // PCM
    put16(file_, kChannels);
    put32(file_, static_cast<std::uint32_t>(rate_));
    put32(file_, static_cast<std::uint32_t>(rate_ * kChannels * kBytesPerSample));
    put16(file_, kChannels * kBytesPerSample);
    put16(file_, 8 * kBytesPerSample);
    file_.write("data", 4);
    put32(file_, data);
    // On the constructor's call the position is already behind the header, where the first samples
    // go. Later the header was rewritten at the front, so the position returns to the end of the
    // sound.
    if (frames_ > 0) file_.seekp(end);
    file_.flush();
}

void WavWriter::write(const float* stereo, int frames) {
    if (!ok() || frames <= 0) return;
    std::vector<char> bytes(static_cast<std::size_t>(frames) * kChannels * kBytesPerSample);
    for (std::size_t i = 0; i < static_cast<std::size_t>(frames) * kChannels; ++i) {
        // Clamped before the cast because 1.5 would scale to about 49150, beyond 16 bits. For
        // example, 0.5 scales to 16383.5, rounds to 16384 and is stored as bytes 00 40.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(stereo[i], -1.0f, 1.0f) * 32767.0f));
        bytes[2 * i] = static_cast<char>(v & 0xFF);
        bytes[2 * i + 1] = static_cast<char>((v >> 8) & 0xFF);
    }
    file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    frames_ += static_cast<std::uint32_t>(frames);
}

bool readWav(const std::string& path, WavData& out, std::string& error) {
    std::ifstream f(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // 44 bytes are the two heads and the format chunk of a file with no samples. A file that
    // cannot be opened reads as empty and fails here too.
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        error = path + " is not a WAV file";
        return false;
    }
    std::size_t at = 12;
    bool haveFormat = false;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = get32(&b[at + 4]);
        const unsigned char* body = &b[at + 8];
        // A chunk that claims more bytes than the file has left ends the walk before its body is
        // read.
        if (at + 8 + size > b.size()) break;
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && size >= 16) {
            if (get16(body) != 1 || get16(body + 14) != 16) {
                error = path + " is not 16-bit PCM";
                return false;
            }
            out.channels = get16(body + 2);
            out.sampleRate = static_cast<int>(get32(body + 4));
            haveFormat = true;
        } else if (std::memcmp(&b[at], "data", 4) == 0 && haveFormat) {
            // An odd last byte is dropped, as it is half a sample.
            out.samples.resize(size / 2);
            for (std::size_t i = 0; i < out.samples.size(); ++i)
                out.samples[i] = static_cast<float>(static_cast<std::int16_t>(get16(body + 2 * i))) / 32767.0f;
            return true;
        }
        // Chunks start on even offsets, so an odd size is followed by a padding byte: size 5 moves
        // on by 14.
        at += 8 + size + (size & 1);
    }
    error = path + " has no sound data";
    return false;
}

} // namespace vd
