// Draws the game's icon as the main menu's promotion tile shows the wheel: the menu's spoked wheel
// in orange on a white card with rounded corners and a soft shadow, over a transparent square.
//   vardune_icon SIZE OUT.png
// `cmake --build build --target icons` redraws packaging/icons/vardune-{64,128,256}.png.
#include "scenes/menu/MenuIcons.h"
#include "scenes/menu/MenuStyle.h"
#include "platform/ui/SignedDistance.h"

#include <cstdio>
#include <cstdlib>
#include <stb_image_write.h>
#include <string>
#include <vector>

namespace {

using glm::vec2;
using glm::vec4;

// Straight-alpha "over" of `top` (its alpha already scaled by coverage) onto `bottom`.
vec4 over(vec4 top, vec4 bottom) {
    const float alpha = top.a + bottom.a * (1.0f - top.a);
    if (alpha <= 0.0f) return vec4(0.0f);
    const glm::vec3 rgb = (glm::vec3(top) * top.a + glm::vec3(bottom) * bottom.a * (1.0f - top.a)) / alpha;
    return {rgb, alpha};
}

// How much of a pixel `pixel` wide a shape at signed distance `d` covers.
float coverage(float d, float pixel) { return glm::clamp(0.5f - d / pixel, 0.0f, 1.0f); }

vec4 layer(vd::Color color, float d, float pixel) { return {glm::vec3(color), color.a * coverage(d, pixel)}; }

// The icon at point p of -1..1 (y up), for pixels `pixel` wide in those units.
vec4 iconAt(vec2 p, float pixel) {
    using namespace vd::menustyle;
    constexpr float kCard = 0.9f;    // half-size of the card, leaving a margin for its shadow
    constexpr float kCorner = 0.22f; // the mode card's corner radius against its width, about
    constexpr float kWheel = 0.78f;  // half-size of the wheel's picture
    vec4 colour(0.0f);
    colour = over(layer(kPaperShadow, vd::sdf::box(p - vec2(0.0f, -0.04f), vec2(kCard), kCorner) - 0.02f, pixel * 4.0f), colour);
    colour = over(layer(kPaper, vd::sdf::box(p, vec2(kCard), kCorner), pixel), colour);
    colour = over(layer(kOrange, vd::MenuIcons::wheelShape(p / kWheel) * kWheel, pixel), colour);
    return colour;
}

} // namespace

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: vardune_icon SIZE OUT.png (SIZE from 16 to 1024)\n");
        return 2;
    }
    const float pixel = 2.0f / static_cast<float>(size);
    std::vector<unsigned char> rgba(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const vec2 p((static_cast<float>(x) + 0.5f) * pixel - 1.0f, 1.0f - (static_cast<float>(y) + 0.5f) * pixel);
            const vec4 c = iconAt(p, pixel);
            unsigned char* out = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(glm::clamp(c[i], 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    if (!stbi_write_png(argv[2], size, size, 4, rgba.data(), size * 4)) {
        std::fprintf(stderr, "error: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
