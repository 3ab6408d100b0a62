#pragma once
// Small pieces every menu screen shares: showing and hiding optional objects, a localised
// term with the key as its fallback, the menus' interstitial and the scene changes that
// all go through the scene loader.
#include "engine/core/Handle.h"

#include <string>
#include <string_view>

namespace engine {
class Engine;
class Object;
class Text;
} // namespace engine

namespace menus {

void SetShown(engine::Object* object, bool shown);
template <class T> void SetShown(const engine::Handle<T>& handle, bool shown) {
    if constexpr (std::is_same_v<T, engine::Object>) {
        SetShown(handle.get(), shown);
    } else {
        if (handle) SetShown(&handle->object(), shown);
    }
}

// The term's text in the player's language; the key itself when it has none, so a missing
// translation is seen rather than blank.
std::string Localized(engine::Engine& engine, std::string_view term);
// A counted word in the form the count takes ("1 night", "2 nights"), as Localized.
std::string LocalizedCount(engine::Engine& engine, std::string_view term, long count);

// The menus ask for an interstitial with the placement "time" on the Google Play channel only.
void ShowMenuInterstitial(engine::Engine& engine);

// Loads a scene through the scene loader with the game's minimum time.
void LoadScene(engine::Engine& engine, const std::string& scene, bool showLoadingImage);

// Hides a button whose scene this build does not hold, so no button leads nowhere.
void HideUnlessSceneExists(engine::Engine& engine, engine::Object* button, std::string_view scene);

// One press of Escape closes one screen: the screen that answers it marks it taken for the
// frame, and the screens under it leave it alone.
bool EscapeTaken(engine::Engine& engine);
void TakeEscape(engine::Engine& engine);

// ASCII letters in lower case.
std::string LowerCase(std::string_view text);

} // namespace menus
