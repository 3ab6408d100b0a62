/*
 * Draws the tournament bracket on a scrolling strip of cards, plays out the result of the last
 * match and starts the next round's battle. OnEnable builds the cards from TournamentData and
 * restarts the clock; Update then compares the seconds since opening with fixed delays to fire the
 * card animations and to hand scrolling over to the player. BuildLadderView must run before the
 * scroll and animation methods, as they work from the card handles it picks out. roundStarted is
 * shared by both ways of leaving the screen, so only one of them goes through per opening.
 */
#include "menus/TournamentLadder.h"

#include "battle/GameController.h"
#include "battle/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "menus/MenuCommon.h"
#include "menus/TournamentMenu.h"
#include "progress/CampaignData.h"
#include "progress/TournamentData.h"

#include <algorithm>
#include <cmath>

namespace menus {

using progress::CampaignData;
using progress::PersonalityType;
using progress::TournamentData;

// ---- TournamentCard -----------------------------------------------------------------------

void TournamentCard::Configure(const engine::Fields& fields) {
    profileImage = fields.ComponentRef<engine::Image>("profileImage");
    star = fields.ObjectRef("star");
    nameText = fields.ComponentRef<engine::Text>("nameText");
}

void TournamentCard::Fire(const std::string& trigger) {
    if (auto* animator = object().GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

// ---- TournamentLadder ---------------------------------------------------------------------

void TournamentLadder::Configure(const engine::Fields& fields) {
    levelTitle = fields.ComponentRef<engine::Text>("levelTitle");
    levelDescription = fields.ComponentRef<engine::Text>("levelDescription");
    opponentName = fields.ComponentRef<engine::Text>("opponentName");
    continueText = fields.ComponentRef<engine::Text>("continueText");
    opponentProfileImage = fields.ComponentRef<engine::Image>("opponentProfileImage");
    scrollRect = fields.ComponentRef<engine::ScrollRect>("scrollRect");
    gameLadderTransform = fields.ComponentRef<engine::RectTransform>("gameLadderTransform");
    boundingBoxOfLadder = fields.ComponentRef<engine::RectTransform>("boundingBoxOfLadder");
    tournamentMenu = fields.ComponentRef<TournamentMenu>("tournamentMenu");
    resetButton = fields.ObjectRef("resetButton");
    opponentHeading = fields.ComponentRef<engine::Text>("opponentHeading");
    fields.Read("championSprite", championSprite);
}

// The listeners capture this, so their handles are kept in dragListeners for OnDestroy to take
// them off again; one left behind would call into a destroyed component.
void TournamentLadder::Awake() {
    if (!scrollRect) return;
    dragListeners[0] = scrollRect->onBeginDrag.AddListener([this](const engine::PointerEventData&) { OnBeginDrag(); });
    dragListeners[1] = scrollRect->onDrag.AddListener([this](const engine::PointerEventData&) { OnDrag(); });
    dragListeners[2] = scrollRect->onEndDrag.AddListener([this](const engine::PointerEventData&) { OnEndDrag(); });
}

void TournamentLadder::OnDestroy() {
    if (!scrollRect) return;
    scrollRect->onBeginDrag.RemoveListener(dragListeners[0]);
    scrollRect->onDrag.RemoveListener(dragListeners[1]);
    scrollRect->onEndDrag.RemoveListener(dragListeners[2]);
}

// Unscaled time keeps the opening sequence at the same pace when the game's time scale is changed
// or zero.
float TournamentLadder::Now() const { return engine().time().unscaledTime; }
float TournamentLadder::SecondsOpen() const { return Now() - openTime; }

void TournamentLadder::OnEnable() {
    SetShown(resetButton, developerReset);
    if (!TournamentData::isLoaded) TournamentData::Load();
    BuildLadderView();
    // The round's battle is prepared on the tournament's own save slot.
    CampaignData::SetSaveSlot(CampaignData::TOURNAMENT_SAVE_SLOT);
    CampaignData::Load();
    // The cards are built and openTime is set before ScrollLadder below, which needs playerCard
    // and the seconds open.
    openTime = Now();
    // Far enough in the past that the drag hold does not delay the automatic scroll.
    lastDragTime = -1000.0f;
    isDragging = false;
    progressStarted = progressDone = highlightDone = false;
    roundStarted = false;
    if (scrollRect) scrollRect->SetEnabled(false);
    ScrollLadder(1.0f);
    if (continueText)
        continueText->SetText(Localized(engine(), TournamentData::HasWonTournament() ? "RECEIVE CROWN" : "PLAY NEXT ROUND"));
}

void TournamentLadder::Update() {
    const float open = SecondsOpen();
    if (!progressStarted && open >= PROGRESS_DELAY_SECONDS) StartProgress();
    // The player's card moves on one step after the beaten opponent is struck out. StartProgress
    // has already set progressStarted, so after a long frame both can fire in the same Update.
    if (progressStarted && !progressDone && open >= PROGRESS_DELAY_SECONDS + PROGRESS_STEP_SECONDS) {
        progressDone = true;
        if (playerPreviousCard) playerPreviousCard->Fire("Progress");
    }
    if (!highlightDone && open >= HIGHLIGHT_DELAY_SECONDS) StartHighlight();

    auto* input = engine().Get<engine::InputSystem>();
    const bool acceptsInput = open >= SLOW_SCROLL_SECONDS;
    if (scrollRect && scrollRect->enabled() != acceptsInput) scrollRect->SetEnabled(acceptsInput);
    // The wheel moves the view as a drag does, so it holds the automatic scroll the same way.
    if (acceptsInput && input && scrollRect) {
        const engine::Vec2 wheel = input->mouseScrollDelta();
        if (wheel.x != 0.0f || wheel.y != 0.0f) {
            const auto* view = scrollRect->object().GetComponent<engine::RectTransform>();
            if (view && view->ContainsWorldPoint(input->mousePosition())) lastDragTime = Now();
        }
    }
    // During the opening the view scrolls regardless of drags; afterwards it waits until the
    // player has let go and DRAG_HOLD_SECONDS have passed since the last drag or wheel move.
    if (!acceptsInput || (!isDragging && Now() - lastDragTime > DRAG_HOLD_SECONDS)) ScrollLadder(SCROLL_FACTOR);

    if (input && (input->GetKeyDown(engine::Key::ENTER))) {
        if (TournamentData::HasWonTournament()) ContinueIfTournamentFinished();
        else PlayNextRound();
    }
}

void TournamentLadder::ReceiveMessage(std::string_view method, const std::string&) {
    if (method == "PlayNextRound") PlayNextRound();
    else if (method == "ContinueIfTournamentFinished") ContinueIfTournamentFinished();
    else if (method == "Reset") Reset();
    else if (method == "Continue") {
        // The one button of the screen: the next round, or the crown of a won tournament.
        if (TournamentData::HasWonTournament()) ContinueIfTournamentFinished();
        else PlayNextRound();
    }
}

void TournamentLadder::OnBeginDrag() {
    isDragging = true;
    lastDragTime = Now();
}

void TournamentLadder::OnDrag() { lastDragTime = Now(); }

void TournamentLadder::OnEndDrag() {
    isDragging = false;
    lastDragTime = Now();
}

void TournamentLadder::CollectCards() {
    cards.clear();
    if (!gameLadderTransform) return;
    // Cards are addressed by position from here on, so the hierarchy has to list the champion's
    // card first and then each level's cards from the top down.
    for (TournamentCard* card : gameLadderTransform->object().GetComponentsInChildren<TournamentCard>(true)) cards.emplace_back(card);
}

// Levels lie one after another with 1, 2, 4 and so on cards, so level n begins at index 2^n - 1:
// level 2, entry 1 is 3 + 1 = 4. An entry outside its level or past the collected cards gives
// null.
TournamentCard* TournamentLadder::Card(int level, int entry) const {
    const int index = (1 << level) - 1 + entry;
    if (level < 0 || entry < 0 || entry >= (1 << level) || index >= static_cast<int>(cards.size())) return nullptr;
    return cards[static_cast<size_t>(index)].get();
}

// The menu's avatar table wins, looked up by portraitName even for the player; only after a miss
// is a path built, from the chosen avatar for the player. An empty result makes BuildLadderView
// hide the card's image.
std::string TournamentLadder::PortraitSprite(const std::string& portraitName, bool isPlayer) const {
    if (tournamentMenu) {
        auto it = tournamentMenu->avatars.find(portraitName);
        if (it != tournamentMenu->avatars.end()) return it->second;
    }
    const std::string sprite = "Tournament/Profiles/" + (isPlayer ? TournamentData::avatar : portraitName);
    return engine().content().Exists("Sprites/" + sprite) ? sprite : std::string();
}

// The plain values are written too, because a card can change hands when the ladder is rebuilt; an
// opponent would otherwise keep the player's offset and scale.
void TournamentLadder::PlaceCardPicture(TournamentCard& card, bool isPlayer) {
    if (!card.profileImage) return;
    engine::Transform& t = card.profileImage->object().transform();
    t.localPosition.y = isPlayer ? PLAYER_PICTURE_HEIGHT : 0.0f;
    const float scale = isPlayer ? PLAYER_PICTURE_SCALE : 1.0f;
    t.localScale = {scale, scale, t.localScale.z};
}

// Walks the tree from the champion's level down and fills one card per entry, remembering on the
// way the cards of the coming match and of the last one. tier is the tree level of the coming
// match: levels with a smaller index are undecided and stay blank, larger ones are already played.
void TournamentLadder::BuildLadderView() {
    CollectCards();
    playerCard = opponentCard = playerPreviousCard = beatenOpponentCard = nullptr;
    championCard = cards.empty() ? nullptr : cards.front().get();
    const int tier = TournamentData::tier;
    engine::LogInfo("tournament", "Tournament Tier: " + std::to_string(tier));

    const progress::PersonalityEntry* coming = TournamentData::GetOpponent(0);
    const progress::PersonalityEntry* beaten = TournamentData::GetOpponent(1);
    // tier counts down as rounds are won, so the first round has the highest value, NUM_ROUNDS -
    // 1.
    const bool firstRound = tier + 1 == TournamentData::NUM_ROUNDS;
    const auto& tree = TournamentData::tournamentTree;
    // Who is still in the tournament: the entries of the level of the coming match.
    auto stillIn = [&](PersonalityType type) {
        // With a tier outside the tree everyone counts as still in, so no card is marked as
        // eliminated.
        if (tier < 0 || tier >= static_cast<int>(tree.size())) return true;
        const auto& level = tree[static_cast<size_t>(tier)];
        return std::find(level.begin(), level.end(), type) != level.end();
    };

    size_t index = 0;
    for (int j = 0; j < static_cast<int>(tree.size()) && index < cards.size(); ++j) {
        for (PersonalityType type : tree[static_cast<size_t>(j)]) {
            if (index >= cards.size()) break;
            TournamentCard* card = cards[index++].get();
            if (!card) continue;
            SetShown(card->star, false);
            if (j < tier) {
                if (card->nameText) card->nameText->SetText("");
                if (card->profileImage) card->profileImage->SetEnabled(false);
                continue;
            }
            const progress::PersonalityEntry* entry = TournamentData::GetPersonality(type);
            const bool isPlayer = type == PersonalityType::PLAYER;
            // The player stands in the bracket without an opponent's record of its own.
            if (card->nameText)
                card->nameText->SetText(isPlayer ? Localized(engine(), "tournament_you") : entry ? entry->personalityName : std::string());
            const std::string portrait = progress::PortraitName(progress::PersonalityTypeName(type));
            const std::string sprite = PortraitSprite(portrait, isPlayer);

            // The walk comes from the top, so the first hit is the highest card, and the null
            // check keeps cards on lower levels from replacing it. In the first round nothing was
            // won before, so nothing is held back to be revealed.
            if (coming && type == coming->type && !opponentCard) {
                opponentCard = card;
                if (!firstRound) card->Fire("ToBeRevealed");
            }
            if (isPlayer && !playerCard) {
                playerCard = card;
                SetShown(card->star, true);
                if (!firstRound) card->Fire("ToBeRevealed");
            }
            // The first hit below the coming match belongs to the last one played: with tier 2
            // that is level 3. beatenOpponentCard is set before the test for eliminated cards, so
            // that card is left out while the same opponent's cards further down are marked at
            // once.
            if (j > tier) {
                if (beaten && type == beaten->type && !beatenOpponentCard) beatenOpponentCard = card;
                if (isPlayer && !playerPreviousCard) playerPreviousCard = card;
                // The one beaten last is struck out by its own animation in a moment.
                if (tier > 0 && !stillIn(type) && card != beatenOpponentCard.get()) card->Fire("AlreadyEliminated");
            }
            if (!sprite.empty() && card->profileImage) {
                card->profileImage->SetEnabled(true);
                card->profileImage->sprite = sprite;
                PlaceCardPicture(*card, isPlayer);
            } else if (card->profileImage) {
                card->profileImage->SetEnabled(false);
            }
        }
    }

    if (opponentHeading)
        opponentHeading->SetText(Localized(engine(), coming ? "tournament_next_opponent" : "tournament_champion"));
    if (!coming) {
        // A won tournament: the panel shows the champion, the player's own avatar.
        if (opponentName) opponentName->SetText(Localized(engine(), TournamentData::avatar));
        if (levelTitle) levelTitle->SetText(TournamentData::GetTournamentRound());
        if (levelDescription) levelDescription->SetText(Localized(engine(), "tournament_champion_blurb"));
        const std::string picture = championSprite + TournamentData::avatar + "Full";
        if (opponentProfileImage && TournamentData::HasWonTournament() && engine().content().Exists("Sprites/" + picture))
            opponentProfileImage->sprite = picture;
        return;
    }
    // Without a level the title and description keep their former text.
    if (const progress::LevelData* level = TournamentData::GetNextRoundLevel()) {
        if (levelDescription) levelDescription->SetText(Localized(engine(), level->levelDescription));
        if (levelTitle) levelTitle->SetText(Localized(engine(), level->levelTitle));
    }
    if (opponentName) opponentName->SetText(coming->personalityName);
    const std::string full =
        "Tournament/Characters/" + progress::PortraitName(progress::PersonalityTypeName(coming->type)) + "Full";
    engine::LogInfo("tournament", full);
    if (opponentProfileImage && engine().content().Exists("Sprites/" + full)) opponentProfileImage->sprite = full;
}

// Shifting the strip by the negated card position brings the card to the strip's anchor: a card at
// (300, -120) needs the strip at (-300, 120).
engine::Vec2 TournamentLadder::CardTarget(const TournamentCard& card) const {
    const engine::Vec3 p = card.object().transform().localPosition;
    return {-p.x, -p.y};
}

engine::Vec2 TournamentLadder::ScrollTarget() const {
    if (!playerCard) return gameLadderTransform ? gameLadderTransform->anchoredPosition() : engine::Vec2{};
    engine::Vec2 target;
    int limit = 2;
    // Right after opening the view rests on the last match, midway between its two cards: targets
    // (-300, 100) and (-300, -100) give (-300, 0). tier has dropped by one since that match, so
    // the limit drops too: a match on level 2 passes the test below both as the coming one (2 >=
    // 2) and as the last one (1 >= 1).
    if (SecondsOpen() < LAST_MATCH_SECONDS && playerPreviousCard) {
        target = CardTarget(*playerPreviousCard);
        if (beatenOpponentCard) target = (target + CardTarget(*beatenOpponentCard)) * 0.5f;
        limit = 1;
    } else {
        target = CardTarget(*playerCard);
        if (opponentCard) target = (target + CardTarget(*opponentCard)) * 0.5f;
    }
    if (TournamentData::tier >= limit && championCard && boundingBoxOfLadder) {
        // Early rounds leave room on the champion's side, so the way up the ladder shows.
        const engine::Vec3 a = playerCard->object().transform().localPosition;
        const engine::Vec3 b = championCard->object().transform().localPosition;
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Only the horizontal share of the direction to the champion counts. With dx 300 and dy
        // 400 the length is 500 and nx is 0.6; a box 700 wide and a card 50 wide then lower
        // target.x by 0.6 * (200 - 50) = 90. The length check avoids a division by zero when both
        // cards share a position.
        const float nx = length > 0.0f ? dx / length : 0.0f;
        const auto* cardRect = playerCard->object().GetComponent<engine::RectTransform>();
        const float cardWidth = cardRect ? cardRect->size().x : 0.0f;
        target.x -= nx * (boundingBoxOfLadder->size().x / 3.5f - cardWidth);
    }
    return target;
}

void TournamentLadder::ScrollLadder(float factor) {
    if (!playerCard || !gameLadderTransform) return;
    const float open = SecondsOpen();
    if (open < LAST_MATCH_SECONDS && playerPreviousCard) factor = 1.0f;
    else if (open < SLOW_SCROLL_SECONDS) factor = 0.1f;
    const engine::Vec2 target = ScrollTarget();
    const engine::Vec2 from = gameLadderTransform->anchoredPosition();
    gameLadderTransform->SetAnchoredPosition(from + (target - from) * factor);
    if (scrollRect) {
        // Centring a card near the edge can pull the strip past its content, so the position is
        // brought back into 0 to 1.
        const engine::Vec2 n = scrollRect->normalizedPosition();
        const engine::Vec2 clamped{std::clamp(n.x, 0.0f, 1.0f), std::clamp(n.y, 0.0f, 1.0f)};
        if (clamped.x != n.x || clamped.y != n.y) scrollRect->SetNormalizedPosition(clamped);
    }
}

void TournamentLadder::StartHighlight() {
    highlightDone = true;
    if (playerCard) playerCard->Fire("Highlight");
    if (opponentCard) opponentCard->Fire("Highlight");
}

void TournamentLadder::StartProgress() {
    // Set even without a beaten opponent, so that Update still goes on to the player's own card.
    progressStarted = true;
    if (!beatenOpponentCard) return;
    beatenOpponentCard->Fire("Eliminated");
    battle::SoundManager::PlayRandomSound(engine(), "Eliminate", battle::SoundManager::MainCameraPosition(engine()), 1.0f, false, 128,
                                          battle::MixerChannel::UI);
}

void TournamentLadder::PlayNextRound() {
    const progress::PersonalityEntry* opponent = TournamentData::GetOpponent(0);
    if (!opponent || roundStarted) return;
    engine::LogInfo("tournament", "Load: " + opponent->personalityName);
    TournamentData::Load();
    const progress::LevelData* level = TournamentData::GetNextRoundLevel();
    if (!level) return;
    // Set only once opponent and level are known, so a press that found neither can be repeated.
    roundStarted = true;
    battle::GameController::GameLevel = level->levelName;
    // The slot is chosen before Reset and Save so that both work on the tournament's campaign. The
    // round's values are filled in between, after the reset and in time to be saved.
    CampaignData::SetSaveSlot(CampaignData::TOURNAMENT_SAVE_SLOT);
    CampaignData::Reset();
    CampaignData::upgradePoints = level->upgradePoints;
    CampaignData::level = 12;
    CampaignData::difficulty = TournamentData::difficulty;
    CampaignData::Save();
    battle::GameController::personalityToLoad = opponent->asset;
    // Without the armory in this build the points wait for the battle itself.
    const bool armory = level->upgradePoints >= 1 && engine().scenes().Exists("ArmoryScene");
    LoadScene(engine(), armory ? "ArmoryScene" : "GameScene", true);
    ShowMenuInterstitial(engine());
}

void TournamentLadder::ContinueIfTournamentFinished() {
    if (!TournamentData::HasWonTournament() || roundStarted) return;
    // Shares its guard with PlayNextRound, so a repeated press cannot finish the tournament twice.
    roundStarted = true;
    TournamentData::FinishTournament();
    LoadScene(engine(), "TournamentScene", true);
}

void TournamentLadder::Reset() {
    if (!developerReset) return;
    TournamentData::Reset();
    // Runs the opening again so that cards, save slot and timers match the reset tournament.
    OnEnable();
}

} // namespace menus
