/*
 * Lets a component play sound through a voice borrowed from the AudioSystem. Play copies the
 * current settings into a request and keeps the ticket it gets back; pausing, stopping and volume
 * changes then go through that ticket. Without an audio system the calls do nothing to any sound.
 */
#include "engine/audio/AudioSource.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"

namespace engine {

AudioSystem* AudioSource::System() const { return engine().Get<AudioSystem>(); }

void AudioSource::Configure(const Fields& fields) {
    std::string clipName;
    fields.Read("clip", clipName);
    if (!clipName.empty()) {
        AudioSystem* audio = fields.engine().Get<AudioSystem>();
        // Loads the clip library if no frame has run yet; otherwise the lookup on the next line
        // would find it empty.
        if (audio) audio->Attach(fields.engine());
        currentClip = audio ? audio->FindClip(clipName) : nullptr;
        if (audio && !currentClip) LogWarning("audio", Cat(fields.source(), ": no sound clip \"", clipName, "\""));
    }
    // Read into a local so that the template's value goes through the clamp in SetVolume.
    float v = sourceVolume;
    fields.Read("volume", v);
    SetVolume(v);
    fields.Read("loop", loop);
    fields.Read("playOnAwake", playOnAwake);
    fields.Read("priority", priority);
    fields.Read("output", outputAudioMixerGroup);
    fields.Read("dopplerLevel", dopplerLevel);
}

void AudioSource::OnEnable() {
    if (playOnAwake && currentClip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

bool AudioSource::SetClip(std::string_view clipName) {
    AudioSystem* audio = System();
    AudioClipPtr found = audio ? audio->FindClip(clipName) : nullptr;
    if (!found) return false;
    currentClip = std::move(found);
    return true;
}

void AudioSource::Play() {
    AudioSystem* audio = System();
    if (!audio || !currentClip) return;
    // Gives back this source's own voice first, so a restart can succeed even when all the other
    // voices are busy.
    audio->StopVoice(ticket);
    VoiceRequest request;
    request.clip = currentClip;
    request.sourceVolume = sourceVolume;
    request.loop = loop;
    request.group = outputAudioMixerGroup;
    request.position = transform().position();
    request.priority = priority;
    request.startTime = audio->now();
    // If no voice was free the ticket is invalid, and isPlaying reports false.
    ticket = audio->StartVoice(std::move(request));
}

void AudioSource::Stop() {
    if (AudioSystem* audio = System()) audio->StopVoice(ticket);
    ticket = VoiceTicket{};
}

void AudioSource::Pause() {
    if (AudioSystem* audio = System()) audio->PauseVoice(ticket);
}

void AudioSource::UnPause() {
    if (AudioSystem* audio = System()) audio->ResumeVoice(ticket);
}

bool AudioSource::isPlaying() const {
    AudioSystem* audio = System();
    return audio && audio->VoicePlaying(ticket);
}

bool AudioSource::isPaused() const {
    AudioSystem* audio = System();
    return audio && audio->VoicePaused(ticket);
}

void AudioSource::SetVolume(float volume) {
    // Stored even when nothing plays, so the next Play starts with it.
    sourceVolume = Clamp01(volume);
    if (AudioSystem* audio = System()) audio->SetVoiceVolume(ticket, sourceVolume);
}

} // namespace engine
