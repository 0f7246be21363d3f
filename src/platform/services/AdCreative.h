#pragma once
// What a house advertisement shows, drawn in code: one of the maker's promoted games (from the
// build settings) or one of the game's own bicycles.
#include <cstdint>
#include <string>
#include <vector>

namespace vd {

struct AdCreative {
    enum class Art { PromotedGame, Bicycle };
    Art art = Art::PromotedGame;
    std::string title;       // "HILLCLIMB"
    std::string tagline;     // one line under the title
    std::string page;        // the store page a click opens (promoted games)
    std::uint32_t colour = 0x2E86DE; // the card's colour, 0xRRGGBB
    int bicycle = 0;         // 1.. for bicycle art
};

// The promoted games in build-settings order, then the bicycles.
std::vector<AdCreative> houseCreatives();

} // namespace vd
