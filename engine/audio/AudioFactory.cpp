#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioDevice.h"
#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/core/Templates.h"

namespace engine {

std::shared_ptr<AudioSystem> CreateAudioSystem(bool headless) {
    if (!headless) {
        if (auto device = SdlAudioDevice::Open()) return std::make_shared<AudioSystem>(std::move(device));
        // A machine without sound still plays the game; Open has said why.
    }
    return std::make_shared<AudioSystem>(std::make_unique<NullAudioDevice>(NullAudioDevice::DEFAULT_VOICES, false));
}

void RegisterAudioComponents() { ComponentRegistry::Global().Register<AudioSource>("AudioSource"); }

} // namespace engine
