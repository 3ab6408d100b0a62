#pragma once
// The achievements list ("AchievementsScene": every achievement with its picture, title,
// description and a check mark once unlocked) and the toast that shows each new unlock for
// three seconds over whatever scene is up, one after another.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progress/AchievementId.h"

#include <string>
#include <vector>

namespace engine {
class Engine;
class Image;
class Object;
class RectTransform;
class Text;
} // namespace engine

namespace menus {

class AchievementCard : public engine::Component {
public:
    engine::Handle<engine::Text> title, description;
    engine::Handle<engine::Image> image, check;

    void Configure(const engine::Fields& fields) override;
    void Show(progress::AchievementId id);
};

class AchievementsMenu : public engine::Component {
public:
    static constexpr const char* CARD_TEMPLATE = "Prefab/AchievementCard";
    // The hidden card the cards are made beside.
    engine::Handle<engine::Object> achievementPrefab;

    void Configure(const engine::Fields& fields) override;
    void Start() override;
    // Escape is the back button.
    void Update() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;
    void MainMenuButton();
};

class AchievementPopup : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "Prefab/AchievementPopup";
    static constexpr float SHOW_SECONDS = 3.0f;

    inline static AchievementPopup* instance = nullptr;
    // Waiting toasts, oldest first, each id once.
    inline static std::vector<progress::AchievementId> achievementsToShow;

    engine::Handle<engine::Text> title, description;
    engine::Handle<engine::Image> achievementImage;
    // The panel that is shown and hidden (the popup's own object stays active so that it
    // keeps counting).
    engine::Handle<engine::Object> panel;
    float shownTime = 0.0f;

    // Queued by the achievements store on each unlock.
    static void AddShowAchievement(engine::Engine& engine, progress::AchievementId id);
    static void ShowAchievement(engine::Engine& engine);
    static bool IsShowing();
    // Back to the state of a fresh process (tests only).
    static void ResetForTests();

    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void FinishShowingAchievement();

private:
    void Display(progress::AchievementId id);
    bool showing = false;
};

// "Achievements/" and the id's name: the picture of an achievement.
std::string AchievementPicture(progress::AchievementId id);

} // namespace menus
