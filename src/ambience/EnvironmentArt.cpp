/*
 * Builds scenery meshes from simple solids, with colours stored per vertex. The public functions
 * switch on the world and call one of the private builders, shape the piece in place, or hand over
 * to SceneryArt, which serves the Valley props. `variant` steers sizes, colours and optional parts
 * through `hash` and remainders. Pieces are modelled with y up and the ground at y = 0, and many
 * start a little below it so that no gap shows underneath. The ground slab is made separately,
 * from a grid whose colours depend on where the slab lies in the world.
 */
#include "ambience/EnvironmentArt.h"

#include "ambience/ArtShapes.h"
#include "ambience/SceneryArt.h"
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace vd::EnvironmentArt {
namespace {

using SceneryArt::hash;
using SceneryArt::lumpyBall;

// The list must not be empty, since its size is the divisor. The variant is made unsigned before
// the remainder, so even a negative one gives a valid index; variant 7 with three colours takes
// index 1.
Color pick(std::initializer_list<Color> colours, int variant) {
    return *(colours.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(variant) % colours.size()));
}

// A saguaro: a ribbed column with one or two arms that bend upwards.
MeshPtr cactus(int variant, bool distant) {
    MeshBuilder b;
    const int segments = distant ? 4 : 7;
    const float tall = 3.6f + 1.4f * hash(variant, 4);
    b.setColor(rgb(0x4C8A3E)).cylinder({0, 0, 0}, {0, tall, 0}, 0.32f, segments, false, false);
    b.setColor(rgb(0x5A9A48)).sphere({0, tall, 0}, 0.32f, distant ? 2 : 3, segments, false);
    // A near cactus has one arm for an even variant and two for an odd one; the distant form keeps
    // just the first, on the +x side.
    const int arms = distant ? 1 : 1 + (variant % 2);
    for (int i = 0; i < arms; ++i) {
        const float side = i == 0 ? 1.0f : -1.0f;
        const float at = tall * (0.4f + 0.2f * hash(variant, i, 7));
        const float up = 0.9f + 0.8f * hash(variant, i, 8);
        b.setColor(rgb(0x4C8A3E));
        b.cylinder({0, at, 0}, {side * 0.85f, at, 0}, 0.2f, segments, false, false);
        // The upright part starts 0.18 m below the axis of the horizontal part, nearly its 0.2 m
        // radius, so the two overlap at the elbow and leave no notch.
        b.cylinder({side * 0.85f, at - 0.18f, 0}, {side * 0.85f, at + up, 0}, 0.2f, segments, false, false);
        b.setColor(rgb(0x5A9A48)).sphere({side * 0.85f, at + up, 0}, 0.2f, 2, segments, false);
    }
    return b.build("cactus");
}

// Tiers of dark needles, each with a cap of snow on its upper half.
MeshPtr snowyPine(int variant, bool distant) {
    MeshBuilder b;
    const float tall = 1.0f + 0.18f * hash(variant, 1);
    const int segments = distant ? 5 : 7;
    b.setColor(rgb(0x5A3E26)).cylinder({0, 0, 0}, {0, 1.5f * tall, 0}, 0.22f, distant ? 4 : 6, !distant, false);
    const int tiers = distant ? 1 : 3;
    for (int tier = 0; tier < tiers; ++tier) {
        // Near tiers start 1.35 apart but are 2.3 high, so they overlap. The third starts at 3.8
        // and ends at 6.1 times `tall`; the single distant cone runs from 1.1 to the same 6.1, so
        // both forms of a variant have the same height.
        const float base = (1.1f + 1.35f * static_cast<float>(tier)) * tall;
        const float height = distant ? 5.0f * tall : 2.3f * tall;
        const float radius = distant ? 1.9f : (1.9f - 0.5f * static_cast<float>(tier)) * (0.9f + 0.2f * hash(variant, tier));
        b.setColor(rgb(0x24503A)).taperedCylinder({0, base, 0}, {0, base + height, 0}, radius, 0.0f, segments, true, false);
        // The snow: a cone just proud of the needles over the tier's upper 55 %.
        const float from = base + height * 0.45f;
        // At 45 % of its height a cone has 55 % of its radius left, hence the 0.55. The factor
        // 1.12 and the extra 0.05 m at the tip hold the snow outside the needles, where equal
        // surfaces would flicker.
        b.setColor(rgb(0xF4F8FC)).taperedCylinder({0, from, 0}, {0, base + height + 0.05f, 0}, radius * 0.55f * 1.12f, 0.0f, segments, false, false);
    }
    return b.build("snowy pine");
}

// A round sweet on a striped stick.
MeshPtr lollipopTree(int variant, bool distant) {
    MeshBuilder b;
    const float tall = 2.6f + 0.8f * hash(variant, 2);
    const float radius = 1.3f + 0.5f * hash(variant, 3);
    if (distant) {
        b.setColor(rgb(0xFFF4E8)).cylinder({0, 0, 0}, {0, tall, 0}, 0.16f, 4, false, false);
    } else {
        constexpr int kBands = 3;
        // Each band starts at the height where the one below ends, so three short cylinders make
        // one stick: cream, pink, cream.
        for (int i = 0; i < kBands; ++i) {
            const float y0 = tall * static_cast<float>(i) / kBands, y1 = tall * static_cast<float>(i + 1) / kBands;
            b.setColor(i % 2 ? rgb(0xFF5A7A) : rgb(0xFFF4E8)).cylinder({0, y0, 0}, {0, y1, 0}, 0.16f, 5, false, false);
        }
    }
    const Color sweet = pick({rgb(0xFF6FB5), rgb(0xFFD23F), rgb(0x3FD0FF), rgb(0xB46CFF), rgb(0xFF8A3D), rgb(0x6BE36B)}, variant);
    // The centre lies 0.85 radii above the stick's end, so the end is buried 0.15 radii deep in
    // the sweet.
    b.setColor(sweet).sphere({0, tall + radius * 0.85f, 0}, radius, distant ? 3 : 4, distant ? 6 : 8, !distant);
    if (!distant) // a white swirl band round its middle
        b.setColor(rgb(0xFFFFFF)).cylinder({0, tall + radius * 0.8f, 0}, {0, tall + radius * 0.9f, 0}, radius * 1.01f, 8, false, true);
    return b.build("lollipop tree");
}

// Each lump is a colour with a centre in xyz and a radius in w; its height is 0.8 of its width.
// Seeds advance by five per variant, so variant 2 uses 10 and 11 for two lumps and variant 3
// starts at 15. More than five lumps would begin to share seeds with the next variant.
MeshPtr ball(const char* name, std::initializer_list<std::pair<Color, glm::vec4>> lumps, float roughness, int variant) {
    MeshBuilder b;
    int i = 0;
    for (const auto& [colour, lump] : lumps) {
        b.setColor(colour);
        lumpyBall(b, glm::vec3(lump), glm::vec3(lump.w, lump.w * 0.8f, lump.w), roughness, variant * 5 + i++);
    }
    return b.build(name);
}

// A gable roof over a box of `width` x `length` whose walls end at `eaves`.
void gableRoof(MeshBuilder& b, float width, float length, float eaves, float rise, float overhang) {
    // The half sizes include the overhang, and the gable triangles take it off again to stand on
    // the wall planes. For the barn `hx` is 4.4 and the gable's corner is at 4.0, where the roof
    // is already about 0.24 m above the eaves.
    const float hx = width * 0.5f + overhang, hz = length * 0.5f + overhang;
    const glm::vec3 ridgeBack{0, eaves + rise, -hz}, ridgeFront{0, eaves + rise, hz};
    b.quad({-hx, eaves, -hz}, ridgeBack, ridgeFront, {-hx, eaves, hz});
    b.quad({hx, eaves, hz}, ridgeFront, ridgeBack, {hx, eaves, -hz});
    // The gable ends under the roof.
    b.triangle({-hx + overhang, eaves, hz - overhang}, {0, eaves + rise, hz - overhang}, {hx - overhang, eaves, hz - overhang});
    b.triangle({hx - overhang, eaves, -hz + overhang}, {0, eaves + rise, -hz + overhang}, {-hx + overhang, eaves, -hz + overhang});
}

MeshPtr barn(int variant) {
    MeshBuilder b;
    // The box is placed by its centre: 2.5 up and 5 high puts its foot on the ground and its top
    // at 5, the eaves height passed to gableRoof below.
    b.setColor(rgb(0xB23A2E)).box({0, 2.5f, 0}, {8.0f, 5.0f, 11.0f});
    // The front wall is at z = 5.5. The white panel reaches 5.55 and the red one over it 5.59, so
    // each stands clear of the surface behind and a white frame remains visible.
    b.setColor(rgb(0xF2EDE4)).box({0, 1.8f, 5.52f}, {3.6f, 3.6f, 0.06f});
    b.setColor(rgb(0x8A2A22)).box({0, 1.8f, 5.56f}, {3.0f, 3.0f, 0.06f});
    b.setColor(rgb(0x5A4A44));
    gableRoof(b, 8.0f, 11.0f, 5.0f, 2.6f, 0.4f);
    if (variant % 2 == 0) { // a silo beside it
        // With its axis at x = 6.5 and a radius of 1.8, the silo begins at 4.7, just beyond the
        // roof edge at 4.4.
        b.setColor(rgb(0xB8BEC4)).cylinder({6.5f, 0, -2}, {6.5f, 9.0f, -2}, 1.8f, 10, false, true);
        b.setColor(rgb(0x8A9096)).sphere({6.5f, 9.0f, -2}, 1.8f, 4, 10, true);
    }
    return b.build("barn");
}

MeshPtr adobe(int variant) {
    MeshBuilder b;
    b.setColor(rgb(0xD9A070)).box({0, 1.7f, 0}, {6.0f, 3.4f, 6.5f});
    // The walls end at 3.4, where this slightly wider slab begins; it makes the flat roof with a
    // rim of 0.15 m all round.
    b.setColor(rgb(0xC98E60)).box({0, 3.55f, 0}, {6.3f, 0.3f, 6.8f});
    b.setColor(rgb(0x5A3A28)).box({0, 1.1f, 3.27f}, {1.2f, 2.2f, 0.06f});
    for (float x : {-1.9f, 1.9f}) b.setColor(rgb(0x3A2A20)).box({x, 2.0f, 3.27f}, {0.8f, 0.8f, 0.06f});
    b.setColor(rgb(0x7A5234)); // roof beams poking out
    for (float x : {-2.2f, -0.7f, 0.7f, 2.2f}) b.box({x, 3.1f, 3.5f}, {0.18f, 0.18f, 0.8f});
    if (variant % 2 == 0) { // a water tower
        b.setColor(rgb(0x6A4A30));
        // The four legs lean inwards: the feet are 1 m from the tower's axis along x and z, the
        // tops 0.7 m. That puts the tops about 0.99 m out, under the tank's radius of 1.5.
        for (float x : {-1.0f, 1.0f})
            for (float z : {-1.0f, 1.0f}) b.cylinder({7.0f + x, 0, z}, {7.0f + x * 0.7f, 6.0f, z * 0.7f}, 0.14f, 5, false, false);
        b.setColor(rgb(0x8A6240)).cylinder({7.0f, 6.0f, 0}, {7.0f, 8.6f, 0}, 1.5f, 10, true, false);
        b.setColor(rgb(0x5A4030)).taperedCylinder({7.0f, 8.6f, 0}, {7.0f, 9.5f, 0}, 1.6f, 0.1f, 10, false, false);
    }
    return b.build("adobe house");
}

MeshPtr cabin(int variant) {
    MeshBuilder b;
    // Log walls: alternating brown bands.
    for (int i = 0; i < 6; ++i)
        b.setColor(i % 2 ? rgb(0x7A5034) : rgb(0x6A4429)).box({0, 0.3f + 0.55f * static_cast<float>(i), 0}, {6.0f, 0.55f, 7.0f});
    b.setColor(rgb(0x3A2618)).box({0, 1.1f, 3.52f}, {1.1f, 2.2f, 0.06f});
    b.setColor(rgb(0xFFD98A)).box({1.9f, 1.9f, 3.52f}, {0.9f, 0.8f, 0.06f}); // a lit window
    b.setColor(rgb(0xF4F8FC));
    // The sixth log course is centred at 3.05 and ends at 3.325, so eaves at 3.3 meet the walls
    // without a gap. Changing the course height or count means changing this value too.
    gableRoof(b, 6.0f, 7.0f, 3.3f, 2.2f, 0.6f);
    // The chimney starts at 3.6, below the roof surface along its whole width, so the slope never
    // exposes its foot; its top at 5.6 just clears the ridge at 5.5.
    b.setColor(rgb(0x8A8A90)).box({-1.6f, 4.6f, -1.5f}, {0.7f, 2.0f, 0.7f}); // the chimney
    if (variant % 2) b.setColor(rgb(0x6A4429)).box({0, 0.5f, -5.0f}, {2.4f, 1.0f, 1.2f}); // a wood pile
    return b.build("log cabin");
}

MeshPtr mushroomHouse(int variant) {
    MeshBuilder b;
    const Color cap = pick({rgb(0xE8403A), rgb(0x3FA0FF), rgb(0xFF9A2E), rgb(0xB46CFF)}, variant);
    // The stem runs up to 3.6 while the cap is centred at 3.4, so its end is hidden inside the
    // cap.
    b.setColor(rgb(0xF5E6C8)).taperedCylinder({0, 0, 0}, {0, 3.6f, 0}, 2.4f, 2.0f, 12, false, true);
    b.setColor(rgb(0x8A5A34)).box({0, 1.1f, 2.25f}, {1.2f, 2.2f, 0.3f});
    b.setColor(rgb(0x7AD0FF)).box({1.3f, 2.3f, 1.85f}, {0.7f, 0.7f, 0.3f});
    // The cap: a flattened dome with white spots.
    b.setTransform(glm::scale(glm::translate(glm::mat4(1.0f), {0, 3.4f, 0}), {1.0f, 0.62f, 1.0f}));
    // The transform set above stays in force for the cap and its spots, which is why the stem,
    // door and window come first. It flattens the radius of 4 to 2.48 m in height, putting the top
    // of the cap at 5.88.
    b.setColor(cap).sphere({0, 0, 0}, 4.0f, 5, 12, true);
    b.setColor(rgb(0xFFFFFF));
    for (int i = 0; i < 6; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 6.0f + hash(variant, i);
        const float up = 0.35f + 0.4f * hash(variant, i, 2);
        // `up` is the vertical part of a unit direction and the root gives its horizontal part, so
        // each spot is centred on the cap's sphere before flattening. With a hash of 0.5, `up` is
        // 0.55 and the horizontal part about 0.84. `up` must stay within 1 or the root has no real
        // value.
        b.sphere(glm::vec3(std::cos(a) * std::sqrt(1 - up * up), up, std::sin(a) * std::sqrt(1 - up * up)) * 4.0f, 0.75f, 3, 6, true);
    }
    return b.build("mushroom house");
}

} // namespace

