#pragma once
// The bow unit. It draws on track 1 while its legs keep walking on track 0, aims by turning
// the bone "bone3", and on release launches a pooled arrow whose strength is how far the bow
// was drawn. The same class serves the castle archers on a side's wall, with their own
// damage and upgrade and flaming arrows. ArcherAI and the archer control panel decide when
// to draw, aim and release; this class gives the bow mechanics they drive.
#include "units/Unit.h"

#include <string>
#include <vector>

namespace units {

class Arrow;

class Archer : public Unit {
public:
    inline static const std::string AIM_BONE = "bone3";
    inline static const std::string LAUNCH_BONE = "minerarm4";
    inline static const std::string HOLD_ANIMATION = "Quivrel-Hold";
    // Seconds into a shot animation: the drawn pose, the release and the lowered end.
    static constexpr float DRAWN_TIME = 0.46f;
    static constexpr float RELEASE_TIME = 0.575f;
    static constexpr float LOWERED_TIME = 0.98f;
    // A draw below this share is not shot: the bow is lowered instead.
    static constexpr float MIN_SHOT_DRAW = 0.3f;
    static constexpr float CONTROLLED_DAMAGE_FACTOR = 1.4f;

    void Configure(const engine::Fields& fields) override;
    void Init(battle::Team* side) override;
    void SetSlotsFromCampaignData(AnimationTracks& skeleton) override;
    void Update() override;
    void LateUpdate() override;
    bool CanRun() override;
    void Run(float h, float v, bool turn) override;
    bool IsAttacking(bool strict) override;
    void Attack() override;
    void Hit() override;
    void ReleaseAttack() override;
    bool CanReceiveReflectDamage() override { return !isCastleArcher; }
    void UpdateDrag() override;

    void Aim(float angle);
    bool IsAimed() const;
    void DrawBow(float target);
    void DrawBowGradually(float target);
    bool IsBowDrawn() const { return drawAmount > 0.99f; }
    void UnDrawBow();
    bool IsDrawingBowBack();
    bool IsReloading();
    // The arrow's damage by the side, the castle flag, the upgrades and direct control.
    int ArrowDamage() const;
    // Where an arrow leaves the bow: the launch bone in the battle's world.
    engine::Vec2 LaunchPoint() const;
    // The shot animation that Attack put on track 1; the draw, release and lowering all use
    // it, so the pose never jumps between the entries of attackAnimations.
    const std::string& ShotAnimation() const { return shotAnimation; }

    float currentAimAngle = 0.0f;
    float aimAngle = 0.0f;
    bool hasReleased = true;
    bool hasFiredThisShot = true;
    float drawAmount = 0.0f;
    float lastReleaseTime = 0.0f;
    float walkPower = 64.0f;
    bool isCastleArcher = false;
    bool isCastleArcherActivated = false;
    int castleArcherAttackDamage = 10;
    float castleArcherUpgradePercentagePerLevel = 0.3f;
    float archerDamageUpgradePercentagePerLevel = 0.3f;
    float range = 15.0f;
    float releaseFacing = 0.0f;
    float castleArcherRange = 20.0f;
    std::vector<std::string> castleArcherQuiverUpgrades;
    std::vector<std::string> castleArcherHelmentUpgrades;
    std::string arrowEffect = "Arrow";
    std::string flameEffect = "ArrowFlame";
    // Arrows launched, for tests and the result of one shot.
    int arrowsLaunched = 0;
    Arrow* lastArrow = nullptr;

private:
    void StartShotAnimation(float trackTime, float speed);
    void LaunchArrow();
    std::string shotAnimation;
};

// Picks the attachment of an upgrade level from a list of one entry per level: past the end
// the last entry holds; an empty list gives none (the slot stays as it is).
const std::string* AttachmentForLevel(const std::vector<std::string>& list, int level);

} // namespace units
