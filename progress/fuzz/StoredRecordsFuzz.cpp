// Feeds arbitrary stored texts to every store's load and a few operations on top. The input
// is split at 0xFF bytes into the values of "campaign0", "items", the protected copy of
// "items", "purchaseIdList" and "achievements"; the last piece becomes a payment answer.
#include "engine/base/Log.h"
#include "engine/data/ContentStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/Achievements.h"
#include "progress/CampaignData.h"
#include "progress/ProgressServices.h"
#include "progress/ProtectedPlayerPrefs.h"
#include "progress/ShopData.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

class QuietSink final : public engine::LogSink {
public:
    // Discards the text, so a record that logs on load produces no output however many inputs are
    // run.
    void Write(engine::LogLevel, std::string_view, std::string_view) override {}
};

// Gives six pieces whatever the input: missing ones are empty and those past the sixth are
// dropped. The bytes "a", 0xFF, 0xFF, "b" give "a", "", "b" and three empty pieces.
std::vector<std::string> Split(const uint8_t* data, size_t size) {
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF) parts.emplace_back();
        else parts.back().push_back(static_cast<char>(data[i]));
    }
    parts.resize(6);
    return parts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietSink sink;
    // Built on the first call and shared by later ones, as is the sink.
    static engine::ContentStore content{GAME_CONTENT_DIR};
    engine::SetLogSink(&sink);
    std::vector<std::string> parts = Split(data, size);

    // A new store for each input, so no stored value carries over; the resets below do the same
    // for the static state of the classes.
    engine::PlayerPrefs prefs;
    progress::SetPlayerPrefs(&prefs);
    progress::SetContentStore(&content);
    progress::CampaignData::ResetForTests();
    progress::ShopData::ResetForTests();
    progress::Achievements::ResetForTests();

    // The values must be in place before the Load calls below.
    prefs.SetString("campaign0", parts[0]);
    prefs.SetString("items", parts[1]);
    prefs.SetString(progress::EncryptedPrefs::TextKey("items"), parts[2]);
    prefs.SetString("purchaseIdList", parts[3]);
    prefs.SetString("achievements", parts[4]);

    progress::CampaignData::Load();
    progress::CampaignData::Upgrade(progress::CampaignData::U_BRANTOR_SWORD);
    progress::CampaignData::NextLevel();
    progress::CampaignData::GetSaveSlotProgress(0);
    progress::ShopData::Load();
    progress::ShopData::GiveItem(progress::ShopItemType::HEAL, 1, true);
    progress::ShopData::BuyItem(progress::ShopItemType::HEAL, false);
    progress::ShopData::ConsumeItem(progress::ShopItemType::HEAL);
    // Splits at the first '&' only: "a&b&c" gives "a" and "b&c". Without one, the whole piece is
    // the first argument and the second is empty; the npos test is needed because npos + 1 wraps
    // to 0.
    size_t cut = parts[5].find('&');
    progress::ShopData::PurchaseMoney(parts[5].substr(0, cut), cut == std::string::npos ? "" : parts[5].substr(cut + 1));
    progress::Achievements::UnlockAchievement(progress::AchievementId::PHALANX);
    progress::Achievements::IsAchievementUnlocked(progress::AchievementId::FINISH_NORMAL);

    // The store is a local, so the pointer to it is cleared before it goes out of scope.
    progress::SetPlayerPrefs(nullptr);
    engine::SetLogSink(nullptr);
    return 0;
}
