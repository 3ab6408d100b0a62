#pragma once
// A component that plays one clip at a time through a voice of the audio system: music on a
// controller, the sound manager's twenty slots, a flag's fanfare. Without an audio system in
// the engine it stays silent and reports that it is not playing.
//
// Template "AudioSource" fields: "clip" (clip name), "volume" (0..1), "loop", "playOnAwake",
// "priority" (0 most important .. 256), "output" (mixer group name), "dopplerLevel".
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {

class AudioSource : public Component {
public:
    void Configure(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Starts the clip from the beginning (stopping what played); nothing without a clip or
    // when every voice of the device is busy.
    void Play();
    void Stop();
    // Holds the sound where it is; UnPause carries on from there. A stopped source ignores both.
    void Pause();
    void UnPause();
    // Playing and not paused; false once a clip that does not loop has ended.
    bool isPlaying() const;
    bool isPaused() const;

    const AudioClipPtr& clip() const { return currentClip; }
    void SetClip(AudioClipPtr clip) { currentClip = std::move(clip); }
    // By name from the audio system's library; false (clip unchanged) when there is none.
    bool SetClip(std::string_view clipName);

    float volume() const { return sourceVolume; }
    // 0..1 (a source cannot go past full scale); a playing sound follows at once.
    void SetVolume(float volume);

    // Read when the clip starts; a change while it plays applies from the next Play.
    bool loop = false;
    bool playOnAwake = true;
    // 0 is the most important, 256 the least.
    int priority = 128;
    // The mixer group the sound goes to; empty: straight to the output.
    std::string outputAudioMixerGroup;
    // Kept for the templates; the game's sounds are not placed in space.
    float dopplerLevel = 1.0f;

private:
    AudioSystem* System() const;

    AudioClipPtr currentClip;
    float sourceVolume = 1.0f;
    VoiceTicket ticket;
};

} // namespace engine
