/*
 * Caches the two switches in static fields, read from the preferences on first use. Getters and
 * setters load before touching the fields, and a setter then writes both switches back.
 */
#include "progress/AudioSettings.h"

#include "engine/prefs/PlayerPrefs.h"
#include "progress/ProgressServices.h"

namespace progress {

namespace {
// Renaming a key would lose the player's stored choice and turn that switch back on.
constexpr const char* MUSIC_KEY = "isMusicEnabled";
constexpr const char* EFFECTS_KEY = "isEffectsEnabled";
} // namespace

void AudioSettings::LoadAudioSettings() {
    if (isLoaded) return;
    engine::PlayerPrefs& prefs = Prefs();
    musicEnabled = prefs.GetInt(MUSIC_KEY, 1) == 1;
    effectsEnabled = prefs.GetInt(EFFECTS_KEY, 1) == 1;
    isLoaded = true;
}

// Does not load first: called on its own in a fresh process, it would store the defaults over the
// player's choice.
void AudioSettings::SaveAudioSettings() {
    engine::PlayerPrefs& prefs = Prefs();
    prefs.SetInt(EFFECTS_KEY, effectsEnabled ? 1 : 0);
    prefs.SetInt(MUSIC_KEY, musicEnabled ? 1 : 0);
    FlushPrefs();
}

bool AudioSettings::IsMusicEnabled() {
    LoadAudioSettings();
    return musicEnabled;
}

bool AudioSettings::IsEffectsEnabled() {
    LoadAudioSettings();
    return effectsEnabled;
}

// Loading first keeps a switch that was never read from being saved over with its default.
void AudioSettings::SetMusicEnabled(bool enabled) {
    LoadAudioSettings();
    musicEnabled = enabled;
    SaveAudioSettings();
}

void AudioSettings::SetEffectsEnabled(bool enabled) {
    LoadAudioSettings();
    effectsEnabled = enabled;
    SaveAudioSettings();
}

std::string AudioSettings::SnapshotName() {
    LoadAudioSettings();
    // Music off with effects on, for example, falls through to "EffectsWithNoMusic".
    if (musicEnabled) return effectsEnabled ? "MusicWithEffects" : "MusicWithNoEffects";
    return effectsEnabled ? "EffectsWithNoMusic" : "NoMusicNoEffects";
}

// The preferences are left alone, so the next getter reads them again.
void AudioSettings::ResetForTests() {
    musicEnabled = true;
    effectsEnabled = true;
    isLoaded = false;
}

} // namespace progress
