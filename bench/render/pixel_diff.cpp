// Compares two screenshots pixel by pixel: prints how many pixels differ and by how much, and
// optionally writes an image of where (differing pixels bright, the rest a dim copy of A).
//
//   pixel_diff A.png B.png [DIFF.png]    exit 0 when identical, 1 when they differ, 2 on error
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // Asks stb_image for 3 channels whatever the file holds, so alpha is ignored and a pixel is
    // always 3 bytes. The pixels are copied into the vector, and stb's buffer is freed at once.
    bool load(const char* path) {
        int channels = 0;
        unsigned char* data = stbi_load(path, &width, &height, &channels, 3);
        if (!data) return false;
        rgb.assign(data, data + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
        stbi_image_free(data);
        return true;
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: pixel_diff A.png B.png [DIFF.png]\n");
        return 2;
    }
    Image a, b;
    // The pairs hold pointers, so load fills a and b themselves and not copies.
    for (auto [image, path] : {std::pair{&a, argv[1]}, std::pair{&b, argv[2]}})
        if (!image->load(path)) {
            std::fprintf(stderr, "pixel_diff: cannot read %s: %s\n", path, stbi_failure_reason());
            return 2;
        }
    // The loop below uses offsets from A to index B, so it relies on equal sizes. A mismatch
    // counts as a difference, and no image is written.
    if (a.width != b.width || a.height != b.height) {
        std::printf("sizes differ: %dx%d against %dx%d\n", a.width, a.height, b.width, b.height);
        return 1;
    }
    std::vector<unsigned char> diff(a.rgb.size());
    long differing = 0, over8 = 0;
    int largest = 0;
    for (std::size_t i = 0; i < a.rgb.size(); i += 3) {
        int delta = 0;
        // A pixel's difference is its largest channel difference, not the sum: (10, 20, 30)
        // against (12, 20, 25) gives 5.
        for (std::size_t c = 0; c < 3; ++c) delta = std::max(delta, std::abs(int(a.rgb[i + c]) - int(b.rgb[i + c])));
        largest = std::max(largest, delta);
        differing += delta > 0;
        over8 += delta > 8;
        // Differing pixels get full red, with green and blue rising by 8 per step: a delta of 3
        // gives (255, 24, 24), and 32 or more gives white. Equal pixels keep a quarter of A's
        // brightness, so 200 becomes 50.
        for (std::size_t c = 0; c < 3; ++c)
            diff[i + c] = delta > 0 ? static_cast<unsigned char>(c == 0 ? 255 : std::min(255, delta * 8))
                                    : static_cast<unsigned char>(a.rgb[i + c] / 4);
    }
    const double total = static_cast<double>(a.width) * a.height;
    std::printf("%ld of %.0f pixels differ (%.3f %%), %ld by more than 8, largest difference %d\n", differing, total,
                100.0 * static_cast<double>(differing) / total, over8, largest);
    // Written even when the images are identical. A failed write returns 2, whatever the
    // comparison found.
    if (argc == 4 && !stbi_write_png(argv[3], a.width, a.height, 3, diff.data(), a.width * 3)) {
        std::fprintf(stderr, "pixel_diff: cannot write %s\n", argv[3]);
        return 2;
    }
    return differing ? 1 : 0;
}
