#include "battle/SoundManager.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

#include "battle/GameController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"

namespace battle {

namespace {

const char* const TEMPLATE = "Prefab/SoundManager";
const char* const OBJECT_NAME = "SoundManager";

struct CameraPlacement {
    engine::Vec3 position;
    float screenWidth;
};

// Where the main camera is and how wide the screen is in world units. For now the object
// tagged "MainCamera" with the battle's standard view size; this becomes the drawing
// facility's main camera once that is in.
CameraPlacement MainCameraPlacement(engine::Engine& engine) {
    auto* render = engine.Get<engine::RenderSystem>();
    if (engine::Camera* camera = render ? render->MainCamera() : nullptr)
        return {camera->transform().position(), camera->ScreenWidth()};
    // No drawing facility (a bare test engine): the battle's standard view.
    CameraView view;
    if (engine::Object* camera = engine.FindWithTag("MainCamera")) view.position = camera->transform().position();
    return {view.position, 2.0f * view.orthographicSize * view.aspect};
}

// Inclusive edges; y is not tested.
bool Audible(const CameraPlacement& camera, engine::Vec3 p, bool onScreenOnly) {
    const float half = camera.screenWidth / 2.0f;
    return !onScreenOnly || (camera.position.x - half <= p.x && p.x <= camera.position.x + half);
}

} // namespace

engine::Vec3 SoundManager::MainCameraPosition(engine::Engine& engine) { return MainCameraPlacement(engine).position; }

SoundManager::~SoundManager() {
    // The engine may be torn down without removal calls; a later engine in the same process
    // must be able to make its own manager. A duplicate going away changes nothing.
    if (instance == this || instance == nullptr) {
        if (instance == this) instance = nullptr;
        hasInit = false;
        hasLoaded = false;
    }
}

void SoundManager::Configure(const engine::Fields& fields) {
    fields.Read("UIMixerGroup", UIMixerGroup);
    fields.Read("defaultMixerGroup", defaultMixerGroup);
    fields.Read("duck1MixerGroup", duck1MixerGroup);
    fields.Read("duck2MixerGroup", duck2MixerGroup);
    fields.Read("duck3MixerGroup", duck3MixerGroup);
}

void SoundManager::Init(engine::Engine& engine) {
    if (hasInit || instance || engine.Find(OBJECT_NAME)) return;
    // Set even when the template is missing: one log line, not one per sound.
    hasInit = true;
    if (engine::Object* o = engine.Instantiate(TEMPLATE)) o->SetName(OBJECT_NAME);
}

void SoundManager::Start() {
    if (instance && instance != this) {
        engine().Destroy(&object());
        return;
    }
    hasInit = true;
    instance = this;
    for (int i = 0; i < NUM_AUDIO_SOURCES; ++i) {
        engine::Object* child = engine().CreateObject("AudioSource", &object());
        auto* source = child->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->dopplerLevel = 0.0f;
        sources[static_cast<size_t>(i)] = source;
    }
    object().DontDestroyOnLoad();
    Load(true);
}

void SoundManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::string SoundManager::GroupName(const std::string& clipName) {
    const size_t cut = clipName.rfind('_');
    return cut == std::string::npos ? clipName : clipName.substr(0, cut);
}

void SoundManager::Load(bool ignored) {
    (void)ignored;
    clipsByName.clear();
    hasLibrary = false;
    if (engine::AudioSystem* audio = engine().Get<engine::AudioSystem>()) {
        hasLibrary = true;
        audio->Attach(engine());
        for (const engine::AudioClipPtr& clip : audio->Clips()) clipsByName[GroupName(clip->name())].push_back(clip);
    }
    hasLoaded = true;
}

std::string SoundManager::GetMixerGroup(MixerChannel channel) const {
    switch (channel) {
    case MixerChannel::UI: return UIMixerGroup;
    case MixerChannel::DEFAULT: return defaultMixerGroup;
    case MixerChannel::DUCK1: return duck1MixerGroup;
    case MixerChannel::DUCK2: return duck2MixerGroup;
    case MixerChannel::DUCK3: return duck3MixerGroup;
    }
    return {};
}

void SoundManager::PlayRandomSound(engine::Engine& engine, const std::string& group, engine::Vec3 p, float volume,
                                   bool onScreenOnly, int priority, MixerChannel channel) {
    if (!hasInit) Init(engine);
    if (!hasLoaded || !instance) return;
    auto it = instance->clipsByName.find(group);
    if (it == instance->clipsByName.end() || it->second.empty()) {
        instance->WarnUnknownGroup(group);
        return;
    }
    const CameraPlacement camera = MainCameraPlacement(engine);
    if (!Audible(camera, p, onScreenOnly)) return;
    const auto& clips = it->second;
    // Which variant plays is cosmetic: the cosmetic stream, so sounds never change a battle.
    const auto pick = static_cast<size_t>(engine.cosmeticRandom().Range(0, static_cast<int>(clips.size())));
    instance->PlayOnFreeSource(clips[pick], p, camera.position.z, volume, priority, channel);
}

void SoundManager::PlayRandomSound(engine::Engine& engine, const engine::AudioClipPtr& clip, engine::Vec3 p,
                                   float volume, bool onScreenOnly, int priority, MixerChannel channel) {
    if (!hasInit) Init(engine);
    if (!hasLoaded || !instance || !clip) return;
    const CameraPlacement camera = MainCameraPlacement(engine);
    if (!Audible(camera, p, onScreenOnly)) return;
    instance->PlayOnFreeSource(clip, p, camera.position.z, volume, priority, channel);
}

void SoundManager::WarnUnknownGroup(const std::string& group) {
    // Once per name and run: a sound the code plays but nobody authored shows up in the smoke
    // runs' logs without flooding a long battle. Without a sound facility every group is
    // unknown and none is missing.
    if (!hasLibrary || !warnedGroups.insert(group).second) return;
    engine::LogWarning("sound", engine::Cat("no sound group \"", group, "\" in Sounds; it plays nothing"));
}

void SoundManager::PlayOnFreeSource(const engine::AudioClipPtr& clip, engine::Vec3 p, float cameraZ, float volume,
                                    int priority, MixerChannel channel) {
    // Each handle is read once: reading one locks its weak reference.
    engine::AudioSource* chosen = nullptr;
    for (const auto& source : sources) {
        engine::AudioSource* s = source.get();
        if (s && !s->isPlaying()) {
            chosen = s;
            break;
        }
    }
    if (!chosen) {
        for (const auto& source : sources) {
            engine::AudioSource* s = source.get();
            if (s && s->priority > priority) {
                chosen = s;
                break;
            }
        }
    }
    if (!chosen) return;
    chosen->transform().SetPosition(engine::Vec3{p.x, p.y, cameraZ});
    chosen->outputAudioMixerGroup = GetMixerGroup(channel);
    chosen->priority = priority;
    chosen->SetVolume(volume);
    chosen->SetClip(clip);
    chosen->Play();
}

} // namespace battle
