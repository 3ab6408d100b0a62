// Writes the input as the player's stored files in a scratch folder, then starts the stores
// and the bridge on it the way the game does at start-up: preferences (with the protected copy
// inside, and the survival run's record in it), the undelivered orders. The first byte picks the file; with 2 the rest is split at
// the first 0xFF byte into the preferences and the orders. Whatever the files hold, the start
// must not crash or hang, and preferences saved afterwards must read back cleanly.
#include "bridge/AdManager.h"
#include "bridge/BridgeSetup.h"
#include "bridge/DesktopJava.h"
#include "bridge/ShopPurchases.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/ContentStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "levels/EndlessVorlsData.h"
#include "progress/Achievements.h"
#include "progress/AudioSettings.h"
#include "progress/CampaignData.h"
#include "progress/ProgressServices.h"
#include "progress/ShopData.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class QuietSink final : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view, std::string_view) override {}
};

// On a memory file system when there is one: every save flushes to the disk.
fs::path ScratchFolder() {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("statuewars-fuzz-" + std::to_string(::getpid()));
}

void WriteFile(const fs::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// What the survival menu and a night read of a stored run, then a night's end written back.
void ReadSurvivalRecord() {
    using levels::EndlessVorlsData;
    const int day = EndlessVorlsData::CurrentDay();
    EndlessVorlsData::Difficulty();
    const levels::SavedSurvivors survivors = EndlessVorlsData::Units();
    const int gold = EndlessVorlsData::Gold();
    EndlessVorlsData::StatueHealthLost();
    EndlessVorlsData::ZombiesKilled();
    EndlessVorlsData::TotalZombiesKilled();
    EndlessVorlsData::UnitsSeen();
    EndlessVorlsData::BestDaysSurvived();
    EndlessVorlsData::HasBarricade();
    for (levels::UnitType kind : levels::WatchedUndeadKinds()) EndlessVorlsData::IsDiscovered(kind);
    EndlessVorlsData::SetUnits(survivors.unitTypes, survivors.healthLost);
    EndlessVorlsData::SetGold(gold);
    EndlessVorlsData::SetCurrentDay(day);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietSink sink;
    static const engine::ContentStore content{GAME_CONTENT_DIR};
    static const fs::path folder = ScratchFolder();
    engine::SetLogSink(&sink);
    if (size == 0) return 0;

    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    const fs::path prefsFile = folder / "prefs.json";
    const fs::path ordersFile = folder / bridge::DesktopJava::ORDERS_FILE;
    switch (data[0] % 3) {
    case 0: WriteFile(prefsFile, input); break;
    case 1: WriteFile(ordersFile, input); break;
    default: {
        const size_t cut = input.find('\xff');
        WriteFile(prefsFile, input.substr(0, cut));
        if (cut != std::string_view::npos) WriteFile(ordersFile, input.substr(cut + 1));
    }
    }

    {
        engine::PlayerPrefs prefs(prefsFile);
        prefs.Load();
        progress::SetPlayerPrefs(&prefs);
        progress::SetContentStore(&content);
        progress::CampaignData::ResetForTests();
        progress::ShopData::ResetForTests();
        progress::Achievements::ResetForTests();
        progress::AudioSettings::ResetForTests();

        engine::Engine engine;
        bridge::BridgeSettings settings;
        settings.dataFolder = folder;
        bridge::InstallDesktopBridge(engine, settings, std::make_shared<bridge::ShopPurchases>());
        bridge::AdManager::Init(engine);
        bridge::CheckWaitingOrders(engine);
        progress::CampaignData::Load();
        progress::AudioSettings::LoadAudioSettings();
        progress::Achievements::LoadAchievements();
        ReadSurvivalRecord();
        for (int frame = 0; frame < 4; ++frame) engine.Frame(0.25f);
        progress::CampaignData::Save();
        progress::SetPlayerPrefs(nullptr);
        progress::SetContentStore(nullptr);
    }

    // What the game saved must be what the next start reads, without a damaged file.
    engine::PlayerPrefs again(prefsFile);
    if (!again.Load()) {
        std::fprintf(stderr, "saved preferences did not read back cleanly\n");
        std::abort();
    }
    engine::SetLogSink(nullptr);
    return 0;
}
