#pragma once
// The bracket screen of a running tournament. It lays the stored bracket onto the 31 cards
// of the ladder (the champion's place first, then each level of the bracket left to right),
// names the levels the player has reached, plays the last match's outcome on its cards,
// scrolls to the player's place and starts the next round.
//
// Everything runs on unscaled time from the moment the screen is shown: the loser of the last
// match is struck out after 0.5 s and the player moves up after 1 s while the view rests on
// that match, then after 3 s the view moves to the coming match, whose two cards light up at
// 3.2 s. Only after 4 s does the view take drags; a drag or the wheel holds the automatic
// scroll until a second after the player lets go.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Object;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine

namespace menus {

class TournamentMenu;

// One place of the ladder. The ladder sets its picture, name and star; the card's animator
// plays "ToBeRevealed", "Highlight", "AlreadyEliminated", "Eliminated" and "Progress".
class TournamentCard : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    // Sets the trigger on the card's animator (none: nothing).
    void Fire(const std::string& trigger);

    engine::Handle<engine::Image> profileImage;
    engine::Handle<engine::Object> star;
    engine::Handle<engine::Text> nameText;
};

class TournamentLadder : public engine::Component {
public:
    static constexpr int CARD_COUNT = 31;
    static constexpr float PROGRESS_DELAY_SECONDS = 0.5f;  // the beaten opponent is struck out
    static constexpr float PROGRESS_STEP_SECONDS = 0.5f;   // then the player moves up
    static constexpr float HIGHLIGHT_DELAY_SECONDS = 3.2f; // the coming match lights up
    static constexpr float LAST_MATCH_SECONDS = 3.0f;      // the view rests on the match just won
    static constexpr float SLOW_SCROLL_SECONDS = 4.0f;     // gentle glide, and no drags before it
    static constexpr float DRAG_HOLD_SECONDS = 1.0f;       // after a drag the view stays put
    static constexpr float SCROLL_FACTOR = 0.025f;         // share of the way covered per frame
    // The player's picture stands a little above and larger than the others on its card.
    static constexpr float PLAYER_PICTURE_HEIGHT = 3.2f;
    static constexpr float PLAYER_PICTURE_SCALE = 1.1f;

    // With --dev the development Reset button shows and works.
    inline static bool developerReset = false;

    void Configure(const engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    // "PlayNextRound", "ContinueIfTournamentFinished", "Reset" from the buttons.
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void BuildLadderView();
    void ScrollLadder(float factor);
    void StartHighlight();
    void StartProgress();
    // One press starts one round: later presses while the battle loads do nothing.
    void PlayNextRound();
    void ContinueIfTournamentFinished();
    void Reset();

    // The scroll view's drag events (also wired in Awake).
    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();

    // The card of bracket level j (0 = champion), entry i.
    TournamentCard* Card(int level, int entry) const;
    const std::vector<engine::Handle<TournamentCard>>& Cards() const { return cards; }
    // Where the ladder is headed now (the position ScrollLadder moves toward).
    engine::Vec2 ScrollTarget() const;
    float SecondsOpen() const;

    engine::Handle<engine::Text> levelTitle, levelDescription, opponentName, continueText;
    engine::Handle<engine::Image> opponentProfileImage;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::RectTransform> gameLadderTransform, boundingBoxOfLadder;
    engine::Handle<TournamentMenu> tournamentMenu;
    engine::Handle<engine::Object> resetButton;
    // The panel beside the ladder: its heading, and where a won tournament's picture of the
    // player's avatar is found (the avatar's name and "Full" are added).
    engine::Handle<engine::Text> opponentHeading;
    std::string championSprite = "Tournament/Avatars/";

    engine::Handle<TournamentCard> playerCard, opponentCard, championCard, playerPreviousCard, beatenOpponentCard;
    float openTime = 0.0f;
    float lastDragTime = -1000.0f;
    bool isDragging = false;

private:
    void CollectCards();
    void PlaceCardPicture(TournamentCard& card, bool isPlayer);
    std::string PortraitSprite(const std::string& portraitName, bool isPlayer) const;
    engine::Vec2 CardTarget(const TournamentCard& card) const;
    float Now() const;

    std::vector<engine::Handle<TournamentCard>> cards;
    bool progressStarted = false, progressDone = false, highlightDone = false;
    bool roundStarted = false;
    int dragListeners[3] = {-1, -1, -1};
};

} // namespace menus
