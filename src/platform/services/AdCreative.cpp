/*
 * Builds the list of house advertisements afresh on each call: a card for each promoted page, then
 * the bicycle cards. Both loops append to one list, whose length picks the next colour.
 */
#include "platform/services/AdCreative.h"

#include "platform/core/BuildSettings.h"

#include <cctype>
#include <iterator>

namespace vd {
namespace {

constexpr std::uint32_t kCardColours[] = {0x2E86DE, 0x27AE60, 0xC0392B, 0x8E44AD, 0xD35400};
constexpr int kAdvertisedBicycles = 3; // the first bicycles bought with gold

// "https://…details?id=com.vardune.hillclimb" → "HILLCLIMB"; a page without an id keeps its host.
std::string gameName(const std::string& page) {
    // With none of these characters found, npos + 1 wraps to 0 and the whole text is kept; a page
    // ending in one of them gives an empty name.
    std::string name = page.substr(page.find_last_of("=./") + 1);
    if (name.empty()) name = "NEW GAME";
    // toupper is undefined for negative values, which a plain char can hold, hence the unsigned
    // cast.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

std::vector<AdCreative> houseCreatives() {
    std::vector<AdCreative> all;
    for (const std::string& page : BuildSettings::get().promotedGames) {
        AdCreative ad;
        ad.title = gameName(page);
        ad.tagline = "Free on the store.";
        ad.page = page;
        // The size before the push is this card's position, so the sixth card starts the five
        // colours again.
        ad.colour = kCardColours[all.size() % std::size(kCardColours)];
        all.push_back(std::move(ad));
    }
    // Runs over bicycles 2, 3 and 4. After two promoted games they take the third, fourth and
    // fifth colours.
    for (int bicycle = 2; bicycle < 2 + kAdvertisedBicycles; ++bicycle) {
        AdCreative ad;
        ad.art = AdCreative::Art::Bicycle;
        ad.title = "BICYCLE " + std::to_string(bicycle);
        ad.tagline = "Faster and lighter, in your garage.";
        ad.colour = kCardColours[all.size() % std::size(kCardColours)];
        ad.bicycle = bicycle;
        all.push_back(std::move(ad));
    }
    return all;
}

} // namespace vd
