#pragma once
// Sound through SDL2_mixer: one mixer channel per voice, each clip a mixer chunk made from
// the synthesiser's samples. Volumes are set per channel; the mixer itself stays at full.
#include "engine/audio/AudioDevice.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// A mono 16-bit WAV file in memory of the synthesiser's samples (-1..1).
std::vector<std::uint8_t> MonoWav(const std::vector<float>& samples, int rate);
// The samples in the mixer's output format (an SDL audio format: 16-bit or float) and channel
// count, the same value on every channel: what the mixer's conversion of MonoWav's file holds,
// at its final size. (Converting, the mixer keeps the buffer it converted in, sized for its
// widest step: twice the sound for 16-bit stereo, so every clip stayed resident twice over.)
// Empty for a rate change or another format, which the mixer's own conversion then does.
std::vector<std::uint8_t> OutputPcm(const std::vector<float>& samples, int sampleRate, int outputRate,
                                    std::uint16_t format, int channels);

class SdlAudioDevice final : public AudioDevice {
public:
    static constexpr int VOICES = 32;
    static constexpr int OUTPUT_RATE = 44100;

    // nullptr (logged) when the machine's sound output cannot be opened.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int voiceCount() const override { return VOICES; }
    bool WantsSamples() const override { return true; }
    // The clip's mixer chunk is made when it first plays.
    AudioClipPtr CreateClip(const std::string& name, float lengthSeconds, SampleMaker makeSamples,
                            int sampleRate) override;

    bool Play(int voice, const VoiceRequest& request) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice, float now) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    bool IsPaused(int voice) const override;
    // Headroom on every channel's volume and the limiter on the mixer's output.
    void SetMasterOutput(const MasterOutput& settings) override;

    // Keeps the mixer open while any chunk made by it still exists.
    struct Session;

private:
    explicit SdlAudioDevice(std::shared_ptr<Session> session);
    bool Valid(int voice) const { return voice >= 0 && voice < VOICES; }

    std::shared_ptr<Session> session;
    // What each channel plays, so a clip is not freed under the mixer's feet.
    std::vector<AudioClipPtr> playing;
    // Our own pause flags: the mixer marks a pause with the tick count, which reads as "not
    // paused" in the first millisecond after start.
    std::vector<bool> paused;
};

} // namespace engine
