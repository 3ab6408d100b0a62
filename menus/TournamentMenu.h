#pragma once
// "TournamentScene": the wait until the next tournament (gems skip it), the difficulty choice,
// the board of a tournament in progress, the ladder (TournamentLadder), the avatar choice and
// the win-or-loss canvas after a tournament's last battle. TournamentMenu picks the screen from
// the tournament's state when the scene starts; the smaller components fill single screens.
//
// Gems are paid in one check-and-subtract, and a paying button pays once: its press is spent
// even while the next scene is still loading.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Object;
class Text;
} // namespace engine

namespace menus {

// Takes `cost` gems when there are that many, saving the shop data; false (nothing taken)
// otherwise.
bool PayGems(int cost);

class TournamentMenu : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    // The buttons: "Back", "StartTournament" (argument 0, 1 or 2), "SkipTimer",
    // "OpenAchievements", "OpenShop", "ShowStartScreen", "ShowLadderScreen",
    // "OpenAvatarSelection", "CloseAvatarSelection", "OpenTrophyRoom", "CloseTrophyRoom".
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void Back();
    // Starts a tournament at the difficulty and shows its ladder; a value outside 0-2 is Normal.
    void StartTournament(int difficulty);
    void SkipTimer();
    void OpenAchievements();
    void OpenShop();
    void HideScreens();
    void ShowScreenForState();
    void ShowTimerScreen();
    void ShowStartScreen();
    void ShowTournamentScreen();
    void ShowLadderScreen();
    void ShowWinLossScreen();
    void OpenAvatarSelection();
    void CloseAvatarSelection();
    void OpenTrophyRoom();
    void CloseTrophyRoom();
    // Fills `avatars` with every portrait of "Tournament/Profiles/" named after a personality
    // or an avatar kind; names without a picture are left out quietly.
    void PreloadAvatars();

    engine::Handle<engine::Object> tournamentBoard, tournamentScreen, timerScreen, ContinueBoard, startScreen, mainCanvas,
        winLossCanvas, avatarSelection, backButton, topRightMenu, trophyRoom, tournamentMusic;
    engine::Handle<engine::Text> normalCrowns, hardCrowns, insaneCrowns, totalCrowns;
    // The start screen's difficulty buttons: disabled when the opponents are too few to draw
    // a bracket.
    std::vector<engine::Handle<engine::Button>> startButtons;
    engine::Handle<engine::Button> skipButton;
    // Portrait sprite names by portrait name ("Grandma" -> "Tournament/Profiles/Grandma").
    std::map<std::string, std::string> avatars;

private:
    bool skipPaid = false;
};

class WaitTournamentBoard : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void Update() override;
    // "3:0" for three hours, "2:5", "0:1": hours and minutes without leading zeros.
    static std::string FormatWait(long long seconds);

    engine::Handle<engine::Text> timeText, gemsText;
    engine::Handle<engine::Object> waitBoard, readyToStartBoard;
    engine::Handle<engine::Image> progressBar;
};

class ContinueBoard : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void OnEnable() override;

    engine::Handle<engine::Text> difficulty, round;
};

class TournamentWinAndLose : public engine::Component {
public:
    static constexpr int DEFAULT_GEM_COST_TO_CONTINUE = 100;

    void Configure(const engine::Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    // "ContinueAfterLosing", "GiveUp".
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void ContinueAfterLosing();
    void GiveUp();

    engine::Handle<engine::Object> winView, loseView;
    engine::Handle<TournamentMenu> tournamentMenu;
    engine::Handle<engine::Text> gemsToContinueText;
    engine::Handle<engine::Button> continueButton, giveUpButton;
    int gemCostToContinue = DEFAULT_GEM_COST_TO_CONTINUE;

private:
    void Leave();
    bool leaving = false;
};

class TournamentWinView : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void OnEnable() override;

    engine::Handle<engine::Text> difficultText, avatarText, crownTotal;
};

// One avatar of the choice: its button's pictures for the locked, unlocked and chosen states.
class AvatarSelect : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;

    std::string name;
    engine::Handle<engine::Image> locked, unlocked, selected;
    engine::Handle<engine::Object> padlock;
};

class AvatarSelection : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void OnEnable() override;
    // "SelectAvatar" (argument: the name), "LockInAvatar".
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void SelectAvatar(const std::string& name);
    void LockInAvatar();
    void UpdateAvatars();

    std::vector<engine::Handle<AvatarSelect>> avatars;
    engine::Handle<engine::Text> requiredCrownsText, profileTitle, profileDescription;
    engine::Handle<engine::Object> largeProfiles;
    engine::Handle<engine::Button> okButton;
    std::string highlightedAvatar;
};

class ProfileDisplay : public engine::Component {
public:
    struct AvatarProfile {
        std::string name;
        std::string profile; // sprite
    };

    void Configure(const engine::Fields& fields) override;
    void OnEnable() override;
    // Follows a change of avatar made while it is shown (the avatar choice over the board).
    void Update() override;
    void UpdateProfile();

    std::vector<AvatarProfile> avatars;
    engine::Handle<engine::Image> profile;

private:
    std::string shownAvatar;
};

} // namespace menus