MeshPtr tree(World world, int variant) {
    switch (world) {
    case World::Canyon: return cactus(variant, false);
    case World::Frost: return snowyPine(variant, false);
    case World::Toy: return lollipopTree(variant, false);
    case World::Valley: break;
    }
    // Valley leaves the switch and lands here. Odd variants are round trees and even ones pines;
    // distantTree passes on the same parity, so a change here must be made there as well.
    return variant % 2 ? SceneryArt::roundTree(variant) : SceneryArt::pineTree(variant);
}

MeshPtr distantTree(World world, int variant) {
    switch (world) {
    case World::Canyon: return cactus(variant, true);
    case World::Frost: return snowyPine(variant, true);
    case World::Toy: return lollipopTree(variant, true);
    case World::Valley: break;
    }
    return SceneryArt::distantTree(variant % 2 == 0, variant);
}

MeshPtr rock(World world, int variant) {
    // One factor scales both positions and radii, so a larger rock keeps its proportions and stays
    // sunk in the ground. At `s` = 1 the sandstone's centre is 0.35 up and its half height 0.48,
    // which puts its underside about 0.13 m below ground.
    const float s = 0.8f + 0.4f * hash(variant, 2);
    switch (world) {
    case World::Canyon:
        return ball("sandstone", {{glm::mix(rgb(0xA8553A), rgb(0xC06A48), hash(variant, 9)), {0, 0.35f * s, 0, 0.6f * s}}}, 0.7f, variant);
    case World::Frost:
        // At `s` = 1 and before roughness, the grey lump tops out at 0.78 and the white one at
        // 0.88. The white one is also narrower, so it shows as a cap with rock left bare around
        // it.
        return ball("snowy rock", {{rgb(0x7C818A), {0, 0.3f * s, 0, 0.6f * s}}, {rgb(0xF4F8FC), {0, 0.52f * s, 0, 0.45f * s}}}, 0.45f, variant);
    case World::Toy:
        return ball("candy rock", {{pick({rgb(0xB49CFF), rgb(0xFF9ACB), rgb(0x7FE0D0)}, variant), {0, 0.35f * s, 0, 0.6f * s}}}, 0.25f, variant);
    case World::Valley: break;
    }
    return SceneryArt::rock(variant);
}

