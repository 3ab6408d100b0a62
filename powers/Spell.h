#pragma once
// The base of every power the shop sells. A power is an object made from its "Spells/"
// template when cast: Init hands it the casting side, where it registers in the side's table
// of live powers; its start step records the cast time and does its effect; every frame it
// checks its time and, once `cooldown` seconds have run out, destroys itself, which takes it
// out of the table again. Units never hear from a power: they ask their side whether it is
// active and read the live power's values.
#include "engine/core/Component.h"
#include "progress/ShopItemType.h"

#include <string_view>

namespace engine {
class Engine;
}

namespace battle {
class Team;
}

namespace powers {

using ShopItemType = progress::ShopItemType;

// How one attempt to cast went; the reasons a cast is refused, in the order they are tested.
enum class CastResult {
    CAST,
    RUNNING,     // the item's last power still runs
    DECIDED,     // the battle has a winner
    NONE_OWNED,  // the player owns none
    MAY_NOT,     // the boosted unit kind is missing on the side
    NO_TEMPLATE, // no "Spells/" template for the item
    NO_UNIT,     // a summon whose unit kind has no unit template
    DECLINED,    // the computer's side judged that it does not pay now
};

// "cast", "running", "decided", "none-owned", "may-not", "no-template", "no-unit", "declined".
std::string_view CastResultName(CastResult result);

class Spell : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Registers in the side's table (replacing an older power of the item). Called by the
    // caster right after creating the power, before its start step.
    void Init(battle::Team* side);
    // Share of the duration still to run: 1 until the start step has run, 0 once it is over
    // (also at once for a duration of 0 or less).
    float GetCooldownRatioRemaining() const;
    // Whether the computer's side should cast this power now. Asked of the template only, so
    // an override reads its template values and the side, never live state.
    virtual bool AiShouldCast(const battle::Team& side) const;
    // Whether the units this power summons can be made at all (a summon of a kind without a
    // unit template could only fail after taking the item). Asked of the template.
    virtual bool CanSummon(engine::Engine& engine) const;

    // The player's side: the gold rush, rage and madness need a living miner, sword or spear
    // unit of the plain kind; every other item may be cast.
    static bool MayCast(ShopItemType item);
    static bool MayCast(ShopItemType item, const battle::Team& playerSide);
    // A new power of the item from its template, registered on the side; null when the item
    // has no template.
    static Spell* Create(engine::Engine& engine, ShopItemType item, battle::Team& side);
    // The computer's cast: skips an item already active on the side, asks the template, then
    // creates the power. The tournament opponent's abilities call it.
    static CastResult ComputerCast(engine::Engine& engine, battle::Team& side, ShopItemType item);

    float cooldown = 10.0f; // seconds the power lasts
    float castTime = 0.0f;  // game time of the start step
    ShopItemType item = ShopItemType::MINER_GOLD_RUSH;
    battle::Team* team = nullptr;

    // What the boosted units read of a live power of their side (1: no change). The boost
    // powers set theirs from their templates.
    float brantorAttackSpeedIncrease = 1.0f;
    float brantorDamageIncrease = 1.0f;
    float pikovarAttackSpeedIncrease = 1.0f;
    float pikovarDamageIncrease = 1.0f;
    float miningSpeedIncrease = 1.0f;
    float miningBagCapacityIncrease = 1.0f;

protected:
    float Now() const;
    bool IsComputerSide() const;
    // Whether `team` still belongs to the running battle (not after its end or teardown).
    bool SideStillStands() const;
    // A sound group at the battle's camera (nothing outside a battle).
    void PlayAtCamera(std::string_view group, float volume, bool onScreenOnly, int priority, int channel) const;

private:
    bool hasCast = false;
};

// Reads a shop item by its name ("HEAL") or its number; a bad name is logged with the file.
void ReadItem(const engine::Fields& fields, const char* key, ShopItemType& out);

void RegisterComponents();

} // namespace powers
