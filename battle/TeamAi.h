#pragma once
// The commander of a computer side: what it builds and which stance it takes. It moves no
// units and casts no powers. Works on STANDARD and ATTACK levels, and, for the player's side
// played by the computer, on DEFENCE levels too (the level drives the computer's side there).
namespace battle {

class Team;

class TeamAi {
public:
    // Sorts the side's unitTypes in place by buy order (kinds missing from it first).
    explicit TeamAi(Team& side);
    void StepTeamAi();

    bool ShouldGarrison() const;
    bool ShouldLeaveGarrison() const;
    bool ShouldAttack() const;
    bool ShouldFallBack() const;

    Team& team;
    float garrisonOrderTime = 0.0f;
    float lastBuildCheckTime = 0.0f;
    // Also commands on DEFENCE levels: the player's side when the computer plays it.
    bool commandsDefenceLevels = false;
    // Keeps building but leaves the stance to whoever ordered it (autoplay's last attack).
    bool stanceLocked = false;

private:
    float StrengthRatio() const;
    int PopulationLead() const;
    bool GiantsPresent() const;
    bool Engaged() const;
    bool GoldFreeLevel() const;
};

} // namespace battle