MeshPtr bush(World world, int variant) {
    switch (world) {
    case World::Canyon:
        return ball("dry shrub", {{rgb(0x8A8A4A), {-0.2f, 0.3f, 0, 0.45f}}, {rgb(0x9A8A58), {0.25f, 0.28f, 0.1f, 0.38f}}}, 0.8f, variant);
    case World::Frost:
        return ball("snowy shrub", {{rgb(0x2E5A3E), {0, 0.35f, 0, 0.55f}}, {rgb(0xF0F4FA), {0.1f, 0.55f, 0, 0.5f}}}, 0.5f, variant);
    case World::Toy: {
        MeshBuilder b;
        b.setColor(pick({rgb(0x3CCB5A), rgb(0x2FB8A0)}, variant)).sphere({0, 0.55f, 0}, 0.65f, 4, 8, true);
        for (int i = 0; i < 5; ++i) { // flowers
            const float a = glm::two_pi<float>() * static_cast<float>(i) / 5.0f + hash(variant, i);
            // Adding `i` steps through the three colours round the ring, and the variant shifts
            // where it starts: variant 0 gives red, yellow, white, red, yellow.
            b.setColor(pick({rgb(0xFF4A6A), rgb(0xFFE14A), rgb(0xFFFFFF)}, variant + i));
            b.sphere({std::cos(a) * 0.5f, 0.75f + 0.2f * hash(variant, i, 1), std::sin(a) * 0.5f}, 0.12f, 2, 5, false);
        }
        return b.build("flower bush");
    }
    case World::Valley: break;
    }
    return SceneryArt::bush(variant);
}

