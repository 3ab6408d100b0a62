#pragma once
// The player's two sound switches, music and sound effects, kept in the player preferences
// ("isMusicEnabled", "isEffectsEnabled": 1 on, any other number off, absent on). The pause
// menu shows and flips them and moves the mixer to the snapshot SnapshotName names.
#include <string>

namespace progress {

class AudioSettings {
public:
    inline static bool musicEnabled = true;
    inline static bool effectsEnabled = true;
    inline static bool isLoaded = false;

    // Reads both switches once; later calls keep what is in memory.
    static void LoadAudioSettings();
    // Writes both switches and flushes the preferences.
    static void SaveAudioSettings();
    static bool IsMusicEnabled();
    static bool IsEffectsEnabled();
    static void SetMusicEnabled(bool enabled);
    static void SetEffectsEnabled(bool enabled);
    // The mixer snapshot for the two switches: "MusicWithEffects", "MusicWithNoEffects",
    // "EffectsWithNoMusic" or "NoMusicNoEffects".
    static std::string SnapshotName();

    // A fresh process: defaults, nothing loaded.
    static void ResetForTests();
};

} // namespace progress
