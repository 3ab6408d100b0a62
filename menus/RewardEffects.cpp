/*
 * Animates rewards by computing positions from a start point and the time flown, then reporting
 * each landing to whoever keeps the count. Items and gems follow the same RewardFlight path; a gem
 * reports to its GemRewardEffect, which raises the shared ShopData::gemsToDisplay. AwardStarsPopup
 * launches its stars through delayed named calls, and a landing StarEffect calls StarArrived,
 * which moves the bar and the label. The static Create and Init functions instantiate a template
 * and set up its component, and the Update methods do the rest until the effect destroys itself.
 * One popup at a time is live, held in AwardStarsPopup::instance.
 */
#include "menus/RewardEffects.h"

#include "battle/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "progress/LootBoxData.h"
#include "progress/ShopData.h"

#include <algorithm>
#include <cmath>

namespace menus {

namespace {

using battle::MixerChannel;
using battle::SoundManager;

// A frame this long is a stall (a scene load): nothing moves in it.
constexpr float STALL_SECONDS = 1.0f;
// Measured in the same units as the positions. It must stay above zero because the landing tests
// use a strict less-than.
constexpr float LANDING_DISTANCE = 0.5f;

// Eases in and out along 3t² - 2t³. The clamp lets callers pass a t beyond 1 and simply get the
// end value. A t of 0.25 gives about 0.16 of the way, 0.5 gives half.
float SmoothStep(float from, float to, float t) {
    t = engine::Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

void PlayAtCamera(engine::Engine& e, const char* group, int priority, MixerChannel channel) {
    SoundManager::PlayRandomSound(e, group, SoundManager::MainCameraPosition(e), 1.0f, false, priority, channel);
}

// The screen point of an object's rectangle (its transform's position when it has none).
engine::Vec3 ScreenPoint(engine::Object& o) {
    if (auto* r = o.GetComponent<engine::RectTransform>()) {
        // The centre of the rectangle is used, so an off-centre pivot does not shift the point,
        // and z is flattened to 0.
        engine::Vec2 c = r->WorldBounds().center();
        return {c.x, c.y, 0.0f};
    }
    return o.transform().position();
}

// An empty result means that nothing carries the tag; callers then keep the target they already
// had.
std::optional<engine::Vec3> TaggedPoint(engine::Engine& e, const char* tag) {
    engine::Object* o = e.FindWithTag(tag);
    if (!o) return std::nullopt;
    return ScreenPoint(*o);
}

// The length is random as well as the direction, from 0 up to scale.
engine::Vec2 RandomDirection(engine::Engine& e, float scale) { return e.cosmeticRandom().InsideUnitCircle() * scale; }

void SetShown(engine::Object& o, bool shown) {
    if (o.activeSelf() != shown) o.SetActive(shown);
}

// A flyer waiting out its delay keeps running, only its pictures are hidden.
void SetPicturesShown(engine::Object& o, bool shown) {
    for (engine::Graphic* g : o.GetComponentsInChildren<engine::Graphic>(true)) g->SetEnabled(shown);
}

} // namespace

// ---- RewardFlight -------------------------------------------------------------------------

void RewardFlight::Begin(engine::Vec3 start, engine::Vec2 burstDirection, float r, float delaySeconds) {
    startPosition = start;
    elapsed = 0.0f;
    // A direction of length 5 with r = 0.5 gives 5 x 70 = 350 units of offset. The burst ends at
    // half of that, 175 units from the start.
    burstOffset = engine::Vec3{burstDirection.x, burstDirection.y, 0.0f} * (r * 100.0f + 20.0f);
    delay = delaySeconds;
    burstEnd = startPosition + burstOffset * 0.5f;
}

engine::Vec3 RewardFlight::PositionAt(engine::Vec3 target) const {
    if (elapsed <= BURST_SECONDS) {
        // The power 0.2 makes the burst shoot out and then slow down: a tenth of the way through
        // its time it has already covered about 63% of the distance.
        float s = engine::Clamp01(elapsed / BURST_SECONDS);
        return engine::Lerp(startPosition, burstEnd, std::pow(s, 0.2f));
    }
    // Far targets take longer to fall into: half a second to a second and a half.
    float k = std::clamp((burstEnd - target).Length() / 300.0f, 0.5f, 1.5f);
    // The fourth power makes the fall start slowly and end fast: after half its time only 1/16 of
    // the distance is done. A target 300 units away takes k = 1 second, one at 450 or more takes
    // 1.5. Once s reaches 1 the result is the target itself, so the landing tests are sure to be
    // met.
    float s = engine::Clamp01((elapsed - BURST_SECONDS) / k);
    return engine::Lerp(burstEnd, target, s * s * s * s);
}

// ---- ItemRewardEffect ---------------------------------------------------------------------

ItemRewardEffect* ItemRewardEffect::Create(engine::Engine& e, progress::ShopItemType item, float delay, bool doubleSpeed) {
    if (!e.templates().Exists(TEMPLATE)) return nullptr;
    engine::Object* o = e.Instantiate(TEMPLATE);
    auto* effect = o ? o->GetComponentInChildren<ItemRewardEffect>(true) : nullptr;
    if (effect) effect->Init(item, delay, doubleSpeed);
    return effect;
}

void ItemRewardEffect::Configure(const engine::Fields& fields) {
    picture = engine::Handle<engine::Image>(fields.ComponentRef<engine::Image>("image"));
}

void ItemRewardEffect::Init(progress::ShopItemType item, float delay, bool fast) {
    doubleSpeed = fast;
    // Without a configured picture, the first Image below this object is used, even an inactive
    // one.
    if (!picture) picture = engine::Handle<engine::Image>(object().GetComponentInChildren<engine::Image>(true));
    if (picture)
        if (const progress::ItemData* row = progress::ShopData::GetItemData(item); row && !row->image.empty())
            picture->sprite = row->image;
    // The gem counter's pad is the fallback target. A finder that is unset or returns nothing
    // leaves the earlier choice in place, so the order of these three lookups is their priority,
    // lowest first.
    if (auto pad = TaggedPoint(engine(), "gemsLandingPad")) itemsLandingPad = *pad;
    if (findCardTarget)
        if (auto card = findCardTarget(engine(), item)) itemsLandingPad = *card;
    if (findInventoryTarget)
        if (auto button = findInventoryTarget(engine(), item)) itemsLandingPad = *button;
    // It is the picture's object that flies, not necessarily the one holding this component; with
    // no picture, this object flies instead.
    engine::Object& image = picture ? picture->object() : object();
    flyer = engine::Handle<engine::RectTransform>(&engine::RectOf(image));
    engine::Vec2 a = RandomDirection(engine(), 5.0f);
    engine::Vec2 b = RandomDirection(engine(), 4.0f);
    // The start is read before the object is moved and shifted by up to 4 units, so that flights
    // from the same spot do not lie exactly on top of each other.
    engine::Vec3 start = ScreenPoint(image) + engine::Vec3{b.x, b.y, 0.0f};
    image.transform().SetPosition(start);
    flight.Begin(start, a, engine().cosmeticRandom().Value(), delay);
    // Hidden until Update has counted the delay down and switches the pictures on again.
    SetPicturesShown(image, false);
}

void ItemRewardEffect::Update() {
    float dt = engine().time().unscaledDeltaTime;
    if (dt > STALL_SECONDS || !flyer) return;
    // A delay of 0 must still enter this branch, as it is the place where the pictures are
    // switched on; with a plain greater-than such an item would fly unseen. The delay passed in
    // therefore has to be 0 or more.
    if (flight.delay >= 0.0f) {
        flight.delay -= dt;
        if (flight.delay <= 0.0f) SetPicturesShown(flyer->object(), true);
        return;
    }
    // Double speed shortens both the burst and the fall, but not the delay before them.
    flight.elapsed += doubleSpeed ? 2.0f * dt : dt;
    engine::Vec3 p = flight.PositionAt(itemsLandingPad);
    flyer->transform().SetPosition(p);
    if ((p - itemsLandingPad).Length() < LANDING_DISTANCE) {
        PlayAtCamera(engine(), "GemDestroy", 200, MixerChannel::DUCK1);
        // The root goes, since Create may have found this component on a child of the instantiated
        // template.
        engine().Destroy(object().root());
    }
}

// ---- GemRewardEffect ----------------------------------------------------------------------

int GemRewardEffect::ShowerSize(int d, float perSecond) {
    // Small grants get one gem per unit; a zero or negative d comes back unchanged, and Init copes
    // with it.
    if (d < 100) return d;
    // The shower's length in seconds grows with the grant and is then divided by the time between
    // two gems. For 1,000: 1,000 / 24,000 x 14 + 1 = 1.58 seconds, times 30 a second is 47.5,
    // rounded up to 48.
    float seconds = static_cast<float>(d) / 24000.0f * 14.0f + 1.0f;
    return static_cast<int>(std::ceil(seconds / (1.0f / perSecond)));
}

GemRewardEffect* GemRewardEffect::Create(engine::Engine& e, int from, int to, std::optional<engine::Vec2> origin) {
    if (!e.templates().Exists(TEMPLATE)) {
        // No shower to count it up: the counters show the balance at once.
        progress::ShopData::gemsToDisplay = static_cast<float>(progress::ShopData::gems);
        return nullptr;
    }
    engine::Object* o = e.Instantiate(TEMPLATE);
    auto* shower = o ? o->GetComponentInChildren<GemRewardEffect>(true) : nullptr;
    if (shower) shower->Init(from, to, origin);
    return shower;
}

void GemRewardEffect::Configure(const engine::Fields& fields) { gemPrefab = fields.ObjectRef("gemPrefab"); }

void GemRewardEffect::Init(int from, int to, std::optional<engine::Vec2> origin) {
    fromGems = from;
    toGems = to;
    hasOrigin = origin.has_value();
    if (origin) gemsOrigin = {origin->x, origin->y, 0.0f};
    gemsAvatarsArrived = 0;
    FindCounter();
    // Going from 100 to 1,100 gems gives 48 flyers worth about 20.83 each. When nothing was
    // gained, n is 0 or less: the division is skipped, gemsAvatarsToCollect becomes 0 and the
    // first Update writes the total and ends the shower.
    const int n = ShowerSize(toGems - fromGems, avatarsPerSecond);
    gemsAvatarsToCreate = n;
    if (n > 0) gemsPerAvatar = static_cast<float>(toGems - fromGems) / static_cast<float>(n);
    gemsAvatarsToCollect = std::max(0, n);
    PlayAtCamera(engine(), "GemsCreate", 1, MixerChannel::UI);
    // gemPrefab itself stays hidden. It marks the parent under which the copies of GEM_TEMPLATE
    // are placed.
    if (gemPrefab) SetShown(*gemPrefab, false);
}

void GemRewardEffect::FindCounter() {
    engine::Object* text = engine().FindWithTag("gemsText");
    // With no tagged text the handle is empty and the shower runs without a ticking text. The
    // landing pad, in contrast, keeps its previous value when the tag is not found.
    gemsText = engine::Handle<engine::Text>(text ? text->GetComponent<engine::Text>() : nullptr);
    if (auto pad = TaggedPoint(engine(), "gemsLandingPad")) gemsLandingPad = *pad;
}

void GemRewardEffect::Update() {
    if (finished) return;
    if (!counterChecked) {
        counterChecked = true;
        FindCounter();
    }
    const float now = engine().time().unscaledTime;
    // At most one gem leaves per frame and a slow frame is not made up for. At 20 frames a second,
    // 48 gems take about 2.4 seconds instead of 1.6.
    if (gemsAvatarsToCreate > 0 && now - lastSpawnTime > 1.0f / avatarsPerSecond) {
        engine::Object* parent = gemPrefab ? gemPrefab->parent() : &object();
        engine::Object* gem = engine().templates().Exists(GEM_TEMPLATE) ? engine().Instantiate(GEM_TEMPLATE, parent) : nullptr;
        if (gem) {
            gem->transform().localScale = engine::Vec3{1.0f, 1.0f, 1.0f};
            auto* flying = gem->GetComponent<GemRewardEffectGem>();
            if (!flying) flying = gem->AddComponent<GemRewardEffectGem>();
            flying->Init(*this);
        } else {
            // Nothing to fly: the gem counts as landed so the counter still ends at the total.
            GemArrived();
        }
        // Counted down whether or not a gem could be made, so that a missing template cannot keep
        // the shower alive.
        --gemsAvatarsToCreate;
        lastSpawnTime = now;
    }
    // Played once per shower, at the first landing; the sound of the single gems is played by the
    // gems themselves.
    if (gemsAvatarsArrived > 0 && !arrivalSoundPlayed) {
        arrivalSoundPlayed = true;
        PlayAtCamera(engine(), "GemsDestroy", 1, MixerChannel::UI);
    }
    if (gemsAvatarsArrived >= gemsAvatarsToCollect) {
        // The flag keeps a further Update from ending the shower twice. The text is set to the
        // exact total, whatever the rounding of the shares left there.
        finished = true;
        if (gemsText) gemsText->SetText(std::to_string(toGems));
        engine().Destroy(object().root());
    }
}

// Called once for each gem, by the gem on landing or by Update when none could be made. It raises
// two separate numbers: the shared gemsToDisplay, step by step, and this shower's own text.
void GemRewardEffect::GemArrived() {
    ++gemsAvatarsArrived;
    // The balance already holds the grant: the counters catch up with it, never pass it.
    const float balance = static_cast<float>(progress::ShopData::gems);
    float& display = progress::ShopData::gemsToDisplay;
    display = std::min(display + gemsPerAvatar, balance);
    // The shares' rounding errors do not leave the last landing a fraction short.
    if (gemsAvatarsArrived >= gemsAvatarsToCollect) display = std::min(std::round(display), balance);
    // The counter the gems fall into (the win screen's) ticks up with them.
    if (gemsText) {
        // Worked out from the number of landings instead of adding to the last value, so rounding
        // does not build up. From 100 with 1,000 gems in 48 shares, the 24th landing shows 600.
        float shown = static_cast<float>(fromGems) + gemsPerAvatar * static_cast<float>(gemsAvatarsArrived);
        gemsText->SetText(std::to_string(std::min(toGems, static_cast<int>(std::lround(shown)))));
    }
}

// ---- GemRewardEffectGem -------------------------------------------------------------------

void GemRewardEffectGem::Init(GemRewardEffect& shower) {
    // A plain pointer is kept because the shower waits in its Update until all its gems have
    // reported before it destroys itself.
    gemRewardEffect = &shower;
    flyer = engine::Handle<engine::RectTransform>(&engine::RectOf(object()));
    engine::Vec2 burst = RandomDirection(engine(), 5.0f);
    engine::Vec2 b = RandomDirection(engine(), 4.0f);
    engine::Vec3 start = (object().parent() ? ScreenPoint(*object().parent()) : engine::Vec3{}) + engine::Vec3{b.x, b.y, 0.0f};
    // With a given origin the gems start there, in a tighter cluster (1 unit instead of 4) and
    // with a smaller burst (2 instead of 5). Otherwise they start around the parent's centre, or
    // around zero without a parent.
    if (shower.hasOrigin) {
        burst = RandomDirection(engine(), 2.0f);
        engine::Vec2 d = RandomDirection(engine(), 1.0f);
        start = shower.gemsOrigin + engine::Vec3{d.x, d.y, 0.0f};
    }
    object().transform().SetPosition(start);
    flight.Begin(start, burst, engine().cosmeticRandom().Value(), 0.4f);
    SetPicturesShown(object(), false);
}

void GemRewardEffectGem::Update() {
    float dt = engine().time().unscaledDeltaTime;
    if (dt > STALL_SECONDS || !gemRewardEffect) return;
    if (flight.delay > 0.0f) {
        flight.delay -= dt;
        if (flight.delay <= 0.0f) SetPicturesShown(object(), true);
        return;
    }
    flight.elapsed += dt;
    // The target is read from the shower on each frame, so gems in the air follow a pad that was
    // looked up again.
    engine::Vec3 p = flight.PositionAt(gemRewardEffect->gemsLandingPad);
    object().transform().SetPosition(p);
    if ((p - gemRewardEffect->gemsLandingPad).Length() < LANDING_DISTANCE) {
        PlayAtCamera(engine(), "GemDestroy", 200, MixerChannel::DUCK1);
        GemRewardEffect* shower = gemRewardEffect;
        // Cleared before the report, so that another Update of this gem stops at the guard above
        // and the landing is not counted twice.
        gemRewardEffect = nullptr;
        shower->GemArrived();
        engine().Destroy(&object());
    }
}

// ---- AwardStarsPopup ----------------------------------------------------------------------

void AwardStarsPopup::Init(engine::Engine& e, int before, int count) {
    if (instance) {
        e.Destroy(instance->object().root());
        // Cleared here without waiting for OnDestroy, so the next award can open a new popup
        // straight away.
        instance = nullptr;
        return;
    }
    if (!e.templates().Exists(TEMPLATE)) return;
    engine::Object* o = e.Instantiate(TEMPLATE);
    auto* popup = o ? o->GetComponentInChildren<AwardStarsPopup>(true) : nullptr;
    if (!popup) return;
    // Must be set before StartBarAnimation, which works on the live instance, and sceneAtStart
    // before the call of Update below, which compares it with the active scene.
    instance = popup;
    popup->sceneAtStart = e.scenes().activeSceneName();
    // The template's canvas draws above the HUD and its win screen (a layer below the HUD's,
    // as a camera-space popup would have, would hide it under the screen it belongs to).
    popup->StartBarAnimation(before, 0);
    popup->starsShown = before;
    // Stars leave 0.54 seconds apart after a first wait of 1.5: three stars start at about 1.5,
    // 2.04 and 2.58 seconds, each plus a random part of 0.2.
    for (int i = 0; i < count; ++i)
        popup->InvokeRealTime("LaunchStar", static_cast<float>(i) * 0.3f * 1.8f + 1.5f + e.cosmeticRandom().Value() * 0.2f);
    // Draws the bar and the label at once, so the popup opens with the stars held before and not
    // with the template's contents.
    popup->Update();
    o->DontDestroyOnLoad();
}

void AwardStarsPopup::Remove() {
    if (instance) instance->engine().Destroy(instance->object().root());
}

void AwardStarsPopup::Configure(const engine::Fields& fields) {
    progressBar = engine::Handle<engine::Image>(fields.ComponentRef<engine::Image>("progressBar"));
    progressText = engine::Handle<engine::Text>(fields.ComponentRef<engine::Text>("progressText"));
    starPrefab = fields.ObjectRef("starPrefab");
    starLandingPoint = engine::Handle<engine::RectTransform>(fields.ComponentRef<engine::RectTransform>("starLandingPoint"));
    starAwardedAnimator = engine::Handle<engine::Animator>(fields.ComponentRef<engine::Animator>("starAwardedAnimator"));
    fields.Read("barAnimationDuration", barAnimationDuration);
}

void AwardStarsPopup::Awake() {
    // The prefab object is a hidden marker: LaunchStar takes the parent and the starting point
    // from it.
    if (starPrefab) SetShown(*starPrefab, false);
}

void AwardStarsPopup::OnDestroy() {
    // The check matters when a closed popup is destroyed after a new one has opened: it must not
    // clear the newer one's entry.
    if (instance == this) instance = nullptr;
}

float AwardStarsPopup::BarFill(float now) const {
    const float n = static_cast<float>(progress::LootBoxData::CHEST_UNLOCK_WITH_STARS_AMOUNT);
    // A duration of zero or less counts as finished, which also avoids dividing by zero.
    float t = barAnimationDuration > 0.0f ? (now - barAnimationStart) / barAnimationDuration : 1.0f;
    float fill = SmoothStep(static_cast<float>(starsBefore) / n, static_cast<float>(starsBefore + starsAwarded) / n, t);
    // Reaching the threshold wraps to 0. If the threshold were 20, the step from 19 to 20 would
    // run from 0.95 up towards 1 and then show an empty bar.
    return std::fmod(fill, 1.0f);
}

std::string AwardStarsPopup::ProgressLabel() const {
    const int n = progress::LootBoxData::CHEST_UNLOCK_WITH_STARS_AMOUNT;
    // The double remainder keeps the number within 0 to n - 1 even for a negative count: with n =
    // 20, -1 becomes 19. A full count reads 0, in step with the emptied bar.
    return std::to_string(((starsShown % n) + n) % n) + "/" + std::to_string(n);
}

void AwardStarsPopup::Update() {
    // The popup belongs to the battle's result: the first frame in another scene ends it.
    if (engine().scenes().activeSceneName() != sceneAtStart) {
        engine().Destroy(object().root());
        return;
    }
    if (progressBar) progressBar->SetFillAmount(BarFill(engine().time().unscaledTime));
    if (progressText) progressText->SetText(ProgressLabel());
}

void AwardStarsPopup::StartBarAnimation(int from, int step) {
    AwardStarsPopup* live = instance ? instance : this;
    live->starsBefore = from;
    live->starsAwarded = step;
    // Restarting the clock replaces a step still in progress; the bar then goes on from the new
    // count. A step of 0 holds it still.
    live->barAnimationStart = engine().time().unscaledTime;
}

void AwardStarsPopup::InvokeRealTime(std::string call, float delay) { StartRoutine(InvokeRealtimeRoutine(std::move(call), delay)); }

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle by the time it resumes.
engine::Routine AwardStarsPopup::InvokeRealtimeRoutine(std::string call, float delay) {
    float elapsed = 0.0f;
    while (elapsed < delay) {
        co_await engine::NextFrame{};
        elapsed += engine().time().unscaledDeltaTime;
    }
    Call(call);
}

void AwardStarsPopup::Call(const std::string& name) {
    if (name == "LaunchStar") LaunchStar();
    else if (name == "StarArrived") StarArrived();
    else engine::LogWarning("menus", "the star popup has no call named '" + name + "'");
}

void AwardStarsPopup::LaunchStar() {
    if (!starPrefab) return;
    engine::Object* parent = starPrefab->parent();
    engine::Object* star = engine().Instantiate("Prefab/AwardStar", parent);
    if (!star) return;
    // The position has to be set before Init, which records it as the start of the glide.
    star->transform().SetPosition(ScreenPoint(*starPrefab));
    SetShown(*star, true);
    auto* effect = star->GetComponent<StarEffect>();
    if (!effect) effect = star->AddComponent<StarEffect>();
    effect->Init(*this);
}

void AwardStarsPopup::StarArrived() {
    // The animation must start before the count goes up: with 7 stars shown the bar moves from 7
    // to 8 and the label then reads 8.
    StartBarAnimation(starsShown, 1);
    ++starsShown;
    if (starAwardedAnimator) starAwardedAnimator->SetTrigger("awardStar");
    // Tested for equality so that the chest is announced once, by the star that reaches the
    // threshold, and not again by later ones.
    if (starsShown == progress::LootBoxData::CHEST_UNLOCK_WITH_STARS_AMOUNT) {
        if (awardedChest) awardedChest(false);
        SoundManager::PlayRandomSound(engine(), "Star_Chest_Full", object().transform().position(), 1.0f, false, 128,
                                      MixerChannel::DEFAULT);
    }
}

// ---- StarEffect ---------------------------------------------------------------------------

void StarEffect::Init(AwardStarsPopup& source) {
    popup = &source;
    startPosition = transform().position();
    startTime = engine().time().unscaledTime;
    SoundManager::PlayRandomSound(engine(), "Get_a_Star", startPosition, 1.0f, false, 128, MixerChannel::DEFAULT);
}

void StarEffect::Update() {
    // Comparing with the live instance comes before anything is read through popup, so a star left
    // over from a closed popup just stops.
    if (landed || !popup || AwardStarsPopup::instance != popup) return;
    const float u = engine().time().unscaledTime - startTime;
    engine::Vec3 target = popup->starLandingPoint ? ScreenPoint(popup->starLandingPoint->object()) : startPosition;
    // The factor 2 brings the glide to its end at 0.5 seconds, which is FLIGHT_SECONDS; the two
    // have to change together. Without a landing point the star stays where it is but still counts
    // after that time.
    transform().SetPosition(engine::Vec3{SmoothStep(startPosition.x, target.x, 2.0f * u),
                                         SmoothStep(startPosition.y, target.y, 2.0f * u), 0.0f});
    if (u > FLIGHT_SECONDS) {
        landed = true;
        popup->StarArrived();
        SoundManager::PlayRandomSound(engine(), "Star_Lands", transform().position(), 1.0f, false, 128, MixerChannel::DEFAULT);
        engine().Destroy(&object());
    }
}

// ---- StarsPanel ---------------------------------------------------------------------------

void StarsPanel::Configure(const engine::Fields& fields) {
    currentStars = engine::Handle<engine::Text>(fields.ComponentRef<engine::Text>("currentStars"));
    currentStarsBar = engine::Handle<engine::Image>(fields.ComponentRef<engine::Image>("currentStarsBar"));
}

void StarsPanel::Refresh() {
    const int c = progress::LootBoxData::GetCurrentStars();
    // Called on every frame, so the text and bar are touched only when the number changes. The
    // initial -1 makes the first call draw even zero stars.
    if (c == shown) return;
    shown = c;
    const int n = progress::LootBoxData::CHEST_UNLOCK_WITH_STARS_AMOUNT;
    if (currentStars) currentStars->SetText(std::to_string(c) + "/" + std::to_string(n));
    if (currentStarsBar) currentStarsBar->SetFillAmount(static_cast<float>(c) / static_cast<float>(n));
}

} // namespace menus