MeshPtr trinket(World world, int variant) {
    MeshBuilder b;
    switch (world) {
    case World::Valley: // a round hay bale lying on its side
        // The axis lies along x at a height equal to the radius, so the bale rests on the ground.
        b.setColor(rgb(0xD8B45A)).cylinder({-0.6f, 0.65f, 0}, {0.6f, 0.65f, 0}, 0.65f, 10, true, true);
        b.setColor(rgb(0xC8A048)).cylinder({-0.62f, 0.65f, 0}, {-0.58f, 0.65f, 0}, 0.5f, 10, true, false);
        return b.build("hay bale");
    case World::Canyon: // a cairn of flat stones
        for (int i = 0; i < 4; ++i) {
            const float r = 0.55f - 0.1f * static_cast<float>(i);
            b.setColor(i % 2 ? rgb(0xB8694A) : rgb(0x9E4E36));
            // Centres rise by 0.26 m while each stone is about 0.32 m thick, so neighbours overlap
            // slightly and the pile has no gaps. Radii shrink from 0.55 to 0.25. The seed step of
            // four matches the stone count, which keeps the seeds of different variants apart.
            lumpyBall(b, {0.05f * hash(variant, i), 0.15f + 0.26f * static_cast<float>(i), 0}, {r, 0.16f, r * 0.9f}, 0.4f, variant * 4 + i);
        }
        return b.build("cairn");
    case World::Frost: // a snowman
        // The balls overlap so that they read as one body: this one reaches 1.05 and the next
        // begins at 0.85. The lowest sits 0.05 m into the ground.
        b.setColor(rgb(0xF6F9FC)).sphere({0, 0.5f, 0}, 0.55f, 4, 8, true);
        b.sphere({0, 1.25f, 0}, 0.4f, 4, 8, true);
        b.sphere({0, 1.82f, 0}, 0.28f, 4, 8, true);
        b.setColor(rgb(0xFF7A1A)).taperedCylinder({0, 1.82f, 0.25f}, {0, 1.82f, 0.55f}, 0.06f, 0.0f, 5, false, false);
        b.setColor(rgb(0xC0392B)).cylinder({0, 1.55f, 0}, {0, 1.65f, 0}, 0.34f, 8, true, false);
        b.setColor(rgb(0x222222)).cylinder({0, 2.05f, 0}, {0, 2.4f, 0}, 0.2f, 8, true, false);
        return b.build("snowman");
    case World::Toy: { // a candy cane, 2.5 m
        constexpr int kBands = 6;
        for (int i = 0; i < kBands; ++i)
            b.setColor(i % 2 ? rgb(0xE8283C) : rgb(0xFFFFFF)).cylinder({0, 0.4f * static_cast<float>(i), 0}, {0, 0.4f * static_cast<float>(i + 1), 0}, 0.16f, 6, false, false);
        // Six bands of 0.4 m end at 2.4. The ring is centred at that height, one ring radius to
        // the side, so its tube passes through the top of the stick.
        b.setColor(rgb(0xE8283C)).torus({0.4f, 2.4f, 0}, {0, 0, 1}, 0.4f, 0.16f, 8, 5);
        return b.build("candy cane");
    }
    }
    return b.build("trinket");
}

