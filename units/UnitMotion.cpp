// How a unit moves and shows itself: the run force, facing, the battlefield band and depth
// scale, drag by state, the frame and physics steps, and the two animation tracks with the
// events that land hits.
#include "ai/UnitAI.h"
#include "battle/BaseLevel.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "units/AnimationTracks.h"
#include "units/Barricade.h"
#include "units/Unit.h"
#include "units/UnitBody.h"

#include <algorithm>
#include <cmath>

namespace units {

using battle::GameController;

namespace {
// Turns run requests and battle state into forces on the rigid body and clips on the animation
// tracks. BaseRun adds force and records desiredFacing and lastRunTime; Update later reads both,
// with the velocity that came of it, to choose facing, clip and drag. Track 0 carries the body
// clip and track 1 the guard, and the animation queries answer from what those tracks hold. Attack
// only starts a swing: its effect comes when the clip's event reaches Hit through
// OnAnimationEvent. FixedUpdate steps the status effects and keeps the unit between walls and
// barricades.
bool InList(const AnimationList& list, const TrackEntry& e) { return list.Contains(e.animationId); }

bool BeforeFraction(const TrackEntry& e, float fractionOfEnd, bool strictLess) {
    float t = e.AnimationTime();
    return strictLess ? t < fractionOfEnd * e.AnimationEnd() : t <= fractionOfEnd * e.AnimationEnd();
}
} // namespace

// A missing body or an empty track answers false, so callers need no null checks of their own. A
// listed clip stops counting once it passes the fraction, even though it is still on the track.
bool Unit::TrackPlays(int track, const AnimationList& list, float fractionOfEnd, bool strictLess) {
    if (!bodyAnimation) return false;
    TrackEntry* e = bodyAnimation->GetCurrent(track);
    return e && InList(list, *e) && BeforeFraction(*e, fractionOfEnd, strictLess);
}

// Matches the clip against several lists but tests the time once, always with the strict
// comparison. An empty set of lists gives false.
bool Unit::TrackPlaysAny(int track, std::initializer_list<const AnimationList*> lists, float fractionOfEnd) {
    if (!bodyAnimation) return false;
    TrackEntry* e = bodyAnimation->GetCurrent(track);
    if (!e) return false;
    bool listed = false;
    for (const AnimationList* list : lists) listed = listed || InList(*list, *e);
    return listed && BeforeFraction(*e, fractionOfEnd, true);
}

bool Unit::TrackPlays(int track, const std::string& name, float fractionOfEnd, bool strictLess) {
    if (!bodyAnimation) return false;
    TrackEntry* e = bodyAnimation->GetCurrent(track);
    return e && e->animationName == name && BeforeFraction(*e, fractionOfEnd, strictLess);
}

// The huge fraction switches the time limit off: a run clip counts for as long as it stays on
// track 0.
bool Unit::IsRunning() {
    return TrackPlays(0, runAnimations, 1e9f) || TrackPlays(0, runWhileBlockingAnimations, 1e9f);
}
bool Unit::IsInStandAnimation() { return TrackPlays(0, standAnimations, 1e9f); }
bool Unit::IsFalling() { return TrackPlays(0, fallAnimations, 0.9f); }
bool Unit::IsInUnitSelectAnimation() { return TrackPlays(0, unitSelectedAnimation, 0.9f); }
// A looping idle never runs out, so it counts for as long as it is on the track. A single idle is
// given up at 95% of its end, which lets Update bring the stand clip back just before it finishes.
bool Unit::IsInIdleAnimation() {
    if (!bodyAnimation) return false;
    TrackEntry* e = bodyAnimation->GetCurrent(0);
    if (!e || !InList(idleAnimations, *e)) return false;
    return e->loop || e->AnimationTime() < 0.95f * e->AnimationEnd();
}
// The strict form lets go of the swing at 85% of the clip, the loose one at 95%. CanRun asks the
// loose form, so a unit stays rooted a little longer than the strict answer would suggest.
bool Unit::IsAttacking(bool strict) {
    if (!bodyAnimation) return false;
    TrackEntry* e = bodyAnimation->GetCurrent(0);
    return e && (InList(attackAnimations, *e) || InList(attackAnimationsSecondLine, *e) ||
                 InList(attackWhileBlockingAnimations, *e)) &&
           BeforeFraction(*e, strict ? 0.85f : 0.95f, true);
}
bool Unit::IsAttackingWhileBlocking() { return TrackPlays(0, attackWhileBlockingAnimations, 1.0f); }
// True only in the middle of a swing: for a clip ending at 1.0 that is after 0.4 and before 0.8.
// FaceDirection refuses to turn the unit in that window.
bool Unit::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() {
    if (!bodyAnimation) return false;
    TrackEntry* e = bodyAnimation->GetCurrent(0);
    if (!e) return false;
    if (!InList(attackAnimations, *e) && !InList(attackAnimationsSecondLine, *e) &&
        !InList(attackWhileBlockingAnimations, *e))
        return false;
    float t = e->AnimationTime();
    return t > 0.4f * e->AnimationEnd() && t < 0.8f * e->AnimationEnd();
}
bool Unit::IsInBlockAnimation() {
    if (!bodyAnimation) return false;
    TrackEntry* t0 = bodyAnimation->GetCurrent(0);
    TrackEntry* t1 = bodyAnimation->GetCurrent(1);
    return t0 && t1 && InList(blockAnimations, *t1) && t0->AnimationTime() < 0.9f * t1->AnimationEnd();
}
bool Unit::IsInBlockTransition() {
    if (!bodyAnimation) return false;
    TrackEntry* t0 = bodyAnimation->GetCurrent(0);
    TrackEntry* t1 = bodyAnimation->GetCurrent(1);
    return t0 && t1 && !neutralAnimationAfterBlocking.empty() && t1->animationName == neutralAnimationAfterBlocking &&
           t0->AnimationTime() < 0.9f * t1->AnimationEnd();
}
// Only the first entry of the list is compared; the other run clips answer false.
bool Unit::IsRunAnimation(const std::string& animation) const {
    return !runAnimations.empty() && runAnimations[0] == animation;
}
bool Unit::IsDeadOrFalling() { return health <= 0.0f || IsFalling(); }

// With no body, or nothing on track 0, there is no swing to interrupt, so running is allowed.
// Update uses the same test to decide whether it may replace the clip on track 0.
bool Unit::CanRun() {
    if (IsStunned() || IsFrozen() || IsDead()) return false;
    if (!bodyAnimation || !bodyAnimation->GetCurrent(0)) return true;
    return !IsAttacking(false);
}

// A unit being reaped ignores ordinary run orders. FixedUpdate moves it through BaseRun, which
// does not have this check.
void Unit::Run(float h, float v, bool turn) {
    if (isBeingReaped) return;
    BaseRun(h, v, turn);
}

// Each axis is limited to runPower on its own, and depth movement is then weakened. With runPower
// 300, a request of (1000, -450) becomes a force of (300, -200). A zero request returns before
// lastRunTime is touched, so the unit goes on to its stopping drag.
void Unit::BaseRun(float h, float v, bool turn) {
    if (!CanRun() || (h == 0.0f && v == 0.0f)) return;
    float limit = runPower;
    if (IsUserControlled()) {
        const Skin& s = GetCurrentSkin();
        if (s.hasUserControlledExtraSpeed || s.hasUserControlledSpeedAndAttackSpeed) limit *= USER_CONTROLLED_EXTRA_SPEED;
    }
    h = engine::Clamp(h, -limit, limit);
    v = engine::Clamp(v, -limit, limit);
    // Only the wish is stored here. Update copies it into directionFacing once the unit is really
    // moving and not attacking.
    if (turn) desiredFacing = engine::Sign(h);
    if (rigidbody2d) rigidbody2d->AddForce({h, v / 1.5f});
    lastRunTime = Now();
}

// Both values are set together; otherwise Update could soon turn a moving unit back to the older
// desiredFacing.
void Unit::FaceDirection(int direction) {
    if (IsAtEndOfAttackAnimationAndSoCanNotChangeDirections()) return;
    directionFacing = desiredFacing = static_cast<float>(direction);
}

// The order of the cases is the priority: a fall outranks a stun, and a stun outranks recent
// running. The time since lastRunTime then picks the drag: under 0.1 s running, up to 1 s
// stopping, after that static.
void Unit::UpdateDrag() {
    if (!rigidbody2d) return;
    float drag;
    float now = Now();
    if (IsFalling()) {
        if (bodyAnimation) bodyAnimation->SetTimeScale(1.0f);
        TrackEntry* e = bodyAnimation ? bodyAnimation->GetCurrent(0) : nullptr;
        // The body flies without drag for the first 0.8 s of the fall, then brakes hard.
        drag = (e && e->trackTime < 0.8f) ? 0.0f : 4.0f;
    } else if (IsStunned()) {
        drag = runningDrag;
    } else if (now - lastRunTime < 0.1f) {
        // A blockingDrag of zero means none was set, so the running drag applies instead.
        drag = (IsBlocking() && blockingDrag != 0.0f) ? blockingDrag : runningDrag;
    } else {
        drag = now - lastRunTime > 1.0f ? staticDrag : stoppingDrag;
    }
    float speed = bodyAnimation ? bodyAnimation->TimeScale() : 1.0f;
    // A slowed animation also slows the body: at time scale 0.5 a drag of 4 becomes 8. The lower
    // clamp keeps a scale of 0 from dividing by zero, and the upper one keeps a fast animation
    // from lowering the drag.
    rigidbody2d->drag = drag / engine::Clamp(speed, 0.00001f, 1.0f);
}

// Returns the entry now playing or queued, or null when there is no body, the track was cleared or
// the clip was already queued. Callers must check before they use the result.
TrackEntry* Unit::PlayAnimation(const std::string& name, bool loop, float speed, int track, bool queue) {
    if (!bodyAnimation) return nullptr;
    if (queue) {
        TrackEntry* current = bodyAnimation->GetCurrent(track);
        // Keeps repeated requests from stacking copies of the same clip behind the current one.
        if (current && current->next && current->next->animationName == name) return nullptr;
        TrackEntry* e = bodyAnimation->AddAnimation(track, name, loop);
        if (e) e->timeScale = speed;
        return e;
    }
    // An empty name is the way to ask for an empty track; Attack and ScriptedPose use it to drop
    // the guard layer.
    if (name.empty()) {
        bodyAnimation->ClearTrack(track);
        return nullptr;
    }
    TrackEntry* current = bodyAnimation->GetCurrent(track);
    // Asking again for the clip that is playing does not restart it, which is what lets Update
    // call this every frame. A different speed does restart it, since both name and speed must
    // match.
    if (current && current->animationName == name && current->timeScale == speed) return current;
    TrackEntry* e = bodyAnimation->SetAnimation(track, name, loop);
    if (e) e->timeScale = speed;
    return e;
}

// The skin's speed replaces the product of the three modifiers rather than multiplying it.
float Unit::GetAttackAnimationSpeed() const {
    if (IsUserControlled() && GetCurrentSkin().hasUserControlledSpeedAndAttackSpeed) return USER_CONTROLLED_ATTACK_SPEED;
    return attackSpeedModifier * runOverrideModifier * customAttackSpeedModifier;
}

void Unit::ResetPose() {
    if (bodyAnimation) bodyAnimation->ResetPose();
}

// Units whose AI does not chase any target use the second-line swings if they have some, and this
// is checked before blocking. A controlled unit never takes that branch.
void Unit::Attack() {
    if (!CanAttack()) return;
    hasHitThisAttack = false;
    HideStuckArrows();
    float speed = GetAttackAnimationSpeed();
    bool firstOfRow = ai && ai->chaseAnyTarget;
    if (!firstOfRow && !attackAnimationsSecondLine.empty() && !IsUserControlled()) {
        PlayAnimation(RandomEntry(attackAnimationsSecondLine), false, speed, 0, false);
    } else if (IsBlocking() && !attackWhileBlockingAnimations.empty()) {
        // The guard leaves track 1 first, so that it does not lie over the blocking swing on track
        // 0.
        PlayAnimation("", false, 1.0f, 1, false);
        PlayAnimation(RandomEntry(attackWhileBlockingAnimations), false, speed, 0, false);
    } else {
        const std::string& name = RandomEntry(attackAnimations);
        PlayAnimation(name, false, speed, 0, false);
        TrackEntry* e = bodyAnimation ? bodyAnimation->GetCurrent(0) : nullptr;
        if (e && InList(attackAnimations, *e)) {
            float t = e->AnimationTime();
            // If the random pick is the clip already playing, the call above did not restart it.
            // Late in that clip, say at 0.9 of an end of 1.0, a second copy is queued so the next
            // swing follows on. A newly set clip is near time 0 and skips this.
            if (t >= 0.85f * e->AnimationEnd() && t <= 0.95f * e->AnimationEnd()) PlayAnimation(name, false, speed, 0, true);
        }
    }
    // Turns at once toward the target, without waiting for Update to see movement. A controlled
    // unit keeps the facing its player gave it.
    if (ai && ai->target && !IsUserControlled()) directionFacing = engine::Sign(ai->target->X() - X());
}

void Unit::OnAnimationEvent(TrackEntry& entry, const AnimationEvent& event) {
    (void)entry;
    const std::string& n = event.name;
    if (n == "Hit" || n == "hit" || n == "Cast") {
        Hit();
    } else if (n == "Mine") {
        OnMineEvent();
    } else if (n == "Sound") {
        std::string name;
        // Line breaks are stripped so that the name compares equal to "Step" and can be found as a
        // sound.
        for (char c : event.stringValue)
            if (c != '\n' && c != '\r') name += c;
        if (name.empty()) return;
        // An event with no volume carries 0, which is read as full volume, not silence.
        float volume = event.floatValue == 0.0f ? 1.0f : event.floatValue;
        if (name == "Step") {
            // The heavy footstep is added to the grass step; it does not replace it.
            if (type == Type::GIANT) PlaySound("FootstepGiant", volume, 255, static_cast<int>(battle::SoundChannel::DUCK3));
            if (type == Type::GIANT_BOSS || type == Type::GIANT_LEADER)
                PlaySound("FootstepBossGiant", volume, 255, static_cast<int>(battle::SoundChannel::DUCK1));
            name = "FootstepGrass";
        }
        PlaySound(name, volume, 200, static_cast<int>(battle::SoundChannel::DUCK2));
    }
}

void Unit::BattlefieldClamp() {
    if (rigidbody2d) {
        engine::Vec3 p = transform().position();
        float limit = p.y > GameController::BATTLEFIELD_TOP      ? GameController::BATTLEFIELD_TOP
                      : p.y < GameController::BATTLEFIELD_BOTTOM ? GameController::BATTLEFIELD_BOTTOM
                                                                 : p.y;
        if (limit != p.y) {
            float speed = rigidbody2d->velocity.Length();
            // The whole speed is turned along the field edge instead of losing its depth part: a
            // velocity of (3, 4) becomes (5, 0).
            rigidbody2d->velocity = {engine::Sign(rigidbody2d->velocity.x) * speed, 0.0f};
            transform().SetPosition(engine::Vec3{p.x, limit, p.z});
        }
        rigidbody2d->colliderEnabled = false;
    }
    UpdateDrag();
}

// True means the level has taken over the pose and Update must stop there. Running home is asked
// first, then cheering, then standing still. A stunned unit skips all three and returns false, so
// the rest of Update still runs for it.
bool Unit::ScriptedPose() {
    if (IsStunned()) {
        BattlefieldClamp();
        return false;
    }
    battle::BaseLevel* level = battle::BaseLevel::instance;
    if (!level || !team) return false;
    if (level->ShouldRunHome(this)) {
        if (rigidbody2d) {
            rigidbody2d->drag = runningDrag;
            // The push goes against the team's direction, back to its own side. It bypasses
            // BaseRun, so neither CanRun nor lastRunTime plays a part.
            rigidbody2d->AddForce({runPower * -static_cast<float>(team->direction), 0.0f});
        }
        if (bodyAnimation) bodyAnimation->SetScaleX(team->direction == 1 ? -1.0f : 1.0f);
        TrackEntry* e = bodyAnimation ? bodyAnimation->GetCurrent(0) : nullptr;
        if (!runAnimations.empty() && !(e && e->animationName == runAnimations[0])) {
            PlayAnimation("", false, 1.0f, 1, false);
            // The random start time keeps units that turn home together out of step. It is set
            // only when the clip changes; setting it every frame would make the animation jump.
            if (TrackEntry* r = PlayAnimation(runAnimations[0], true, 1.0f, 0, false)) r->trackTime = engine().random().Value();
        }
        return true;
    }
    if (level->ShouldUnitCheer(this)) {
        TrackEntry* e = bodyAnimation ? bodyAnimation->GetCurrent(0) : nullptr;
        if (!(e && e->animationName == "Cheering"))
            if (TrackEntry* c = PlayAnimation("Cheering", true, 1.0f, 0, false)) c->trackTime = engine().random().Value();
        if (rigidbody2d) rigidbody2d->drag = staticDrag;
        return true;
    }
    if (level->ShouldUnitStandStill(this)) {
        if (!standAnimations.empty()) PlayAnimation(standAnimations[0], true, 1.0f, 0, false);
        if (rigidbody2d) rigidbody2d->drag = staticDrag;
        return true;
    }
    return false;
}

// The bar is hidden while health is within one point of full, or when the last change is too long
// ago. A maxHealth of zero gives a share of 0 instead of a division by zero.
void Unit::UpdateHealthBar() {
    float share = maxHealth > 0.0f ? health / maxHealth : 0.0f;
    if (std::abs(health - maxHealth) < 1.0f || Now() - lastHealthChangeTime > healthBarShowTimeAfterChange) {
        healthBarShown = false;
        return;
    }
    if (!healthBarShown) {
        healthBarShown = true;
        // A bar that has just appeared starts at the true share, so it does not slide in from the
        // value it had when last shown.
        healthBarFill = share;
    }
    // Closes a tenth of the gap on each call: from 0.8 toward 0.5 the first step gives 0.77.
    healthBarFill = engine::Lerp(healthBarFill, share, 0.1f);
}

void Unit::Update() {
    if (ScriptedPose() || health <= 0.0f) return;
    // While the game is paused only the band clamp and the drag are kept up; clips, facing and
    // idle rolls wait.
    if (engine().time().timeScale == 0.0f) {
        BattlefieldClamp();
        return;
    }
    UpdateHealthBar();
    // Comes after the health bar, so damage to a frozen unit still shows, while its facing, scale
    // and clips are held.
    if (IsFrozen()) return;
    float now = Now();
    bool blocking = IsBlocking();
    bool stunned = IsStunned();
    bool attacking = IsAttacking(false);
    // 4. the guard layer on track 1
    if (bodyAnimation) {
        TrackEntry* t1 = bodyAnimation->GetCurrent(1);
        if (!blocking || stunned) {
            if (neutralAnimationAfterBlocking.empty()) {
                bodyAnimation->ClearTrack(1);
            } else if (t1 && InList(blockAnimations, *t1) && !attacking) {
                PlayAnimation(neutralAnimationAfterBlocking, false, 1.0f, 1, false);
            } else if (t1 && t1->trackTime > 0.98f && t1->animationName == neutralAnimationAfterBlocking) {
                // The fade starts only after the lowering clip has played for 0.98 s, so the arm
                // is not pulled away halfway.
                bodyAnimation->SetEmptyAnimation(1, 0.2f);
            } else if (attacking) {
                bodyAnimation->ClearTrack(1);
            }
        } else if (!attacking && !blockAnimations.empty()) {
            // An empty track gets the neutral clip first, and the guard follows on a later frame,
            // once the track holds something to blend from.
            if (t1) {
                int line = ai ? ai->lineIndex : 0;
                size_t i = IsUserControlled() ? 0 : static_cast<size_t>(std::min<int>(static_cast<int>(blockAnimations.size()) - 1, line));
                PlayAnimation(blockAnimations[i], true, 1.0f, 1, false);
            } else if (!neutralAnimationAfterBlocking.empty()) {
                PlayAnimation(neutralAnimationAfterBlocking, false, 1.0f, 1, false);
            }
        } else if (attacking) {
            bodyAnimation->SetEmptyAnimation(1, 0.4f);
        } else if (!neutralAnimationAfterBlocking.empty()) {
            PlayAnimation(neutralAnimationAfterBlocking, false, 1.0f, 1, false);
        }
    }
    // 5. facing
    float speed = Velocity().Length();
    // Needing real speed as well as a recent order keeps a unit that is merely pushed from turning
    // around.
    if (!attacking && speed > 0.2f && now - lastRunTime < 0.5f) directionFacing = desiredFacing;
    if (bodyAnimation) bodyAnimation->SetScaleX(directionFacing == -1.0f ? -1.0f : 1.0f);
    // 6. depth
    float y = Y();
    // Computed from originalScale each frame, so the depth factor never builds up on itself.
    if (bodyAnimation) bodyAnimation->transform().localScale = originalScale * (GameController::BattlefieldScale(y) * bodyScaleFactor);
    GameController::SetRenderLayer(object(), y);
    // 7-8. track 0
    auto standChoice = [&] {
        const std::string& name = (blocking && !standWhileBlockingAnimations.empty()) ? RandomEntry(standWhileBlockingAnimations)
                                                                                      : RandomEntry(standAnimations);
        if (!name.empty()) PlayAnimation(name, true, 1.0f, 0, false);
    };
    auto runChoice = [&] {
        const std::string& name = (blocking && !runWhileBlockingAnimations.empty()) ? RandomEntry(runWhileBlockingAnimations)
                                                                                    : RandomEntry(runAnimations);
        return name.empty() ? nullptr : PlayAnimation(name, true, GetRunAnimationSpeed(), 0, false);
    };
    if (bodyAnimation && CanRun()) {
        bool running = IsRunning();
        // Running ends below 0.1 but starts only above 0.3. At a speed of 0.2 the unit keeps
        // whichever clip it has, which stops flicker between run and stand.
        if (running && speed < 0.1f) {
            standChoice();
        } else if (running) {
            runChoice();
        } else if (speed > 0.3f && now - lastRunTime < 0.5f) {
            if (TrackEntry* e = runChoice()) e->trackTime = engine().random().Value();
        } else if (!IsInUnitSelectAnimation()) {
            battle::Team* enemy = team ? team->opponent : nullptr;
            // An idle animation holds the body track, which the unit's next run or attack starts
            // from, so the roll must not come from the cosmetic stream (there every look tweak, a
            // number more or less on screen, changed how battles came out): the unit's own stream.
            if (!idleAnimations.empty() && enemy && enemy->foremostUnit && now - lastIdleAnimationTime > idleAnimationGapTime &&
                idleRandom.Value() < idleAnimationChance && std::abs(enemy->foremostUnit->X() - X()) > 12.0f) {
                // A gap time of zero makes the idle loop, and IsInIdleAnimation then keeps the
                // stand clip away until blocking or running replaces it.
                PlayAnimation(RandomEntry(idleAnimations), idleAnimationGapTime == 0.0f, 1.0f, 0, false);
                lastIdleAnimationTime = now;
            }
            TrackEntry* e = bodyAnimation->GetCurrent(0);
            // A queued clip is left to follow by itself, since setting the stand clip now would
            // discard it. Blocking cuts an idle short.
            if ((!IsInIdleAnimation() || blocking) && e && !e->next) standChoice();
        }
    }
    if (bodyAnimation && !bodyAnimation->GetCurrent(0)) standChoice();
    BattlefieldClamp();
    ApplyPendingLifeSteal();
}

void Unit::FixedUpdate() {
    if (!team) return;
    // The effects are updated before the frozen check below; placed after it, UpdateFreeze would
    // never run for a frozen unit.
    UpdateBurn();
    UpdateSlow();
    UpdateFreeze();
    // A slowed unit still falls and dies at normal speed.
    if (IsDeadOrFalling() && bodyAnimation) bodyAnimation->SetTimeScale(1.0f);
    if (IsFrozen()) return;
    GameController* gc = GameController::instance;
    float d = static_cast<float>(team->direction);
    // The request of 1000 is cut to the run limit inside BaseRun. The pull ends once a team has
    // won.
    if (isBeingReaped && gc && !gc->winningTeam) BaseRun(d * 1000.0f, 0.0f, true);
    if (!gc) return;
    // Home line: a unit at its own wall is sent forward.
    if (team->wall && (!isGarrisonOrdered || IsUserControlled())) {
        float home = team->wall->transform().position().x;
        if (X() * d < home * d + 0.6f * d) {
            // A unit already heading out is left alone. A controlled one is pushed even then, and
            // it is also held to this line when garrisoned.
            bool movingForward = engine::Sign(Velocity().x) == d;
            if (!movingForward || IsUserControlled()) Run(runPower * d, 0.0f, true);
        }
    }
    // Enemy wall: no unit passes it.
    if (team->opponent && team->opponent->wall) {
        float oppWall = team->opponent->wall->transform().position().x;
        // The limit lies 1.2 in front of the enemy wall: for a wall at 20 whose team faces left it
        // is 18.8, and a unit at 19 is set back there with its velocity cleared.
        float limit = oppWall + static_cast<float>(team->opponent->direction) * 1.2f;
        if (X() * d > limit * d) {
            engine::Vec3 p = transform().position();
            transform().SetPosition(engine::Vec3{limit, p.y, p.z});
            if (rigidbody2d) rigidbody2d->velocity = {};
        }
    }
    for (Barricade* b : gc->barricades) {
        float bx = b->X();
        float x = X();
        if (x > bx - 1.5f && x < bx + 1.5f) {
            engine::Vec3 p = transform().position();
            // Pushes the unit out to the nearer side: with a barricade at 10, a unit at 9.2 goes
            // to 8.5. One exactly at 10 goes to 11.5.
            transform().SetPosition(engine::Vec3{x < bx ? bx - 1.5f : bx + 1.5f, p.y, p.z});
            if (rigidbody2d) rigidbody2d->velocity = {};
        }
    }
    UpdatePassiveHealing();
    UpdatePoison();
}

} // namespace units
