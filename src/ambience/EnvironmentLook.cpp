/*
 * Holds the constant table of the four worlds and answers which one applies.
 * `currentEnvironmentLook` reads the id from the player's profile and passes it to
 * `environmentLook`, which checks it and returns an entry of the table. Callers get references
 * into one static array built on first use, so they share the same data and may keep the
 * reference. `surface` then picks a ground paint from the chosen entry by name.
 */
#include "ambience/EnvironmentLook.h"

#include "platform/core/Log.h"
#include "profile/PlayerDataController.h"

namespace vd {
namespace {

const std::array<EnvironmentLook, 4>& looks() {
    // Entries are found by position, so their order must follow the ids 1 to 4 of `World`. Values
    // are matched to the struct's fields by order too: moving or inserting a field in
    // EnvironmentLook means reordering every entry here.
    static const std::array<EnvironmentLook, 4> all{{
        {World::Valley, "Green Valley",
         {rgb(0x5A9636), rgb(0x80B44C)}, {rgb(0xA27E55), rgb(0xBE9A6C)}, {rgb(0x4A4D52), rgb(0x5A5D62)},
         {rgb(0xB68040), rgb(0xA47034)}, {rgb(0x9A968C), rgb(0xB2ADA2)},
         rgb(0x3C7FB5),
         {{{rgb(0x3B7BD8), rgb(0xCFE7F5), rgb(0x7A8C5A), rgb(0xFFF4D6)},   // noon
           {rgb(0x4F8FD8), rgb(0xEDE6CF), rgb(0x7A8C5A), rgb(0xFFE6B8)},   // morning
           {rgb(0x2F6FC8), rgb(0xBFDDF0), rgb(0x6E8452), rgb(0xFFF1DC)},   // high summer
           {rgb(0x2C3E70), rgb(0xF3B27A), rgb(0x6B5A4A), rgb(0xFFB070)}}}, // evening
         {rgb(0x4A5560), rgb(0x9AA3AB), rgb(0x4E554C), rgb(0xC8CCD0)}, rgb(0xBFD0E6, 0.45f), BadWeather::Rain,
         {48.0f, -35.0f}, 1.0f, rgb(0x6E7F99), rgb(0x5A5346), 90.0f, 450.0f, 40.0f, 260.0f},
        {World::Canyon, "Red Canyon",
         {rgb(0xD6A468), rgb(0xE6BE86), 0.0f}, {rgb(0xB0603A), rgb(0xC47A4C)}, {rgb(0x5A4E48), rgb(0x685A52)},
         {rgb(0xA0703E), rgb(0x8E6034)}, {rgb(0x9E4E36), rgb(0xB8694A)},
         rgb(0x000000, 0.0f), // dry washes: no water in the gullies
         {{{rgb(0x3F86C8), rgb(0xF2DDB0), rgb(0x9A6A48), rgb(0xFFE8B0)},   // hot noon
           {rgb(0x3674B8), rgb(0xF5C98A), rgb(0x9A6A48), rgb(0xFFD79A)},   // afternoon
           {rgb(0x3B3F78), rgb(0xF59A5A), rgb(0x7A4A3A), rgb(0xFF9A50)},   // sunset
           {rgb(0x6F9FCF), rgb(0xEFE2C8), rgb(0x9A7A58), rgb(0xFFF0D0)}}}, // pale heat
         {rgb(0x9A7450), rgb(0xD9B98C), rgb(0x8A6A4A), rgb(0xFFD9A0)}, rgb(0xC9A070, 0.5f), BadWeather::Dust,
         {30.0f, 60.0f}, 1.1f, rgb(0x8A7868), rgb(0x7A5A40), 70.0f, 380.0f, 22.0f, 150.0f},
        {World::Frost, "Frost Peaks",
         {rgb(0xD8E2EE), rgb(0xF4F8FC)}, {rgb(0x8A7462), rgb(0xA08A76)}, {rgb(0x55585E), rgb(0x62656C)},
         {rgb(0x8A6040), rgb(0x7A5436)}, {rgb(0x7C8088), rgb(0x969BA3)},
         rgb(0x9CC8E2), // frozen rivers
         {{{rgb(0x4A88D0), rgb(0xDCEAF5), rgb(0x9AA8B8), rgb(0xFFFFFF)},   // crisp morning
           {rgb(0x8AAAC8), rgb(0xE6EEF4), rgb(0x9AA8B8), rgb(0xF0F4FF)},   // pale day
           {rgb(0x34407A), rgb(0xE8B8B0), rgb(0x8A8898), rgb(0xFFC8A8)},   // alpine dusk
           {rgb(0x2A64B8), rgb(0xC8E0F2), rgb(0x8A9AB0), rgb(0xF4F8FF)}}}, // deep blue
         {rgb(0x8C96A2), rgb(0xD4DAE0), rgb(0xA0A8B0), rgb(0xE8ECF0)}, rgb(0xFFFFFF, 0.95f), BadWeather::Snow,
         {26.0f, -120.0f}, 0.95f, rgb(0x8898B4), rgb(0x8090A0), 80.0f, 420.0f, 30.0f, 170.0f},
        {World::Toy, "Toy Town",
         {rgb(0x58B830), rgb(0x72C83E), 8.0f}, {rgb(0xE88A30), rgb(0xF09A44)}, {rgb(0x5A5F7A), rgb(0x666B88)},
         {rgb(0xE8904A), rgb(0xF0A860)}, {rgb(0x9A8CE8), rgb(0xB4A8F4)},
         rgb(0x38C8E8),
         {{{rgb(0x2E9BF0), rgb(0xB8F0FF), rgb(0x8AD86A), rgb(0xFFFFE0)},   // bright noon
           {rgb(0x3AA8F5), rgb(0xFFE4EE), rgb(0x8AD86A), rgb(0xFFF0D0)},   // candy morning
           {rgb(0x2A80E8), rgb(0xC8FFF0), rgb(0x7ACB5A), rgb(0xFFFFF0)},   // mint
           {rgb(0x5A6CF0), rgb(0xFFD0A0), rgb(0x9A8A6A), rgb(0xFFE0B0)}}}, // peach evening
         {rgb(0x2E9BF0), rgb(0xB8F0FF), rgb(0x8AD86A), rgb(0xFFFFE0)}, rgb(0xFFFFFF, 0.0f), BadWeather::None,
         {62.0f, -20.0f}, 0.9f, rgb(0x68749A), rgb(0x6A6A50), 150.0f, 520.0f, 150.0f, 520.0f},
    }};
    return all;
}

} // namespace

// The comparison is exact and case-sensitive. Grass is both the answer for its own name and the
// fallback for an unknown or empty one.
const GroundPaint& EnvironmentLook::surface(std::string_view name) const {
    if (name == "dirt") return dirt;
    if (name == "asphalt") return asphalt;
    if (name == "wood") return wood;
    if (name == "stone") return stone;
    return grass;
}

const EnvironmentLook& environmentLook(int id) {
    if (id < 1 || id > static_cast<int>(looks().size())) {
        static int warned = 0; // once per id in a row, not once per piece of a level
        // Just the last bad id is remembered: the sequence 7, 7, 9, 7 logs three times. The log
        // and the remembered value need the id as it was passed in, so it is replaced by 1 after
        // them.
        if (warned != id) Log::warning("environment ", id, " does not exist: riding environment 1");
        warned = id;
        id = 1;
    }
    // Ids count from 1 and the array from 0, so id 3 reads index 2, Frost Peaks.
    return looks()[static_cast<std::size_t>(id - 1)];
}

const EnvironmentLook& currentEnvironmentLook() {
    // The controller instance may be null, for example before a profile exists; id 1 then stands
    // in.
    return environmentLook(PlayerDataController::Instance ? PlayerDataController::Instance->playerData.CurrentEnvironment : 1);
}

} // namespace vd