MeshPtr landmark(World world, int variant) {
    switch (world) {
    case World::Valley: return barn(variant);
    case World::Canyon: return adobe(variant);
    case World::Frost: return cabin(variant);
    case World::Toy: return mushroomHouse(variant);
    }
    // Each named world has returned by now; this line covers a value outside the enum.
    return barn(variant);
}

MeshPtr backdrop(World world, int variant) {
    MeshBuilder b;
    const float size = 0.8f + 0.5f * hash(variant, 11);
    switch (world) {
    case World::Valley: // a long green hill, half sunk
        b.setColor(glm::mix(rgb(0x5A8F3E), rgb(0x6E9E48), hash(variant, 3)));
        // At `size` 1 the centre is 8 m down and the half height 26 m, so about 18 m of hill shows
        // before roughness.
        lumpyBall(b, {0, -8.0f * size, 0}, glm::vec3(55.0f, 26.0f, 38.0f) * size, 0.25f, variant);
        return b.build("hill");
    case World::Canyon: { // a mesa with a pale band, or a narrow butte
        // Every third variant is a butte: 2, 5, 8 and so on.
        const bool butte = variant % 3 == 2;
        const float r = butte ? 9.0f * size : 34.0f * size, h = butte ? 38.0f * size : 28.0f * size;
        // The three sections share height and radius where they meet, which closes the seams;
        // changing one end means changing its neighbour. A mesa of `size` 1 has `r` = 34 and `h` =
        // 28, so the pale band runs from 15.4 to about 19 m. The foot starts 2 m below ground to
        // hide its edge on uneven land.
        b.setColor(rgb(0xA24E34)).taperedCylinder({0, -2.0f, 0}, {0, h * 0.55f, 0}, r * 1.25f, r * 1.05f, 7, false, false);
        b.setColor(rgb(0xD08A5E)).taperedCylinder({0, h * 0.55f, 0}, {0, h * 0.68f, 0}, r * 1.05f, r, 7, false, false);
        b.setColor(rgb(0xB45C3C)).taperedCylinder({0, h * 0.68f, 0}, {0, h, 0}, r, r * 0.92f, 7, true, false);
        return b.build(butte ? "butte" : "mesa");
    }
    case World::Frost: { // a peak with a snow cap
        const float r = 55.0f * size, h = 70.0f * size;
        // At 55 % of the height 45 % of the radius is left, so rock and snow follow nearly one
        // straight slope and meet at the same ring.
        b.setColor(rgb(0x6E7682)).taperedCylinder({0, -4.0f, 0}, {0, h * 0.55f, 0}, r, r * 0.45f, 7, false, false);
        b.setColor(rgb(0xF2F6FA)).taperedCylinder({0, h * 0.55f, 0}, {0, h, 0}, r * 0.45f, 0.0f, 7, false, false);
        return b.build("mountain");
    }
    case World::Toy:
        if (variant % 6 == 3) { // a rainbow standing on the ground
            const Color bands[] = {rgb(0xFF3B3B), rgb(0xFF9A2E), rgb(0xFFE14A), rgb(0x4CD964), rgb(0x3FA0FF), rgb(0x9B59FF)};
            // Ring radii go from 40 down to 28 in steps of 2.4, and each tube is 2.5 m thick, so
            // neighbouring colours touch. The centre is below ground, which buries the lower half
            // and leaves an arch.
            for (int i = 0; i < 6; ++i) b.setColor(bands[i]).torus({0, -2.0f, 0}, {0, 0, 1}, 40.0f - 2.4f * static_cast<float>(i), 1.25f, 18, 3);
            return b.build("rainbow");
        }
        b.setColor(pick({rgb(0x8AE05A), rgb(0x5AD0A0), rgb(0xFFB0D8), rgb(0xB8E86A)}, variant));
        // The centre lies 10 m down for a radius of 40 at `size` 1, so a 30 m high cap shows.
        b.sphere({0, -10.0f * size, 0}, 40.0f * size, 6, 12, true);
        return b.build("candy hill");
    }
    return b.build("backdrop");
}

