#pragma once
// The campaign map of "CampaignLevelScene": one point per campaign level (child k of
// mapPoints is level k, child 0 the start), a dotted trail between consecutive points, the
// ambush markers, the flag that stands on the selected level and plays it, and the extra
// points that open after the campaign's end (levels 13 to 18). When the player has reached a
// new level, the trail toward it draws itself dot by dot while a drum marches; then the flag
// arrives. Clicking a reached point selects it and the flag glides there.
//
// The map is laid out on a screen canvas, so positions, SPACING and RANDOMNESS are in the
// canvas's units (the map's template sets them). Until every level is authored the campaign
// steps over the missing ones: the map's level is the first authored level at or after the
// campaign's (battle::PlayableCampaignLevel), and a missing level's point shows a lock and
// "Coming soon" and cannot be selected.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Image;
class Object;
} // namespace engine

namespace control {

class MapTrail : public engine::Component {
public:
    inline static MapTrail* instance = nullptr;
    // The last trail segment known to be fully drawn; survives scene changes, so a drawn
    // trail shows complete at once on the next visit.
    inline static int levelDisplayedTo = -1;

    engine::Handle<engine::Object> firstDot, playButton, mapPoints, extraMapPoints, showMapPoints, showExtraMapPoints,
        selectButtonPrefab, turmpetMan;
    engine::Handle<engine::AudioSource> marchingSound;
    std::string redAmbushSprite, yellowAmbushSprite, redMapDot, yellowMapDot;
    float rate = 0.35f;
    float SPACING = 0.4f;
    float RANDOMNESS = 0.03f;

    bool skipAnimation = false;
    float lastDotTime = 0.0f;
    bool finishedShown = false;
    std::vector<engine::Vec2> points;
    std::vector<std::vector<engine::Handle<engine::Object>>> trail;
    bool arrivalPending = false;
    bool flagMoving = false;
    // The level the map leads to (see the note at the top).
    int mapLevel = 1;

    ~MapTrail() override;
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void SelectLevel(int k);
    void SelectBoundLevel(int k);
    void PlayButton();
    // The whole trail is drawn again on the next visit (a save slot was chosen).
    static void Reset();

    // The dots of one segment: positions only (tests); the same rule BuildTrailSegment uses.
    static std::vector<engine::Vec2> DotPositions(engine::Vec2 from, engine::Vec2 to, float spacing);
    // A level the map can play: reached and authored.
    bool IsSelectable(int level) const;
    // The dot step of one frame (public for tests).
    void DotStep();

private:
    void BuildTrailSegment(size_t a);
    void CreateLevelButtons();
    void RefreshMapDots();
    void MoveFlagTowardSelected(float f);
    void ArriveFlag();
    void TestKeys();
    void StepSelection(int direction);
    engine::Vec2 PointPosition(engine::Object* point) const;
    bool IsFinished() const;
};

} // namespace control
