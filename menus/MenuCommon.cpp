/*
 * Helpers through which the menu screens toggle objects, look up texts, change scenes and share
 * the Escape key. They tolerate missing objects and a missing localization service, so callers
 * need no checks of their own. The one piece of state is the frame on which Escape was last taken.
 */
#include "menus/MenuCommon.h"

#include "bridge/AdManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "menus/LoadingScreen.h"

namespace menus {

// Compares the object's own flag, not its parents', and makes no SetActive call when nothing would
// change.
void SetShown(engine::Object* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

std::string Localized(engine::Engine& engine, std::string_view term) {
    auto* localization = engine.Get<engine::Localization>();
    std::string text = localization ? localization->GetTerm(term) : std::string();
    // A missing service and a missing translation both arrive here as empty text, so one test
    // covers the two.
    return text.empty() ? std::string(term) : text;
}

std::string LocalizedCount(engine::Engine& engine, std::string_view term, long count) {
    auto* localization = engine.Get<engine::Localization>();
    std::string text = localization ? localization->GetCountedTerm(term, count) : std::string();
    return text.empty() ? std::string(term) : text;
}

void ShowMenuInterstitial(engine::Engine& engine) {
    bridge::AdManager& manager = bridge::AdManager::instance(engine);
    if (manager.platform == bridge::DistributionChannel::Google_Play && manager.adManager)
        manager.adManager->showInterstitialAd("time");
}

void LoadScene(engine::Engine& engine, const std::string& scene, bool showLoadingImage) {
    LoadingScreen::LoadLevel(engine, scene, showLoadingImage, LoadingScreen::DEFAULT_MINIMUM_SECONDS);
}

namespace {
// Shared by all screens and never cleared: a press taken on frame 120 blocks the others during 120
// and no longer matches on 121. The initial -1 means none taken yet.
long escapeTakenOnFrame = -1;
} // namespace

bool EscapeTaken(engine::Engine& engine) { return escapeTakenOnFrame == engine.time().frameCount; }
void TakeEscape(engine::Engine& engine) { escapeTakenOnFrame = engine.time().frameCount; }

// Bytes outside A to Z are copied unchanged, so accented letters in UTF-8 stay intact but keep
// their case.
std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Only ever hides. A button already inactive is not turned on because its scene exists.
void HideUnlessSceneExists(engine::Engine& engine, engine::Object* button, std::string_view scene) {
    if (button && !engine.scenes().Exists(scene)) button->SetActive(false);
}

} // namespace menus
