#pragma once
// The player's sound and music volumes, kept in a settings file of their own beside the profile
// ("SoundSettings.json", JSON), since the profile's own format has no place for them. The
// profile's sound switch stays where it is and mutes both. A file that cannot be read is kept
// aside (as a damaged save file is) and the volumes start at full.
#include <string>

namespace vd {

class SoundSettings {
public:
    static constexpr const char* kFileName = "SoundSettings.json";

    float effects = 1.0f; // 0..1
    float music = 1.0f;   // 0..1

    // The folder's file, or full volumes when there is none (or it is kept aside as unreadable).
    static SoundSettings load(const std::string& folder);
    // Writes the file atomically; false (logged) when it could not be written.
    bool save(const std::string& folder) const;
    // Hands the volumes to the mixer.
    void apply() const;

    // The process's settings: loaded from the data folder and applied at start-up.
    static SoundSettings& current();
    static void loadCurrent();
    static void saveCurrent();

private:
    static std::string pathIn(const std::string& folder);
};

} // namespace vd
