#include "engine/runtime/Runtime.h"

#include "engine/base/Log.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderFactory.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/DemoDirector.h"
#include "engine/runtime/FramePacer.h"
#include "engine/text/Localization.h"
#include "engine/ui/TextMetricsMeasure.h"
#include "engine/ui/UiSystem.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace engine {

namespace {

constexpr const char* GAME_DIR_NAME = "statuewars";
// Player preference (1 on, 0 off): the window fills the desktop; kept between runs.
constexpr const char* FULLSCREEN_KEY = "fullscreen";
// A headless run whose game time stays frozen (a pause nobody lifts) still ends: after this
// many real seconds beyond its --seconds budget it stops with a warning.
constexpr double FROZEN_RUN_GRACE_SECONDS = 600.0;

double NowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

Runtime::Runtime(RuntimeOptions options) : opts(std::move(options)) {}

Runtime::~Runtime() {
    // Objects go before the services they may call into while being destroyed.
    engineInstance.reset();
}

std::string Runtime::DefaultContentDir() {
#ifdef GAME_CONTENT_DIR
    return GAME_CONTENT_DIR;
#else
    return "content";
#endif
}

bool Runtime::Init(const std::string& firstScene, std::string& error) {
    std::string contentDir = opts.contentDir.empty() ? DefaultContentDir() : opts.contentDir;
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::path(contentDir) / "Scenes", ec)) {
        error = "no game content in '" + contentDir + "' (expected a Scenes folder there)";
        return false;
    }
    engineInstance = std::make_unique<Engine>(ContentStore(contentDir));
    Engine& e = *engineInstance;
    if (opts.seed) {
        e.random().Seed(*opts.seed);
        e.cosmeticRandom().Seed(*opts.seed ^ 0x9E3779B9u);
    }

    // Facilities in the order the loop must drive them: input first, drawing last.
    e.Set<InputSystem>(CreateInputSystem(opts.headless));
    UiSystem* ui = CreateUiSystem(e);
    e.Set<PhysicsWorld>(CreatePhysicsWorld(e));
    e.Set<AudioSystem>(CreateAudioSystem(opts.headless));
    RenderSettings renderSettings;
    // A headless screenshot needs real pixels: the offscreen software renderer draws them.
    renderSettings.pixelsWhenHeadless = !opts.screenshotPath.empty();
    RenderSystem* render = e.Set<RenderSystem>(CreateRenderSystem(e, opts.headless, renderSettings));
    // Headless nobody sees a frame: only the one a screenshot saves is collected, sorted and drawn.
    if (render && opts.headless) {
        render->SetDrawOnlyForScreenshots(true);
        render->SetScreenshotToCome(!opts.screenshotPath.empty());
    }
    // Layout measures text with the same font metrics the drawing uses, headless too.
    if (render && render->textMetrics()) ui->SetTextMeasure(std::make_shared<TextMetricsMeasure>(*render->textMetrics()));
    auto* localization = e.Set<Localization>(std::make_shared<Localization>(e.content()));
    // A language is offered only when the game's fonts draw all its texts.
    if (render && render->textMetrics() && render->textMetrics()->FontsAvailable()) {
        TextMetrics* metrics = render->textMetrics();
        localization->SetScriptCheck([metrics](std::string_view text) { return metrics->AllGlyphsProvided(text); });
    }
    if (!opts.language.empty()) {
        if (!localization->IsOffered(opts.language)) {
            std::string names;
            for (const std::string& name : localization->OfferedLanguages()) names += (names.empty() ? "" : ", ") + name;
            error = "--language: no language \"" + opts.language + "\" to play in (offered: " + names + ")";
            optionRefused = true;
            return false;
        }
        localization->FixLanguage(opts.language);
    }
    RegisterPhysicsComponents();
    RegisterAudioComponents();
    RegisterRenderComponents();
    RegisterAnimationComponents();
    RegisterUiComponents();
    RegisterDemoComponents();

    std::filesystem::path prefsFile = opts.dataDir.empty()
                                          ? PlayerPrefs::DefaultFile(GAME_DIR_NAME)
                                          : std::filesystem::path(opts.dataDir) / "prefs.json";
    playerPrefs = std::make_shared<PlayerPrefs>(prefsFile);
    playerPrefs->Load();
    e.Set<PlayerPrefs>(playerPrefs);
    if (render && playerPrefs->GetInt(FULLSCREEN_KEY, 0) == 1) render->renderer().SetFullscreen(true);

    for (auto& hook : hooks) {
        if (!hook(e, opts, error)) {
            if (error.empty()) error = "start-up failed";
            return false;
        }
    }

    std::string scene = opts.scene.empty() ? firstScene : opts.scene;
    if (!e.scenes().Exists(scene)) {
        error = "no scene named '" + scene + "'";
        return false;
    }
    e.scenes().LoadScene(scene);
    return true;
}

