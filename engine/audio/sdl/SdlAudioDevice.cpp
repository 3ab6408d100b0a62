#include "engine/audio/sdl/SdlAudioDevice.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

struct SdlAudioDevice::Session {
    ~Session() {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The limiter over the summed output, run by the mixer's thread after every mix.
    std::unique_ptr<Limiter> limiter;
    SDL_AudioFormat format = 0;
    int channels = 0;

    static void PostMix(void* session, Uint8* stream, int bytes) {
        auto* self = static_cast<Session*>(session);
        if (!self->limiter || bytes <= 0) return;
        if (self->format == AUDIO_S16SYS) {
            const auto frames = static_cast<size_t>(bytes) / (sizeof(std::int16_t) * static_cast<size_t>(self->channels));
            self->limiter->Process(reinterpret_cast<std::int16_t*>(stream), frames, self->channels);
        } else if (self->format == AUDIO_F32SYS) {
            const auto frames = static_cast<size_t>(bytes) / (sizeof(float) * static_cast<size_t>(self->channels));
            self->limiter->Process(reinterpret_cast<float*>(stream), frames, self->channels);
        }
    }
};

namespace {

// Makes a mixer chunk of the samples (null, with the mixer's reason logged, when it cannot).
// pcm receives the chunk's sound when the chunk only points at it (made in the output's format)
// and stays empty when the mixer owns the chunk's memory.
Mix_Chunk* MakeChunk(const std::string& name, const std::vector<float>& samples, int sampleRate,
                     std::vector<std::uint8_t>& pcm);

// A clip as the mixer holds it, its chunk made when it first plays. It keeps the session
// alive: chunks must be freed before the mixer closes.
class SdlClip final : public AudioClip {
public:
    SdlClip(std::string clipName, float lengthSeconds, AudioDevice::SampleMaker makeSamples, int rate,
            std::shared_ptr<SdlAudioDevice::Session> owner)
        : AudioClip(std::move(clipName), lengthSeconds), maker(std::move(makeSamples)), sampleRate(rate),
          session(std::move(owner)) {}
    ~SdlClip() override {
        if (chunk) Mix_FreeChunk(chunk);
    }

    // Null when the clip cannot be made (said once).
    Mix_Chunk* Chunk() const {
        if (!chunk && maker) {
            const std::vector<float> samples = maker();
            maker = nullptr; // its description is not needed again
            chunk = MakeChunk(name(), samples, sampleRate, sound);
        }
        return chunk;
    }

private:
    // Made on the first play (the device's own thread; the mixer only reads a chunk it was given).
    mutable AudioDevice::SampleMaker maker;
    mutable Mix_Chunk* chunk = nullptr;
    mutable std::vector<std::uint8_t> sound;
    int sampleRate;
    std::shared_ptr<SdlAudioDevice::Session> session;
};

std::int16_t ToS16(float sample) { return static_cast<std::int16_t>(Clamp(sample, -1.0f, 1.0f) * 32767.0f); }

} // namespace

std::vector<std::uint8_t> MonoWav(const std::vector<float>& samples, int rate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> wav(44 + static_cast<size_t>(dataBytes));
    std::uint8_t* at = wav.data();
    auto text = [&at](const char* s) {
        std::memcpy(at, s, 4);
        at += 4;
    };
    auto number = [&at](std::uint32_t value, int bytes) { // little-endian
        for (int i = 0; i < bytes; ++i) *at++ = static_cast<std::uint8_t>((value >> (8 * i)) & 0xff);
    };
    text("RIFF");
    number(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    number(16, 4);
    number(1, 2); // PCM
    number(1, 2); // mono
    number(static_cast<std::uint32_t>(rate), 4);
    number(static_cast<std::uint32_t>(rate * 2), 4);
    number(2, 2);
    number(16, 2);
    text("data");
    number(dataBytes, 4);
    for (float s : samples) number(static_cast<std::uint16_t>(ToS16(s)), 2);
    return wav;
}

std::vector<std::uint8_t> OutputPcm(const std::vector<float>& samples, int sampleRate, int outputRate,
                                    std::uint16_t format, int channels) {
    std::vector<std::uint8_t> pcm;
    if (sampleRate != outputRate || channels <= 0 || (format != AUDIO_S16SYS && format != AUDIO_F32SYS)) return pcm;
    const size_t sampleBytes = format == AUDIO_S16SYS ? sizeof(std::int16_t) : sizeof(float);
    pcm.resize(samples.size() * static_cast<size_t>(channels) * sampleBytes);
    std::uint8_t* out = pcm.data();
    for (float s : samples) {
        const std::int16_t v = ToS16(s);
        // As the mixer widens a 16-bit sample to float.
        const float f = static_cast<float>(v) / 32768.0f;
        for (int c = 0; c < channels; ++c, out += sampleBytes) {
            if (format == AUDIO_S16SYS) std::memcpy(out, &v, sizeof v);
            else std::memcpy(out, &f, sizeof f);
        }
    }
    return pcm;
}

namespace {

int MixVolume(float volume, float headroom) {
    return static_cast<int>(Clamp01(volume) * Clamp01(headroom) * MIX_MAX_VOLUME + 0.5f);
}

} // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning("audio", Cat("no sound: ", SDL_GetError()));
        return nullptr;
    }
    // Short buffer: a click should sound with the tap, not a tenth of a second later.
    if (Mix_OpenAudio(OUTPUT_RATE, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LogWarning("audio", Cat("no sound: ", Mix_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(VOICES);
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(std::make_shared<Session>()));
    // The limiter stands from the first sound on; the mixer settings may tune it later.
    device->SetMasterOutput(MasterOutput{});
    return device;
}

SdlAudioDevice::SdlAudioDevice(std::shared_ptr<Session> mixerSession)
    : session(std::move(mixerSession)), playing(VOICES), paused(VOICES, false) {}

void SdlAudioDevice::SetMasterOutput(const MasterOutput& settings) {
    AudioDevice::SetMasterOutput(settings);
    // Taking the hook away first waits for a mix in progress, so the old limiter is not in use.
    Mix_SetPostMix(nullptr, nullptr);
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || channels <= 0) return;
    if (format != AUDIO_S16SYS && format != AUDIO_F32SYS) {
        LogWarning("audio", Cat("sound output format ", format, " has no limiter; loud fights may clip"));
        return;
    }
    session->format = format;
    session->channels = channels;
    session->limiter = std::make_unique<Limiter>(settings, rate);
    Mix_SetPostMix(&Session::PostMix, session.get());
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    playing.clear();
}

namespace {

Mix_Chunk* MakeChunk(const std::string& name, const std::vector<float>& samples, int sampleRate,
                     std::vector<std::uint8_t>& pcm) {
    int outputRate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&outputRate, &format, &channels) != 0 && !samples.empty()) {
        pcm = OutputPcm(samples, sampleRate, outputRate, format, channels);
        if (!pcm.empty())
            if (Mix_Chunk* chunk = Mix_QuickLoad_RAW(pcm.data(), static_cast<Uint32>(pcm.size()))) return chunk;
        pcm.clear();
    }
    std::vector<std::uint8_t> wav = MonoWav(samples, sampleRate);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) LogError("audio", Cat("sound \"", name, "\" could not be made: ", Mix_GetError()));
    return chunk;
}

} // namespace

