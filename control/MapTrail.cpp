/*
 * Draws the campaign trail and lets the player pick and start a level. Start fixes mapLevel from
 * the campaign record and lays out hidden dots and click targets; Update then glides the flag,
 * reads the keys and reveals dots through DotStep. The static levelDisplayedTo is the index of the
 * last complete segment, and segment i ends at level i + 1, so the trail is ready when mapLevel
 * equals levelDisplayedTo + 1. The selection lives in CampaignData, in a different field once the
 * campaign is finished, and PlayButton turns it into a level name and loads the battle.
 */
#include "control/MapTrail.h"

#include "battle/CampaignLevels.h"
#include "battle/GameController.h"
#include "control/UserInterface.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "menus/LoadingScreen.h"
#include "progress/CampaignData.h"

#include <algorithm>
#include <cmath>

namespace control {

using progress::CampaignData;

namespace {

constexpr int LAST_CAMPAIGN_LEVEL = CampaignData::CAMPAIGN_FINISHED_LEVEL;
// Child j of the extra points is level 13 + j, so level 18 is child 5.
constexpr int FIRST_EXTRA_LEVEL = 13;
constexpr int LAST_EXTRA_LEVEL = 18;
// The marker on a point whose level this build does not hold.
constexpr const char* LOCK_CHILD = "Lock";

void Show(engine::Object* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

engine::Object* Child(engine::Object* parent, size_t index) {
    if (!parent || index >= parent->children().size()) return nullptr;
    return parent->children()[index];
}

bool IsAmbush(const engine::Object& o) { return o.name().find("Ambush") != std::string::npos; }

void SetSprite(engine::Object* o, const std::string& sprite) {
    if (!o) return;
    if (auto* image = o->GetComponent<engine::Image>()) image->sprite = sprite;
}

// Halves go to the even neighbour, as the trail has always been spaced.
float RoundHalfEven(float v) { return std::nearbyint(v); }

} // namespace

// Clears the pointer only while it still names this map, since a newer map may have put itself
// there in Start before this one is destroyed.
MapTrail::~MapTrail() {
    if (instance == this) instance = nullptr;
}

void MapTrail::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// DotStep only raises this number. Left at 5 from another save, it would never match a mapLevel of
// 2 and Update would keep the flag hidden; at -1 even the first segment counts as undrawn.
void MapTrail::Reset() { levelDisplayedTo = -1; }

void MapTrail::Configure(const engine::Fields& fields) {
    firstDot = fields.ObjectRef("firstDot");
    playButton = fields.ObjectRef("playButton");
    mapPoints = fields.ObjectRef("mapPoints");
    extraMapPoints = fields.ObjectRef("extraMapPoints");
    showMapPoints = fields.ObjectRef("showMapPoints");
    showExtraMapPoints = fields.ObjectRef("showExtraMapPoints");
    selectButtonPrefab = fields.ObjectRef("selectButtonPrefab");
    turmpetMan = fields.ObjectRef("turmpetMan");
    marchingSound = fields.ComponentRef<engine::AudioSource>("marchingSound");
    fields.Read("redAmbushSprite", redAmbushSprite);
    fields.Read("yellowAmbushSprite", yellowAmbushSprite);
    fields.Read("redMapDot", redMapDot);
    fields.Read("yellowMapDot", yellowMapDot);
    fields.Read("rate", rate);
    fields.Read("SPACING", SPACING);
    fields.Read("RANDOMNESS", RANDOMNESS);
}

bool MapTrail::IsFinished() const { return CampaignData::isCampaignFinished; }

engine::Vec2 MapTrail::PointPosition(engine::Object* point) const {
    return point ? engine::RectOf(*point).anchoredPosition() : engine::Vec2{};
}

// Campaign levels are limited by mapLevel until the campaign is finished; the extra levels pass
// that test regardless and need only be authored.
bool MapTrail::IsSelectable(int k) const {
    if (k < 1) return false;
    if (k <= LAST_CAMPAIGN_LEVEL && !IsFinished() && k > mapLevel) return false;
    return battle::IsLevelAuthored(engine(), k);
}

void MapTrail::Start() {
    instance = this;
    CampaignData::GetData();
    // The map's level, kept inside the map's twelve points whatever the record says.
    const int stored = std::clamp(CampaignData::level, 1, LAST_CAMPAIGN_LEVEL);
    const int playable = battle::PlayableCampaignLevel(engine());
    mapLevel = playable > 0 ? playable : stored;
    CampaignData::campaignMapLevelSelected = mapLevel;
    CampaignData::finishedCampaignLevelSelected = IsFinished()
                                                      ? std::clamp(CampaignData::finishedCampaignLevelSelected, 1, LAST_EXTRA_LEVEL)
                                                      : mapLevel;
    points.clear();
    if (mapPoints)
        for (engine::Object* p : mapPoints->children()) points.push_back(PointPosition(p));
    trail.clear();
    // The form a + 1 < size() matters: with no points, size() - 1 would wrap round as an unsigned
    // number and the loop would read past the end.
    for (size_t a = 0; a + 1 < points.size(); ++a) BuildTrailSegment(a);

    Show(firstDot.get(), false);
    Show(playButton.get(), false);
    Show(turmpetMan.get(), false);
    if (IsFinished()) {
        if (marchingSound) marchingSound->Stop();
        // Set by hand because the flag is about to jump straight onto its point:
        // MoveFlagTowardSelected(1.0f) below then finds distance 0 with this mark set, and plays
        // the arrival at once.
        flagMoving = true;
        Show(turmpetMan.get(), true);
    } else if (mapLevel != levelDisplayedTo + 1 && marchingSound) {
        marchingSound->Play();
    }
    // The first dot step comes with the first frame: the trail already won shows at once.
    lastDotTime = engine().time().time - rate - 1.0f;
    // The flag is the play button.
    if (playButton)
        if (auto* button = playButton->GetComponent<engine::Button>()) button->onClick.AddListener([this] { PlayButton(); });
    MoveFlagTowardSelected(1.0f);
    RefreshMapDots();
    CreateLevelButtons();
}

// Fits a whole number of evenly spaced dots, with half a step free at each end so that none sits
// on a map point. For length 10 and spacing 4, 2.5 rounds to the even 2, the step becomes 5 and
// the dots lie at 2.5 and 7.5.
std::vector<engine::Vec2> MapTrail::DotPositions(engine::Vec2 p, engine::Vec2 q, float spacing) {
    std::vector<engine::Vec2> out;
    const engine::Vec2 d{q.x - p.x, q.y - p.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Points closer than half the spacing (coincident ones too) get no dots, and nothing
    // divides by a zero length or a zero count.
    if (!(spacing > 0.0f) || length < spacing * 0.5f) return out;
    const float g = RoundHalfEven(length / spacing);
    // A length of exactly half the spacing passes the test above, but 0.5 rounds to 0 and would
    // make the step infinite.
    if (g <= 0.0f) return out;
    const float step = length / g;
    const int n = static_cast<int>(RoundHalfEven(length / step));
    const engine::Vec2 dir{d.x / length, d.y / length};
    for (int i = 0; i < n; ++i) {
        const float along = step * 0.5f + step * static_cast<float>(i);
        out.push_back({p.x + dir.x * along, p.y + dir.y * along});
    }
    return out;
}

void MapTrail::BuildTrailSegment(size_t a) {
    // The empty list is added before the early return below, so trail[a] stays the segment from
    // point a to a + 1 even when it gets no dots; DotStep then counts it as drawn on its first
    // pass.
    trail.emplace_back();
    engine::Object* parent = firstDot ? firstDot->parent() : nullptr;
    std::string dotTemplate;
    if (!firstDot || !parent) return;
    for (engine::Vec2 at : DotPositions(points[a], points[a + 1], SPACING)) {
        // The look of a dot is a copy of the hidden first one: its template.
        engine::Object* dot = engine().Instantiate("Prefab/MapDot", parent);
        if (!dot) return;
        const engine::Vec2 jitter = engine().cosmeticRandom().InsideUnitCircle();
        engine::RectOf(*dot).SetAnchoredPosition({at.x + jitter.x * RANDOMNESS, at.y + jitter.y * RANDOMNESS});
        dot->SetActive(false);
        trail.back().emplace_back(dot);
    }
}

void MapTrail::CreateLevelButtons() {
    engine::Object* parent = selectButtonPrefab ? selectButtonPrefab->parent() : nullptr;
    if (!parent) return;
    if (mapPoints) {
        const auto& children = mapPoints->children();
        for (size_t k = 0; k < children.size(); ++k) {
            engine::Object* b = engine().Instantiate("Prefab/MapPointButton", parent);
            if (!b) return;
            engine::RectOf(*b).SetAnchoredPosition(PointPosition(children[k]));
            if (k >= 1)
                if (auto* button = b->GetComponent<engine::Button>())
                    button->onClick.AddListener([this, k] { SelectLevel(static_cast<int>(k)); });
        }
    }
    if (extraMapPoints && showExtraMapPoints) {
        const size_t count = extraMapPoints->children().size();
        for (size_t j = 0; j < count; ++j) {
            // The button hangs under its marker, which is why its own position is zero. Markers
            // and extra points are matched by index, so the loop ends at the first point without a
            // marker.
            engine::Object* holder = Child(showExtraMapPoints.get(), j);
            if (!holder) break;
            engine::Object* b = engine().Instantiate("Prefab/MapPointButton", holder);
            if (!b) return;
            engine::RectOf(*b).SetAnchoredPosition({0.0f, 0.0f});
            if (auto* button = b->GetComponent<engine::Button>())
                button->onClick.AddListener([this, j] { SelectBoundLevel(FIRST_EXTRA_LEVEL + static_cast<int>(j)); });
        }
    }
    Show(selectButtonPrefab.get(), false);
}

void MapTrail::RefreshMapDots() {
    const bool finished = IsFinished();
    if (showMapPoints) {
        const auto& children = showMapPoints->children();
        for (size_t idx = 0; idx < children.size(); ++idx) {
            engine::Object* marker = children[idx];
            const int i = static_cast<int>(idx);
            // In an unfinished campaign with mapLevel 4, markers 0 to 3 are yellow and 4 is red;
            // an ambush at 5 stays hidden, while a plain dot there shows red.
            const bool done = i < mapLevel || finished;
            if (IsAmbush(*marker)) {
                Show(marker, done || i == mapLevel);
                SetSprite(marker, done ? yellowAmbushSprite : redAmbushSprite);
            } else {
                SetSprite(marker, idx == 0 || done ? yellowMapDot : redMapDot);
            }
            // A level this build does not hold yet: a lock and "Coming soon".
            Show(marker->Find(LOCK_CHILD), idx >= 1 && !battle::IsLevelAuthored(engine(), i));
        }
    }
    if (showExtraMapPoints) {
        const auto& extras = showExtraMapPoints->children();
        for (engine::Object* e : extras) Show(e, false);
        // The stored level is used here, not mapLevel, which may have skipped ahead over missing
        // levels. At level 8 the first extra opens, from 10 the second as well.
        const int level = CampaignData::level;
        if (level > 7) Show(Child(showExtraMapPoints.get(), 0), true);
        if (level > 9) Show(Child(showExtraMapPoints.get(), 1), true);
        if (level == LAST_CAMPAIGN_LEVEL && !finished) Show(Child(showExtraMapPoints.get(), 2), true);
        if (finished)
            for (size_t j = 3; j < 6; ++j) Show(Child(showExtraMapPoints.get(), j), true);
    }
}

void MapTrail::Update() {
    MoveFlagTowardSelected(0.3f);
    TestKeys();
    const float now = engine().time().time;
    auto* input = engine().Get<engine::InputSystem>();
    const bool pKey = UserInterface::developerShortcuts && input && input->GetKeyDown(engine::Key::P);
    // Skipping or a finished campaign makes a step each frame; otherwise a step waits until more
    // than rate seconds have passed since the last dot.
    if (skipAnimation || IsFinished() || pKey || now - lastDotTime > rate) DotStep();

    if (IsFinished()) {
        if (finishedShown) return;
        finishedShown = true;
        arrivalPending = true;
        Show(playButton.get(), true);
        Show(turmpetMan.get(), true);
        if (showExtraMapPoints)
            for (engine::Object* e : showExtraMapPoints->children()) Show(e, true);
        return;
    }
    if (mapLevel != levelDisplayedTo + 1) {
        Show(playButton.get(), false);
        return;
    }
    if (!playButton || playButton->activeSelf()) return;
    const size_t at = static_cast<size_t>(std::clamp(mapLevel, 0, static_cast<int>(points.size()) - 1));
    if (!points.empty()) engine::RectOf(*playButton).SetAnchoredPosition(points[at]);
    Show(playButton.get(), true);
    if (arrivalPending) {
        if (marchingSound) marchingSound->Stop();
        ArriveFlag();
        // The selection returns to mapLevel, so a level clicked while the dots were appearing does
        // not pull the flag away as it arrives.
        CampaignData::campaignMapLevelSelected = mapLevel;
        arrivalPending = false;
        RefreshMapDots();
    }
}

// Segments behind the newest fill in one pass; the newest gains one dot per call when it is a
// fresh stretch. A segment is recorded as drawn only on a pass that finds nothing hidden, so the
// arrival comes one step after the last dot. With mapLevel 3, segments 0 and 1 appear whole at
// once and segment 2 dot by dot.
void MapTrail::DotStep() {
    const int segments = std::min(mapLevel, static_cast<int>(trail.size()));
    for (int i = 0; i < segments; ++i) {
        bool hadHidden = false;
        for (auto& dot : trail[static_cast<size_t>(i)]) {
            if (!dot || dot->activeSelf()) continue;
            hadHidden = true;
            dot->SetActive(true);
            lastDotTime = engine().time().time;
            // When the trail was drawn on an earlier visit, levelDisplayedTo already equals
            // mapLevel - 1, so the whole segment appears in one pass and arrivalPending stays
            // false.
            if (i == mapLevel - 1 && !IsFinished() && !skipAnimation && levelDisplayedTo != mapLevel - 1) {
                arrivalPending = true;
                break; // one dot per step on the segment toward the new level
            }
        }
        if (!hadHidden) levelDisplayedTo = std::max(levelDisplayedTo, i);
    }
}

void MapTrail::ArriveFlag() {
    if (!playButton) return;
    if (auto* animator = playButton->GetComponent<engine::Animator>()) animator->SetTrigger("FlagArrived");
    if (auto* audio = playButton->GetComponent<engine::AudioSource>()) audio->Play();
}

// Moves the flag the share f of the remaining way: at 0.3 a distance of 100 becomes 70, then 49.
// The step is per call, not per second. flagMoving remembers that a real glide began, so the
// arrival is played once when the flag settles and not on each frame it rests.
void MapTrail::MoveFlagTowardSelected(float f) {
    if (!playButton) return;
    const int k = IsFinished() ? CampaignData::finishedCampaignLevelSelected : CampaignData::campaignMapLevelSelected;
    engine::Object* target =
        k < FIRST_EXTRA_LEVEL ? Child(mapPoints.get(), static_cast<size_t>(std::max(0, k))) : Child(extraMapPoints.get(), static_cast<size_t>(k - FIRST_EXTRA_LEVEL));
    if (!target) return;
    engine::RectTransform& flag = engine::RectOf(*playButton);
    const engine::Vec2 from = flag.anchoredPosition();
    const engine::Vec2 to = PointPosition(target);
    flag.SetAnchoredPosition({engine::Lerp(from.x, to.x, f), engine::Lerp(from.y, to.y, f)});
    const float dx = to.x - flag.anchoredPosition().x, dy = to.y - flag.anchoredPosition().y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The thresholds are the map's own units scaled like the dots' spacing.
    const float unit = SPACING / 0.4f;
    // With SPACING 40 the unit is 100, so a glide is noted above 10 and ends below 1; the gap
    // between the two limits keeps a resting flag from starting again.
    if (distance > 0.1f * unit) flagMoving = true;
    if (distance < 0.01f * unit && flagMoving) {
        flagMoving = false;
        if (mapLevel == levelDisplayedTo + 1 || IsFinished()) {
            Show(playButton.get(), true);
            ArriveFlag();
        }
    }
}

// Numbers past the campaign's last level are pulled back to it, so extras cannot be chosen here.
// Both selection fields are written because the flag and PlayButton read one or the other
// depending on whether the campaign is finished.
void MapTrail::SelectLevel(int k) {
    if (k < 1 || !IsSelectable(std::clamp(k, 1, LAST_CAMPAIGN_LEVEL))) return;
    k = std::clamp(k, 1, LAST_CAMPAIGN_LEVEL);
    CampaignData::campaignMapLevelSelected = k;
    CampaignData::finishedCampaignLevelSelected = k;
}

// Pulls the number into 13 to 18 and asks only whether the level is authored; which extras can be
// seen is decided in RefreshMapDots and Update.
void MapTrail::SelectBoundLevel(int k) {
    k = std::clamp(k, FIRST_EXTRA_LEVEL, LAST_EXTRA_LEVEL);
    if (!battle::IsLevelAuthored(engine(), k)) return;
    CampaignData::campaignMapLevelSelected = k;
    CampaignData::finishedCampaignLevelSelected = k;
}

void MapTrail::PlayButton() {
    const int n = IsFinished() ? std::clamp(CampaignData::finishedCampaignLevelSelected, 1, LAST_EXTRA_LEVEL)
                               : CampaignData::campaignMapLevelSelected;
    // Never a level without a template (none selected yet, or one not authored).
    if (!battle::IsLevelAuthored(engine(), n)) return;
    CampaignData::campaignMapLevelSelected = n;
    battle::GameController::GameLevel = battle::CampaignLevelName(n);
    menus::LoadingScreen::LoadLevel(engine(), "GameScene", true);
}

// Walks from the selection to the next selectable level and steps over missing ones: from 5 going
// left with 4 not authored, it selects 3. It stops at either end without wrapping. direction must
// be 1 or -1, because 0 would never move k.
void MapTrail::StepSelection(int direction) {
    const int current = CampaignData::campaignMapLevelSelected;
    const int last = IsFinished() ? LAST_CAMPAIGN_LEVEL : mapLevel;
    for (int k = current + direction; k >= 1 && k <= last; k += direction)
        if (IsSelectable(k)) {
            SelectLevel(k);
            return;
        }
}

void MapTrail::TestKeys() {
    auto* input = engine().Get<engine::InputSystem>();
    if (!input) return;
    if (input->GetKeyDown(engine::Key::SPACE) || input->GetKeyDown(engine::Key::ENTER)) PlayButton();
    if (input->GetKeyDown(engine::Key::LEFT_ARROW)) StepSelection(-1);
    if (input->GetKeyDown(engine::Key::RIGHT_ARROW)) StepSelection(1);
    // Rewriting or wiping the campaign is a developer's tool, never one stray key press.
    if (!UserInterface::developerShortcuts) return;
    if (input->GetKeyDown(engine::Key::F)) skipAnimation = true;
    if (input->GetKeyDown(engine::Key::R)) {
        CampaignData::Reset();
        // Counts the first segment as drawn, so a map at level 1 shows its flag without the drum.
        levelDisplayedTo = 0;
        engine().scenes().LoadScene("CampaignLevelScene");
    }
    if (input->GetKeyDown(engine::Key::N)) {
        CampaignData::NextLevel();
        skipAnimation = false;
        engine().scenes().LoadScene("CampaignLevelScene");
    }
    if (input->GetKeyDown(engine::Key::P)) {
        CampaignData::PreviousLevel();
        CampaignData::Save();
        skipAnimation = true;
        engine().scenes().LoadScene("CampaignLevelScene");
    }
}

void MapTrail::ReceiveMessage(std::string_view method, const std::string& argument) {
    if (method == "PlayButton") PlayButton();
    else if (method == "SelectLevel") {
        try {
            // stoi throws on text without a leading number and on a number too large for an int,
            // and both are caught below; "7x" still reads as 7.
            SelectLevel(std::stoi(argument));
        } catch (const std::exception&) {
            engine::LogWarning("map", "SelectLevel: '" + argument + "' is not a level");
        }
    }
}

} // namespace control