void Runtime::Frame() {
    Engine& e = *engineInstance;
    if (opts.headless) {
        e.Frame(HEADLESS_FRAME_SECONDS);
        return;
    }
    double now = NowSeconds();
    float delta = lastFrameClock < 0 ? HEADLESS_FRAME_SECONDS : static_cast<float>(now - lastFrameClock);
    lastFrameClock = now;
    e.Frame(delta);
    ToggleFullscreenOnF11();
}

void Runtime::ToggleFullscreenOnF11() {
    Engine& e = *engineInstance;
    auto* input = e.Get<InputSystem>();
    auto* render = e.Get<RenderSystem>();
    if (!input || !render || !input->GetKeyDown(Key::F11)) return;
    bool on = !render->renderer().IsFullscreen();
    if (!render->renderer().SetFullscreen(on)) return;
    if (playerPrefs) {
        playerPrefs->SetInt(FULLSCREEN_KEY, on ? 1 : 0);
        playerPrefs->Save();
    }
}

bool Runtime::Finished() const {
    const Engine& e = *engineInstance;
    if (e.QuitRequested()) return true;
    if (opts.seconds) {
        if (e.time().time >= *opts.seconds) return true;
        if (opts.headless && e.time().unscaledTime >= *opts.seconds + FROZEN_RUN_GRACE_SECONDS) {
            LogWarning("runtime", "game time stayed frozen; ending the run");
            return true;
        }
    }
    return false;
}

int Runtime::Run() {
    Engine& e = *engineInstance;
    RenderSystem* drawing = opts.headless ? nullptr : e.Get<RenderSystem>();
    FramePacer pacer(drawing && drawing->renderer().PresentWaitsForDisplay(),
                     drawing ? drawing->renderer().RefreshSeconds() : 0.0);
    while (!Finished()) {
        double frameStart = NowSeconds();
        if (!opts.screenshotPath.empty() && !screenshotTaken && e.time().time >= opts.screenshotAt) {
            screenshotTaken = true;
            if (auto* render = e.Get<RenderSystem>()) {
                // The picture is of this frame; the run ends once it is written.
                render->RequestScreenshot(opts.screenshotPath, [&e](bool ok) { e.Quit(ok ? 0 : 1); });
            } else {
                LogError("runtime", "no drawing facility to take a screenshot with");
                e.Quit(1);
            }
        }
        Frame();
        if (!opts.headless && !e.QuitRequested()) {
            // Without a vsynced present the loop would spin.
            const double wait = pacer.SecondsToWait(frameStart, NowSeconds());
            if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
    LogInfo("runtime", Cat("ran ", e.time().fixedStepCount, " physics steps in ", e.time().time,
                           " game seconds (", e.time().frameCount, " frames)"));
    // A picture asked for after the run's end used to be skipped with a clean exit.
    if (!opts.screenshotPath.empty() && !screenshotTaken) {
        LogError("runtime", Cat("the run ended at ", e.time().time, " game seconds, before --screenshot-at ",
                                opts.screenshotAt, "; no screenshot taken"));
        if (playerPrefs) playerPrefs->Save();
        return e.ExitCode() != 0 ? e.ExitCode() : 1;
    }
    if (playerPrefs && !playerPrefs->Save()) LogWarning("runtime", "saving the preferences failed");
    return e.ExitCode();
}

} // namespace engine
