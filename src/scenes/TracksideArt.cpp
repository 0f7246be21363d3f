/*
 * Builds each trackside mesh from coloured boxes, quads, cylinders and the like, standing on y = 0
 * so that an item can be placed straight at the land's height. The world sets the shape or the
 * colours, and a variant number picks colours by remainder. Each call builds a new mesh, so
 * sharing one is up to the caller.
 */
#include "scenes/TracksideArt.h"

#include "platform/render/MeshBuilder.h"

#include <array>

namespace vd::TracksideArt {

// One post at the origin and two rails running to +x; the next length in a row brings the post for
// the far end.
MeshPtr fence(World world) {
    MeshBuilder b;
    const Color post = world == World::Toy ? rgb(0xF5F6FA) : world == World::Canyon ? rgb(0x6B4A32) : rgb(0x8A6A48);
    const Color rail = world == World::Toy ? rgb(0xFF6F91) : world == World::Frost ? rgb(0xC0392B) : post;
    b.setColor(post).box({0.0f, 0.5f, 0.0f}, {0.1f, 1.0f, 0.1f});
    // The rails are flat boards facing the course, the only side a rider sees: a fence beside every
    // path costs a few triangles a length.
    b.setColor(rail);
    // The corner order turns each board towards +z; reversing it would hide the rails from the
    // course.
    for (float y : {0.45f, 0.85f}) b.quad({kFenceLength, y - 0.04f, 0.03f}, {kFenceLength, y + 0.04f, 0.03f}, {0.0f, y + 0.04f, 0.03f}, {0.0f, y - 0.04f, 0.03f});
    return b.build("fence");
}

MeshPtr flag(World world, int variant) {
    static const std::array<Color, 4> cloth{rgb(0xE74C3C), rgb(0xF1C40F), rgb(0x3498DB), rgb(0x2ECC71)};
    MeshBuilder b;
    b.setColor(rgb(0xD0D4D8)).cylinder({0, 0, 0}, {0, 4.2f, 0}, 0.04f, 6);
    // Consecutive variants step through the four cloths, and the world shifts where they start.
    b.setColor(cloth[static_cast<std::size_t>(variant + static_cast<int>(world)) % cloth.size()]);
    // A tall feather flag, its edge curving from the pole.
    b.quad({0.0f, 1.6f, 0.0f}, {0.0f, 4.1f, 0.0f}, {0.7f, 3.8f, 0.05f}, {0.55f, 1.6f, 0.05f});
    // The same corners in reverse order, as a quad shows from one side only.
    b.quad({0.55f, 1.6f, 0.05f}, {0.7f, 3.8f, 0.05f}, {0.0f, 4.1f, 0.0f}, {0.0f, 1.6f, 0.0f}); // its back
    return b.build("flag");
}

// The parts stack up from the ground: legs to 0.84 m, body to 1.40, head centred at 1.55.
MeshPtr spectator(int variant) {
    static const std::array<Color, 5> shirts{rgb(0xE67E22), rgb(0x9B59B6), rgb(0x1ABC9C), rgb(0xE74C3C), rgb(0xF1C40F)};
    static const std::array<Color, 3> skins{rgb(0xE0AC69), rgb(0x8D5524), rgb(0xF1C27D)};
    MeshBuilder b;
    b.setColor(rgb(0x34495E)).box({0.0f, 0.42f, 0.0f}, {0.32f, 0.84f, 0.2f}); // legs
    // This colour also covers the arms, which are added before the next `setColor`.
    b.setColor(shirts[static_cast<std::size_t>(variant) % shirts.size()]).box({0.0f, 1.12f, 0.0f}, {0.42f, 0.56f, 0.24f});
    // Both arms up, cheering.
    b.cylinder({-0.2f, 1.35f, 0.0f}, {-0.32f, 1.85f, 0.05f}, 0.05f, 5);
    b.cylinder({0.2f, 1.35f, 0.0f}, {0.32f, 1.85f, 0.05f}, 0.05f, 5);
    // With five shirts and three skins, the pairing repeats only after 15 variants.
    b.setColor(skins[static_cast<std::size_t>(variant) % skins.size()]).sphere({0.0f, 1.55f, 0.0f}, 0.13f, 4, 7, false);
    return b.build("spectator");
}

// Each kind is centred on x = 0, the origin being where the planner puts the barrier.
MeshPtr bendBarrier(World world) {
    MeshBuilder b;
    switch (world) {
    case World::Canyon: // a wall of tyre stacks
        for (int i = 0; i < 4; ++i)
            for (int level = 0; level < 3; ++level)
                b.setColor(level == 1 ? rgb(0xF5F6FA) : rgb(0x1E1E1E))
                    .torus({-1.2f + 0.8f * static_cast<float>(i), 0.14f + 0.26f * static_cast<float>(level), 0.0f}, {0, 1, 0}, 0.3f, 0.12f, 10, 5);
        break;
    case World::Toy: // foam blocks
        // Blocks 0.95 wide at 1 m steps leave a 5 cm gap between them.
        for (int i = 0; i < 3; ++i) b.setColor(i % 2 ? rgb(0x54A0FF) : rgb(0xFF9F43)).box({-1.0f + static_cast<float>(i), 0.4f, 0.0f}, {0.95f, 0.8f, 0.8f});
        break;
    case World::Valley:
    case World::Frost: // hay bales, under snow on the peaks
        for (int i = 0; i < 3; ++i) {
            b.setColor(rgb(0xD9B44A)).box({-1.15f + 1.15f * static_cast<float>(i), 0.3f, 0.0f}, {1.1f, 0.6f, 0.7f});
            // The snow spans 0.59 to 0.67, sinking 1 cm into the bale so that no two faces lie in
            // one plane.
            if (world == World::Frost) b.setColor(rgb(0xF4F8FC)).box({-1.15f + 1.15f * static_cast<float>(i), 0.63f, 0.0f}, {1.1f, 0.08f, 0.7f});
        }
        // Centred over the gap between the first two bales, from their tops at 0.6 up to 1.2.
        b.setColor(rgb(0xD9B44A)).box({-0.575f, 0.9f, 0.0f}, {1.1f, 0.6f, 0.7f});
        break;
    }
    return b.build("bend barrier");
}

} // namespace vd::TracksideArt