AudioClipPtr SdlAudioDevice::CreateClip(const std::string& name, float lengthSeconds, SampleMaker makeSamples,
                                        int sampleRate) {
    return std::make_shared<SdlClip>(name, lengthSeconds, std::move(makeSamples), sampleRate, session);
}

bool SdlAudioDevice::Play(int voice, const VoiceRequest& request) {
    const auto* clip = dynamic_cast<const SdlClip*>(request.clip.get());
    if (!Valid(voice) || !clip) return false;
    Mix_Chunk* chunk = clip->Chunk();
    if (!chunk) return false;
    Mix_HaltChannel(voice);
    paused[static_cast<size_t>(voice)] = false;
    Mix_Volume(voice, MixVolume(request.volume, masterOutput.headroom));
    if (Mix_PlayChannel(voice, chunk, request.loop ? -1 : 0) < 0) {
        playing[static_cast<size_t>(voice)].reset();
        return false;
    }
    playing[static_cast<size_t>(voice)] = request.clip;
    return true;
}

void SdlAudioDevice::Stop(int voice) {
    if (!Valid(voice)) return;
    Mix_HaltChannel(voice);
    playing[static_cast<size_t>(voice)].reset();
    paused[static_cast<size_t>(voice)] = false;
}

void SdlAudioDevice::Pause(int voice) {
    if (!Valid(voice) || !Mix_Playing(voice)) return;
    Mix_Pause(voice);
    paused[static_cast<size_t>(voice)] = true;
}

void SdlAudioDevice::Resume(int voice, float now) {
    (void)now;
    if (!Valid(voice)) return;
    Mix_Resume(voice);
    paused[static_cast<size_t>(voice)] = false;
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
    if (Valid(voice)) Mix_Volume(voice, MixVolume(volume, masterOutput.headroom));
}

// Mix_Playing counts a paused channel as playing.
bool SdlAudioDevice::IsPlaying(int voice) const {
    return Valid(voice) && Mix_Playing(voice) && !paused[static_cast<size_t>(voice)];
}

bool SdlAudioDevice::IsPaused(int voice) const {
    return Valid(voice) && Mix_Playing(voice) && paused[static_cast<size_t>(voice)];
}

} // namespace engine
