#pragma once
// Rewards made visible in screen space: an item flying into its card or inventory button, a
// shower of gems falling into the gem counter (the counter ticks up as they land), and the
// star popup whose stars fly one by one into the bar toward the next chest. Everything here
// runs on unscaled time, so it moves while the battle is paused under the win screen.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progress/ShopItemType.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Animator;
class Engine;
class Image;
class Object;
class RectTransform;
class Text;
} // namespace engine

namespace menus {

// The burst-then-fall path shared by the item flight and each flying gem.
struct RewardFlight {
    static constexpr float BURST_SECONDS = 1.1f;
    engine::Vec3 startPosition, burstEnd, burstOffset;
    float elapsed = 0.0f;
    float delay = 0.0f;

    // Start, burst direction (scaled by the random length r x 100 + 20), delay.
    void Begin(engine::Vec3 start, engine::Vec2 burstDirection, float r, float delaySeconds);
    // Where the flyer is after `elapsed` seconds of flight toward target.
    engine::Vec3 PositionAt(engine::Vec3 target) const;
};

// The flights' templates live in "Rewards/", not among the battle's pooled "Effects/": a
// flight is made once per reward and destroys itself, the pool would keep idle copies of it.
class ItemRewardEffect : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "Rewards/ItemRewardEffect";
    // Finds the screen point an item flies to in screens this folder cannot see (the store's
    // cards, the battle's power bar); the later finder wins. Set by the game at start-up.
    inline static std::function<std::optional<engine::Vec3>(engine::Engine&, progress::ShopItemType)> findCardTarget;
    inline static std::function<std::optional<engine::Vec3>(engine::Engine&, progress::ShopItemType)> findInventoryTarget;

    engine::Vec3 itemsLandingPad;
    engine::Handle<engine::RectTransform> flyer;
    engine::Handle<engine::Image> picture;
    RewardFlight flight;
    bool doubleSpeed = false;

    // Creates one flight from the template (nullptr when the template is missing).
    static ItemRewardEffect* Create(engine::Engine& engine, progress::ShopItemType item, float delay, bool doubleSpeed);

    void Configure(const engine::Fields& fields) override;
    void Init(progress::ShopItemType item, float delay, bool doubleSpeed);
    void Update() override;
};

class GemRewardEffect;

class GemRewardEffectGem : public engine::Component {
public:
    engine::Handle<engine::RectTransform> flyer;
    RewardFlight flight;
    GemRewardEffect* gemRewardEffect = nullptr;

    void Init(GemRewardEffect& shower);
    void Update() override;
};

class GemRewardEffect : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "Rewards/GemRewardEffect";
    // The template of one flying gem, copied under gemPrefab's parent.
    static constexpr const char* GEM_TEMPLATE = "Rewards/RewardGem";

    engine::Handle<engine::Object> gemPrefab;
    engine::Handle<engine::Text> gemsText;
    int gemsAvatarsToCreate = 0, gemsAvatarsToCollect = 0, gemsAvatarsArrived = 0;
    int fromGems = 0, toGems = 0;
    float gemsPerAvatar = 1.0f;
    float avatarsPerSecond = 30.0f;
    float lastSpawnTime = 0.0f;
    bool arrivalSoundPlayed = false;
    engine::Vec3 gemsLandingPad, gemsOrigin;
    bool hasOrigin = false;

    // Gems in the shower for a grant of d: one each below 100, then thinned so that a large
    // grant stays a few hundred gems (100 -> 32, 1,000 -> 48, 10,000 -> 205).
    static int ShowerSize(int d, float avatarsPerSecond = 30.0f);
    static GemRewardEffect* Create(engine::Engine& engine, int fromGems, int toGems, std::optional<engine::Vec2> origin);

    void Configure(const engine::Fields& fields) override;
    void Init(int from, int to, std::optional<engine::Vec2> origin);
    void Update() override;
    void GemArrived();
    // The counter and its landing pad are those on screen: looked up at the start and again
    // on the first frame, since the screen that grants the gems lays out its rows after the
    // grant (a survived night swaps the clock and gem rows for its own gem row).
    void FindCounter();
    bool counterChecked = false;

private:
    bool finished = false;
};

// The star popup over the win screen; its canvas survives the scene load that ends the battle
// only until the first frame in another scene.
class AwardStarsPopup : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "Prefab/AwardStars";
    inline static AwardStarsPopup* instance = nullptr;
    // The chest announcement belongs to the chest screens; they set it (nothing until then).
    inline static std::function<void(bool forced)> awardedChest;

    engine::Handle<engine::Image> progressBar;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::Object> starPrefab;
    engine::Handle<engine::RectTransform> starLandingPoint;
    engine::Handle<engine::Animator> starAwardedAnimator;
    float barAnimationDuration = 0.4f;
    int starsBefore = 0, starsAwarded = 0, starsShown = 0;
    float barAnimationStart = 0.0f;

    // Shows the award (stars held before, stars awarded); a second award while one shows
    // closes it and shows nothing.
    static void Init(engine::Engine& engine, int starsBefore, int count);
    static void Remove();

    void Configure(const engine::Fields& fields) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void LaunchStar();
    void StarArrived();
    void StartBarAnimation(int from, int step);
    // Makes the named call once after `delay` seconds of unscaled time.
    void InvokeRealTime(std::string call, float delay);
    // The bar's fill at unscaled time now (wrapping to empty at the threshold).
    float BarFill(float now) const;
    std::string ProgressLabel() const;

private:
    engine::Routine InvokeRealtimeRoutine(std::string call, float delay);
    void Call(const std::string& name);
    std::string sceneAtStart;
};

// One flying star: a smooth glide to the popup's landing point in half a second.
class StarEffect : public engine::Component {
public:
    static constexpr float FLIGHT_SECONDS = 0.5f;
    AwardStarsPopup* popup = nullptr;
    engine::Vec3 startPosition;
    float startTime = 0.0f;

    void Init(AwardStarsPopup& source);
    void Update() override;

private:
    bool landed = false;
};

// A plain readout of the stars toward the next chest, for menus.
class StarsPanel : public engine::Component {
public:
    engine::Handle<engine::Text> currentStars;
    engine::Handle<engine::Image> currentStarsBar;

    void Configure(const engine::Fields& fields) override;
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
    int shown = -1;
};

} // namespace menus
