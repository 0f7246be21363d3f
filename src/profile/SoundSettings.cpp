/*
 * Loads, checks, saves and applies two volumes kept as JSON. load() goes through readSideFile(),
 * so it gets an object in every case, and save() goes through SaveFile::write(). One shared
 * instance, current(), serves the process: loadCurrent() fills it and passes it to the mixer,
 * while saveCurrent() only writes it.
 */
#include "profile/SoundSettings.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/os/DataFolder.h"
#include "profile/SaveFile.h"
#include "profile/SideFile.h"

#include <nlohmann/json.hpp>

namespace vd {
namespace {

constexpr const char* kEffectsKey = "effects_volume";
constexpr const char* kMusicKey = "music_volume";

// A volume from the file: a number from 0 to 1, or the default with a warning.
float volumeFrom(const nlohmann::json& file, const char* key, const std::string& path) {
    const auto it = file.find(key);
    if (it == file.end()) return 1.0f;
    // The type test must come first, because get<double>() throws on a value that is not a number.
    // A 1.5 or a "loud" gives 1.0 with a warning; a missing key gives 1.0 silently.
    if (!it->is_number() || it->get<double>() < 0.0 || it->get<double>() > 1.0) {
        Log::warning(path, ": \"", key, "\" is ", it->dump(), ", not a volume from 0 to 1; it plays at full");
        return 1.0f;
    }
    return it->get<float>();
}

} // namespace

std::string SoundSettings::pathIn(const std::string& folder) { return folder + "/" + kFileName; }

SoundSettings SoundSettings::load(const std::string& folder) {
    const std::string path = pathIn(folder);
    SoundSettings settings;
    const nlohmann::json file = readSideFile(path);
    settings.effects = volumeFrom(file, kEffectsKey, path);
    settings.music = volumeFrom(file, kMusicKey, path);
    return settings;
}

bool SoundSettings::save(const std::string& folder) const {
    // Each inner pair starts with a string, so the library builds an object here, not an array of
    // arrays.
    const nlohmann::json file = {{kEffectsKey, effects}, {kMusicKey, music}};
    return SaveFile::write(pathIn(folder), file.dump(2) + "\n");
}

void SoundSettings::apply() const {
    AudioListener::setBusVolume(AudioBus::Effects, effects);
    AudioListener::setBusVolume(AudioBus::Music, music);
}

SoundSettings& SoundSettings::current() {
    static SoundSettings settings;
    return settings;
}

void SoundSettings::loadCurrent() {
    current() = load(DataFolder::path());
    current().apply();
}

// The result is not passed on; a failure is still logged and stays visible through
// SaveFile::unsaved().
void SoundSettings::saveCurrent() { current().save(DataFolder::path()); }

} // namespace vd
