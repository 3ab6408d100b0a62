/*
 * Loads the mixer settings and clips, then lends the device's voices to callers. StartVoice hands
 * out a ticket made of a voice index and a serial number, and the other voice calls act only while
 * that serial still matches. EndFrame advances the mixer and the device, then frees voices whose
 * sound has ended.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/Synth.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: tolower is undefined for negative values, which bytes
    // above 127 can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
} // namespace

// The voice count is read from output, so output must be declared before voices in the class, and
// the device must not be null.
AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : output(std::move(device)), voices(static_cast<size_t>(output->voiceCount())) {}

// Only the first call loads anything. BeginFrame can therefore call it every frame, and the first
// engine given stays the owner.
void AudioSystem::Attach(Engine& engine) {
    if (owner) return;
    owner = &engine;
    LoadMixer(engine);
    LoadClips(engine);
}

void AudioSystem::LoadMixer(Engine& engine) {
    auto text = engine.content().ReadText("Settings/Mixer");
    if (!text) return; // the built-in groups at full volume
    Json description;
    std::string error;
    if (!TryParseJson(*text, description, &error) || !mix.Load(description, &error))
        LogError("audio", Cat("Settings/Mixer.json: ", error));
    output->SetMasterOutput(mix.master());
}

void AudioSystem::LoadClips(Engine& engine) {
    const bool wantSamples = output->WantsSamples();
    for (const std::string& name : engine.content().ListFolder("Sounds")) {
        const std::string file = "Sounds/" + name;
        auto text = engine.content().ReadText(file);
        Json description;
        std::string error;
        float length = 0.0f;
        // The checks run in order and stop at the first failure. Text that could not be read
        // leaves error empty, hence the "unreadable" below. A bad file is skipped and the rest
        // still load.
        if (!text || !TryParseJson(*text, description, &error) || !Synth::Length(description, length, &error)) {
            LogError("audio", Cat(file, ".json: ", error.empty() ? "unreadable" : error));
            continue;
        }
        // The description read above is whole (Length checked every layer), so rendering
        // it later cannot fail on it.
        AudioDevice::SampleMaker make;
        // The maker owns its copies of the description and the name, since it may run long after
        // this loop has ended. It stays empty for a device that wants no samples.
        if (wantSamples)
            make = [description = std::move(description), name] {
                std::vector<float> samples;
                Synth::Render(description, name, samples);
                return samples;
            };
        AudioClipPtr clip = output->CreateClip(name, length, std::move(make), Synth::SAMPLE_RATE);
        if (!clip) continue;
        clipList.push_back(clip);
        // Names that differ only in case share one key: the later clip is the one found by name,
        // though both stay in clipList.
        clipsByLowerName[Lower(name)] = clip;
    }
}

AudioClipPtr AudioSystem::FindClip(std::string_view name) const {
    auto it = clipsByLowerName.find(Lower(name));
    return it == clipsByLowerName.end() ? nullptr : it->second;
}

float AudioSystem::now() const { return owner ? owner->time().unscaledTime : 0.0f; }

bool AudioSystem::TransitionToSnapshot(std::string_view name, float seconds) {
    if (!mix.TransitionTo(name, seconds, now())) {
        LogWarning("audio", Cat("no mixer snapshot \"", name, "\""));
        return false;
    }
    return true;
}

void AudioSystem::EndFrame(Engine& engine) {
    const float t = engine.time().unscaledTime;
    mix.Update(t);
    // Read after mix.Update, so a blend step made in this frame reaches the voices in this frame.
    // When the version has not moved, no volumes are sent.
    const bool volumesChanged = mix.version() != mixVersionApplied;
    mixVersionApplied = mix.version();
    output->Update(t);
    for (size_t i = 0; i < voices.size(); ++i) {
        Voice& v = voices[i];
        if (v.serial == 0) continue;
        const int id = static_cast<int>(i);
        // A paused sound does not count as playing, so both questions are needed; otherwise a
        // pause would give the voice away.
        if (!output->IsPlaying(id) && !output->IsPaused(id)) {
            v = Voice{}; // finished: the voice is free again
            continue;
        }
        if (volumesChanged) output->SetVolume(id, v.sourceVolume * mix.GroupVolume(v.group));
    }
}

VoiceTicket AudioSystem::StartVoice(VoiceRequest request) {
    if (!request.clip) return {};
    for (size_t i = 0; i < voices.size(); ++i) {
        const int id = static_cast<int>(i);
        // A voice whose sound ended since the last EndFrame still has a serial, but it can be lent
        // again at once.
        if (voices[i].serial != 0 && (output->IsPlaying(id) || output->IsPaused(id))) continue;
        // A source at 0.5 in a group at 0.5 plays at 0.25.
        request.volume = request.sourceVolume * mix.GroupVolume(request.group);
        if (!output->Play(id, request)) return {};
        // The new serial makes any older ticket for this voice stale.
        voices[i] = Voice{nextSerial++, request.sourceVolume, request.group};
        return VoiceTicket{id, voices[i].serial};
    }
    return {};
}

// If a ticket holds voice 2 with serial 7 and that voice now plays under serial 9, the ticket no
// longer matches, so a late Stop cannot cut off someone else's sound. The test for 0 keeps an
// empty ticket from matching a free voice.
bool AudioSystem::Owns(const VoiceTicket& ticket) const {
    return ticket.voice >= 0 && ticket.voice < static_cast<int>(voices.size()) &&
           voices[static_cast<size_t>(ticket.voice)].serial == ticket.serial && ticket.serial != 0;
}

void AudioSystem::StopVoice(const VoiceTicket& ticket) {
    if (!Owns(ticket)) return;
    output->Stop(ticket.voice);
    voices[static_cast<size_t>(ticket.voice)] = Voice{};
}

void AudioSystem::PauseVoice(const VoiceTicket& ticket) {
    if (Owns(ticket)) output->Pause(ticket.voice);
}

void AudioSystem::ResumeVoice(const VoiceTicket& ticket) {
    if (Owns(ticket)) output->Resume(ticket.voice, now());
}

void AudioSystem::SetVoiceVolume(const VoiceTicket& ticket, float sourceVolume) {
    if (!Owns(ticket)) return;
    Voice& v = voices[static_cast<size_t>(ticket.voice)];
    // Remembered so that EndFrame can work out the volume again when the group's volume changes.
    v.sourceVolume = sourceVolume;
    output->SetVolume(ticket.voice, sourceVolume * mix.GroupVolume(v.group));
}

bool AudioSystem::VoicePlaying(const VoiceTicket& ticket) const { return Owns(ticket) && output->IsPlaying(ticket.voice); }

bool AudioSystem::VoicePaused(const VoiceTicket& ticket) const { return Owns(ticket) && output->IsPaused(ticket.voice); }

int AudioSystem::ActiveVoiceCount() const {
    int n = 0;
    for (size_t i = 0; i < voices.size(); ++i) {
        const int id = static_cast<int>(i);
        // Asks the device as well as the serial, so a sound that has ended is not counted even
        // before EndFrame frees its voice.
        n += voices[i].serial != 0 && (output->IsPlaying(id) || output->IsPaused(id)) ? 1 : 0;
    }
    return n;
}

} // namespace engine
