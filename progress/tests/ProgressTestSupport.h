#pragma once
// Shared set-up of the store tests: fresh in-memory (or on-disk) preferences, the real
// content folder, a recording notification interface and a fixed random source. Every case
// starts from the state of a fresh process.
#include <unistd.h>
#include "engine/data/ContentStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/LogCapture.h"
#include "progress/Achievements.h"
#include "progress/CampaignData.h"
#include "progress/LootBoxData.h"
#include "progress/PrefsCipher.h"
#include "progress/ProgressEvents.h"
#include "progress/ProgressServices.h"
#include "progress/SagaProgress.h"
#include "progress/ShopData.h"
#include "progress/SkinData.h"
#include "progress/TournamentData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace progress::testing {

struct RecordedEvent {
    std::string event;
    std::string key;
    std::string value;
};

class RecordingEvents final : public ProgressEvents {
public:
    std::vector<std::string> sounds;
    int mapSelectionResets = 0;
    std::vector<ShopItemType> itemRewards;
    std::vector<float> itemRewardDelays;
    std::vector<std::pair<int, int>> gemRewards;
    int notEnoughGems = 0;
    std::vector<AchievementId> toasts;
    std::vector<std::pair<std::string, std::string>> payments;
    std::vector<RecordedEvent> reports;
    std::vector<LootBoxRoll> openedChests;
    std::function<void()> onChestOpened; // runs when the open-chest screen would show
    std::vector<std::string> videoRequests;
    std::function<void()> videoCompleted; // the last video's reward, to run by hand
    std::vector<std::string> battleLevels, loadedScenes;
    std::vector<std::string> scenesPresent; // what SceneExists answers true for

    void PlayUiSound(std::string_view name) override { sounds.emplace_back(name); }
    void ResetCampaignMapSelection() override { ++mapSelectionResets; }
    std::string Localize(std::string_view term) override { return "<" + std::string(term) + ">"; }
    void ShowItemReward(ShopItemType item, float delaySeconds, bool) override {
        itemRewards.push_back(item);
        itemRewardDelays.push_back(delaySeconds);
    }
    void ShowGemReward(int fromGems, int toGems, std::optional<engine::Vec2>) override {
        gemRewards.emplace_back(fromGems, toGems);
    }
    void ShowNotEnoughGems() override { ++notEnoughGems; }
    void AchievementUnlocked(AchievementId id) override { toasts.push_back(id); }
    void RequestPayment(std::string_view sku, std::string_view orderId) override {
        payments.emplace_back(std::string(sku), std::string(orderId));
    }
    void ReportEvent(std::string_view event, std::string_view key, std::string_view value) override {
        reports.push_back({std::string(event), std::string(key), std::string(value)});
    }
    void ShowLootBoxOpened(const LootBoxRoll& roll) override {
        openedChests.push_back(roll);
        if (onChestOpened) onChestOpened();
    }
    void RequestRewardedVideo(std::string_view placement, std::function<void()> onCompleted) override {
        videoRequests.emplace_back(placement);
        videoCompleted = std::move(onCompleted);
    }
    void SetBattleLevel(std::string_view levelName) override { battleLevels.emplace_back(levelName); }
    bool SceneExists(std::string_view scene) override {
        return std::find(scenesPresent.begin(), scenesPresent.end(), scene) != scenesPresent.end();
    }
    void LoadSceneAsync(std::string_view scene) override { loadedScenes.emplace_back(scene); }
    int CountReports(std::string_view event) const {
        int n = 0;
        for (const auto& r : reports) n += r.event == event ? 1 : 0;
        return n;
    }
};

inline void ResetStores() {
    CampaignData::ResetForTests();
    ShopData::ResetForTests();
    Achievements::ResetForTests();
    LootBoxData::ResetForTests();
    SkinData::ResetForTests();
    TournamentData::ResetForTests();
    SagaProgress::ResetForTests();
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStores();
        SetProtectedPrefsSettings(std::nullopt);
        prefs = std::make_unique<engine::PlayerPrefs>();
        SetPlayerPrefs(prefs.get());
        SetContentStore(&content);
        SetProgressEvents(&events);
        SetRandomSource([this] { return randomValue; });
    }
    void TearDown() override {
        ResetStores();
        SetPlayerPrefs(nullptr);
        SetContentStore(nullptr);
        SetProgressEvents(nullptr);
        SetRandomSource(nullptr);
        SetProtectedPrefsSettings(std::nullopt);
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }

    // Preferences kept in a file, for restarts and interrupted saves.
    void UseFile() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("progress_tests_" + std::to_string(::getpid()) + "_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::string name = dir.filename().string();
        std::replace(name.begin(), name.end(), '/', '_');
        dir = dir.parent_path() / name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Restart();
    }
    // A new process: the stores forget everything and the preferences come from the file.
    void Restart() {
        ResetStores();
        prefs = std::make_unique<engine::PlayerPrefs>(dir / "prefs.json");
        prefs->Load();
        SetPlayerPrefs(prefs.get());
    }

    std::string Stored(const std::string& key) const { return prefs->GetString(key); }

    engine::ContentStore content{GAME_CONTENT_DIR};
    RecordingEvents events;
    std::unique_ptr<engine::PlayerPrefs> prefs;
    std::filesystem::path dir;
    float randomValue = 0.0f;
};

} // namespace progress::testing
