/*
 * Tracks voices by time alone: Play stores the request with its start time, and Update ends voices
 * whose clip length has passed. The clock moves with Update and with a later start time in Play,
 * and Pause reads it to note how much has been played.
 */
#include "engine/audio/null/NullAudioDevice.h"

namespace engine {

NullAudioDevice::NullAudioDevice(int voices, bool keepsHistory)
    : voiceStates(static_cast<size_t>(voices > 0 ? voices : 1)), keepHistory(keepsHistory) {}

AudioClipPtr NullAudioDevice::CreateClip(const std::string& name, float lengthSeconds, SampleMaker makeSamples,
                                         int sampleRate) {
    (void)makeSamples;
    (void)sampleRate;
    // makeSamples is not run, so a clip here is just a name and a length.
    return std::make_shared<AudioClip>(name, lengthSeconds);
}

bool NullAudioDevice::Play(int voice, const VoiceRequest& request) {
    if (!Valid(voice) || !request.clip) return false;
    VoiceState& v = voiceStates[static_cast<size_t>(voice)];
    v = VoiceState{request, true, false, 0.0f};
    // Keeps a Pause that comes before the next Update from computing a negative played time.
    if (request.startTime > clock) clock = request.startTime;
    if (keepHistory)
        history.push_back({request.clip->name(), request.group, request.volume, request.position, voice, request.priority});
    return true;
}

void NullAudioDevice::Stop(int voice) {
    if (Valid(voice)) voiceStates[static_cast<size_t>(voice)].active = false;
}

void NullAudioDevice::Pause(int voice) {
    if (!Valid(voice)) return;
    VoiceState& v = voiceStates[static_cast<size_t>(voice)];
    if (!v.active || v.paused) return;
    v.paused = true;
    v.playedSeconds = clock - v.request.startTime;
}

void NullAudioDevice::Resume(int voice, float now) {
    if (!Valid(voice)) return;
    VoiceState& v = voiceStates[static_cast<size_t>(voice)];
    if (!v.active || !v.paused) return;
    v.paused = false;
    // Shifts the start so that the pause does not count: started at 10, paused at 12 and resumed
    // at 20 gives 18, and a 3 s clip ends at 21.
    v.request.startTime = now - v.playedSeconds;
}

void NullAudioDevice::SetVolume(int voice, float volume) {
    if (Valid(voice)) voiceStates[static_cast<size_t>(voice)].request.volume = volume;
}

bool NullAudioDevice::IsPlaying(int voice) const { return Valid(voice) && Voice(voice).active && !Voice(voice).paused; }

bool NullAudioDevice::IsPaused(int voice) const { return Valid(voice) && Voice(voice).active && Voice(voice).paused; }

void NullAudioDevice::Update(float now) {
    clock = now;
    for (VoiceState& v : voiceStates) {
        // Testing active first matters: a voice that was not started has no clip to ask for its
        // length.
        if (!v.active || v.paused || v.request.loop) continue;
        if (now - v.request.startTime >= v.request.clip->length()) v.active = false;
    }
}

} // namespace engine
