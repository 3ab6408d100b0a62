#pragma once
// Formation groups: a side's members split by their template's formation group, each list
// read as ranks of four (index k: rank k / 4, row k % 4). And the four castle archers on a
// side's wall, who are not members of the side.
#include <array>
#include <vector>

namespace units {
class Unit;
class Archer;
} // namespace units

namespace battle {

class Team;

enum class FormationGroup { GIANTS = 0, MEELEE = 1, CASTERS = 2, ARCHERS = 3, MINERS = 4, GENERALS = 5, HEALERS = 6, VORLS = 7 };
inline constexpr int FORMATION_GROUP_COUNT = 8;

class UnitGroup {
public:
    static constexpr int RANK_WIDTH = 4;
    static constexpr float GROUP_SPACING = 0.9f;
    static constexpr float DEPTH_SLANT = 1.0f;
    static constexpr std::array<FormationGroup, 8> groupOrder = {
        FormationGroup::GENERALS, FormationGroup::GIANTS,  FormationGroup::MEELEE,  FormationGroup::CASTERS,
        FormationGroup::ARCHERS,  FormationGroup::MINERS,  FormationGroup::HEALERS, FormationGroup::VORLS};

    // Inserts by formation order, pushing the members behind it in its row one rank back.
    void AddToGroup(units::Unit* unit);
    // Closes the gap in the unit's row; nothing when it is not a member.
    void Remove(units::Unit* unit);
    int GetRankCount() const;
    void StepGroup() { SortGroupRanks(); }
    // One bubble pass per row: a unit ahead of the one in front of it moves up one rank.
    void SortGroupRanks();

    // Pooled units live as long as the scene, so plain pointers are safe here.
    std::vector<units::Unit*> units;
};

class CastleArcherSquad {
public:
    static constexpr int NUM_CASTLE_ARCHERS = 4;

    explicit CastleArcherSquad(Team& side);
    void StepCastleArchers();
    // Every archer leaves the battle without dying.
    void Remove();

    std::vector<units::Archer*> archers;
    Team& team;
};

} // namespace battle