MeshPtr groundSlab(glm::vec3 size, const GroundPaint& paint, const glm::mat4& toWorld, float sideDepth) {
    const bool squares = paint.cells > 0.0f;
    // Cells of about 7 m (or the paint's squares), coarser on big slabs: at most kMaxCells in all,
    // since every vertex is transformed each frame the slab is in view.
    constexpr float kMaxCells = 160.0f;
    // The square root is the cell side that would split the area into 160 squares. A 20 x 200 m
    // slab gives 5, so 7 wins and the grid is 3 by 29. A 100 x 200 m slab gives about 11.2 and a
    // grid of 9 by 18, as rounding up can add a few cells.
    const float cellTarget = std::max(squares ? paint.cells : 7.0f, std::sqrt(size.x * size.z / kMaxCells));
    // Rounding up keeps cells no larger than the target, and the minimum of 1 keeps the divisions
    // in `at` valid for a slab of no width.
    const int nx = std::max(static_cast<int>(std::ceil(size.x / cellTarget)), 1);
    const int nz = std::max(static_cast<int>(std::ceil(size.z / cellTarget)), 1);
    const glm::vec3 up(0, 1, 0);
    const auto at = [&](int i, int j) { return glm::vec3(size.x * (static_cast<float>(i) / nx - 0.5f), 0.0f, size.z * (static_cast<float>(j) / nz - 0.5f)); };
    // The mottle: broad patches and finer ones, sampled where the point lies in the world.
    const auto mottle = [&](glm::vec3 local) {
        // The matrix serves just to find the sampling point; the vertices stay in the slab's own
        // space. Sampling in local space would give each slab the same pattern and show a seam
        // where two meet.
        const glm::vec3 w = glm::vec3(toWorld * glm::vec4(local, 1.0f));
        return glm::mix(paint.base, paint.varied, 0.65f * SceneryArt::noise(w.x / 23.0f, w.z / 23.0f, 17) + 0.35f * SceneryArt::noise(w.x / 6.0f, w.z / 6.0f, 29));
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    if (squares) {
        // Flat squares in two shades, a little mottled: a mown lawn.
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < nz; ++j) {
                // The parity of `i + j` alternates the shades like a chessboard. The mottle is
                // sampled once, at the square's centre, and mixed in at a quarter so that the
                // squares stay distinct.
                const Color shade = glm::mix((i + j) % 2 ? paint.base : paint.varied, mottle(0.5f * (at(i, j) + at(i + 1, j + 1))), 0.25f);
                const auto first = static_cast<std::uint32_t>(vertices.size());
                // Squares don't share corners: a shared vertex holds one colour, which would blend
                // the two shades across the edge.
                for (const glm::vec3& p : {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j)}) vertices.push_back({p, up, shade, {}});
                indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
            }
    } else {
        // Here the vertices are shared, so colours run smoothly from cell to cell. A grid of `nx`
        // by `nz` cells needs one more vertex each way.
        for (int i = 0; i <= nx; ++i)
            for (int j = 0; j <= nz; ++j) vertices.push_back({at(i, j), up, mottle(at(i, j)), {}});
        // Vertices were pushed with `j` running fastest, so each step in `i` skips `nz + 1` of
        // them; with `nz` = 2, vertex (1, 0) is number 3. The loops above and this formula must
        // agree.
        const auto index = [&](int i, int j) { return static_cast<std::uint32_t>(i * (nz + 1) + j); };
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < nz; ++j)
                indices.insert(indices.end(), {index(i, j), index(i, j + 1), index(i + 1, j + 1), index(i, j), index(i + 1, j + 1), index(i + 1, j)});
    }
    Mesh top("ground top");
    top.set(std::move(vertices), std::move(indices));
    MeshBuilder b;
    // The top brings its own normals and colours, so it is appended as a finished mesh before the
    // builder's colour is set for the sides.
    b.append(top);
    // The sides, in the earth under the surface.
    b.setColor(glm::mix(paint.base, rgb(0x4A3A2C), 0.45f));
    const glm::vec3 h{size.x * 0.5f, 0.0f, size.z * 0.5f};
    // Arguments are signs, not distances: x and z choose a side of the slab, and y chooses the
    // surface or the depth `sideDepth`.
    const auto p = [&](float x, float y, float z) { return glm::vec3(x * h.x, y > 0 ? 0.0f : -sideDepth, z * h.z); };
    // Four walls follow, front, back, right and left, their corners ordered to face outwards; the
    // slab has no underside.
    b.quad(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1));
    b.quad(p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1));
    b.quad(p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1));
    b.quad(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1));
    return b.build("ground");
}

} // namespace vd::EnvironmentArt
