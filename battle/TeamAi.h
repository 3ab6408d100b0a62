#pragma once
// The commander of a computer side: what it builds and which stance it takes. It moves no
// units and casts no powers. Works only on STANDARD and ATTACK levels.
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

private:
    float StrengthRatio() const;
    int PopulationLead() const;
    bool GiantsPresent() const;
    bool Engaged() const;
    bool GoldFreeLevel() const;
};

} // namespace battle
