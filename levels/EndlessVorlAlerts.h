#pragma once
// The survival night's first-sighting alerts: once a second the alert manager looks for an
// undead kind of its watch list that has come past the enemy wall for the first time in this
// run, and shows a clickable icon for it (at most one new icon a second). A click opens the
// popup that explains the kind and holds the battle until it is closed.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progress/UnitType.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Object;
class Text;
} // namespace engine

namespace levels {

using UnitType = progress::UnitType;

// One alert slot under the manager: its icon image; its object carries the button.
class EndlessVorlAlert : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    engine::Handle<engine::Image> image;
};

// What one shown alert does when clicked: hides itself and opens the popup on its kind.
struct AlertClickHandler {
    engine::Handle<EndlessVorlAlert> capturedAlert;
    UnitType capturedType = UnitType::ZOMBIE;
    void operator()() const;
};

// The popup's record of one watched kind (term keys and sprite names).
struct UnitData {
    UnitType type = UnitType::MINION;
    std::string title, description, points;
    std::string notificationImage; // the alert icon
    std::string actionImage;       // the picture in the popup
};

class EndlessVorlsNewUnitMenu : public engine::Component {
public:
    inline static EndlessVorlsNewUnitMenu* instance = nullptr;

    std::vector<UnitData> units;
    engine::Handle<engine::Text> title, description, points;
    engine::Handle<engine::Image> preview;

    // Fields: units ([{type, title, description, points, notificationImage, actionImage}]),
    // title, description, points, preview (object paths).
    void Configure(const engine::Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void Update() override;
    // Escape closes the popup here, after the battle's own Escape (the pause menu) has seen
    // that the popup is open and left it alone.
    void LateUpdate() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    // The first record of the kind; an empty record (no sprites, no terms) when none.
    UnitData GetNewUnitData(UnitType kind) const;
    // Opens the popup on the kind's record and pauses the battle; a kind without a record
    // does nothing.
    void Show(UnitType kind);
    // Closes the popup and gives back the time scale it paused from; a pause menu open
    // meanwhile keeps the battle paused.
    void Hide();
    bool IsShown() const;

private:
    std::string Term(const std::string& key) const;
    bool shown = false;
    float scaleBeforeShow = 1.0f;
};

class EndlessVorlAlertManager : public engine::Component {
public:
    // In the order they are looked for (one new alert a second).
    static const std::vector<UnitType>& unitsToCheckFor();

    engine::Handle<EndlessVorlsNewUnitMenu> newUnitMenu;

    // Fields: newUnitMenu (object path of the popup; the HUD's own when not given). The
    // manager wakes it at start-up.
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void OnDestroy() override;

    // Not yet alerted in this run and a unit of the kind has come past the enemy wall.
    bool IsNewlyMet(UnitType kind) const;
    void CheckForNewEnemies();
    // Every alert slot under the manager, inactive ones included, in child order.
    std::vector<EndlessVorlAlert*> Alerts() const;

private:
    // Outside the survival mode the manager takes itself away; false then.
    bool KeepForThisBattle();
};

} // namespace levels
