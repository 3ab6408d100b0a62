/*
 * Runs the player's tournament: it draws the bracket, moves the player through the rounds, counts
 * crowns and times the wait before the next start. The state is static and is stored as one
 * record, which Load reads and checks and Save writes whole. The bracket is kept from the champion
 * outwards, in levels of 1, 2, 4, 8 and 16 entries, and tier is the level being played, so it
 * falls from 4 to 0 as rounds are won. StartTournament draws a bracket, ProgressToNextRound lowers
 * the tier, and FinishTournament awards the crown and starts the wait. Load has to come first,
 * because names and opponents are looked up in the template it reads.
 */
#include "progress/TournamentData.h"

#include "engine/base/Log.h"
#include "engine/data/ContentStore.h"
#include "engine/data/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/Achievements.h"
#include "progress/ProgressEvents.h"
#include "progress/ProgressServices.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <set>

namespace progress {

std::unique_ptr<TournamentData> TournamentData::data;

namespace {

// Replaces the system clock while set; empty means real time.
std::function<std::int64_t()> clockSource;
// The shortage of personalities is said once per process, not on every regeneration.
bool saidTooFew = false;

// A missing key or a value that is not text leaves out as it was, so the caller's default
// survives.
void ReadText(const engine::Json& obj, const char* key, std::string& out) {
    auto it = obj.find(key);
    if (it != obj.end() && it->is_string()) out = it->get<std::string>();
}

// Reads an enum stored either as a name or as a number. An unknown name, or a number outside 0 to
// count - 1, leaves out unchanged, so no value beyond the enum gets in. count has to grow with the
// enum.
template <class E> void ReadEnumField(const engine::Json& obj, const char* key, E& out, std::optional<E> (*fromName)(std::string_view),
                                      int count) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (it->is_string()) {
        if (auto v = fromName(it->get<std::string>())) out = *v;
    } else if (it->is_number_integer()) {
        const auto n = it->get<std::int64_t>();
        if (n >= 0 && n < count) out = static_cast<E>(n);
    }
}

// Has exactly the signature that ReadEnumField takes as a function pointer.
std::optional<PersonalityType> TypeFromName(std::string_view name) { return PersonalityTypeFromName(name); }

// Reads avatars, levels and personalities into a new object and swaps it in at the end. Pointers
// handed out earlier by GetPersonality, GetAvatarData or GetNextRoundLevel go stale at that
// moment.
void LoadTemplate() {
    auto loaded = std::make_unique<TournamentData>();
    if (const engine::Json* fields = TemplateFields(TournamentData::TEMPLATE_NAME, "TournamentData")) {
        if (auto it = fields->find("avatars"); it != fields->end() && it->is_array())
            for (const engine::Json& row : *it) {
                if (!row.is_object()) continue;
                AvatarData a;
                ReadTruncatedInt(row, "crownsRequired", a.crownsRequired);
                ReadText(row, "name", a.name);
                ReadText(row, "description", a.description);
                loaded->avatars.push_back(std::move(a));
            }
        if (auto it = fields->find("levels"); it != fields->end() && it->is_array())
            for (const engine::Json& row : *it) {
                if (!row.is_object()) continue;
                LevelData l;
                ReadText(row, "levelTitle", l.levelTitle);
                ReadText(row, "levelName", l.levelName);
                ReadTruncatedInt(row, "upgradePoints", l.upgradePoints);
                ReadText(row, "levelDescription", l.levelDescription);
                loaded->levels.push_back(std::move(l));
            }
    }
    if (const engine::ContentStore* content = Content())
        for (const std::string& file : content->ListFolder(TournamentData::PERSONALITIES_FOLDER)) {
            const std::string asset = std::string(TournamentData::PERSONALITIES_FOLDER) + "/" + file;
            const engine::Json* fields = TemplateFields(asset, "Personality");
            if (!fields) continue;
            PersonalityEntry p;
            p.asset = asset;
            auto typeField = fields->find("type");
            // The type is the key of the personality map, so an entry without one can't be filed.
            if (typeField == fields->end()) {
                engine::LogWarning("tournament", engine::Cat(asset, ": Personality has no type; left out"));
                continue;
            }
            ReadEnumField(*fields, "type", p.type, TypeFromName, PERSONALITY_TYPE_COUNT);
            ReadEnumField(*fields, "userControlSkill", p.userControlSkill, ControlSkillFromName, 3);
            ReadEnumField(*fields, "tier", p.tier, OpponentTierFromName, 3);
            ReadFloat(*fields, "rating", p.rating);
            ReadText(*fields, "personalityName", p.personalityName);
            ReadText(*fields, "description", p.description);
            // One object per type: a second asset of the same type is the author's slip.
            if (!loaded->personalities.emplace(p.type, p).second)
                engine::LogWarning("tournament", engine::Cat(asset, ": a second personality of type ",
                                                             PersonalityTypeName(p.type), "; left out"));
        }
    // Runs even when no template was found, so data is never null after this call, only possibly
    // empty.
    TournamentData::data = std::move(loaded);
}

// Inserts each item at a uniformly random place of the growing list (0 ... its length).
template <class T> std::vector<T> Shuffled(const std::vector<T>& items) {
    std::vector<T> out;
    out.reserve(items.size());
    for (const T& item : items) {
        // With three items placed there are four places: a random value of 0.6 gives floor(2.4) =
        // 2. The min keeps the place within the list should the value reach 1.
        const size_t at = std::min(out.size(), static_cast<size_t>(std::floor(RandomValue() * static_cast<float>(out.size() + 1))));
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), item);
    }
    return out;
}

// Needs data to be loaded; it is not checked here.
bool IsTemplateLevel(const std::string& name) {
    for (const LevelData& row : TournamentData::data->levels)
        if (row.levelName == name) return true;
    return false;
}

// Why the bracket and round list just read cannot be played on; empty when they can. They are
// indexed by tier and pair everywhere, so anything of another shape is replaced.
std::string BracketProblem() {
    const auto& tree = TournamentData::tournamentTree;
    // The checks build on each other: the sizes are proved first, so the pair check below can
    // index without going out of range.
    if (tree.size() != static_cast<size_t>(TournamentData::NUM_ROUNDS)) return "the bracket has not five levels";
    for (size_t j = 0; j < tree.size(); ++j) {
        // Level j holds 2^j entries: 1, 2, 4, 8 and 16.
        if (tree[j].size() != (size_t{1} << j)) return engine::Cat("bracket level ", j, " has ", tree[j].size(), " entries");
        // GetOpponent finds the player's pair by looking for PLAYER, so each level needs exactly
        // one.
        if (std::count(tree[j].begin(), tree[j].end(), PersonalityType::PLAYER) != 1)
            return engine::Cat("bracket level ", j, " holds the player ", std::count(tree[j].begin(), tree[j].end(), PersonalityType::PLAYER),
                               " times");
    }
    if (tree[0][0] != PersonalityType::PLAYER) return "the champion's place is not the player's";
    // Entry k of a level is the winner of entries 2k and 2k + 1 of the next. Entry 1 of level 2,
    // for example, must be entry 2 or entry 3 of level 3.
    for (size_t j = 1; j < tree.size(); ++j)
        for (size_t k = 0; k < tree[j - 1].size(); ++k)
            if (tree[j - 1][k] != tree[j][2 * k] && tree[j - 1][k] != tree[j][2 * k + 1])
                return engine::Cat("bracket level ", j - 1, " entry ", k, " did not play in its pair");
    // Checking the last level is enough, because the pair check has shown that every name on the
    // smaller levels comes from it.
    std::set<PersonalityType> seen;
    for (PersonalityType t : tree.back()) {
        if (!seen.insert(t).second) return engine::Cat(PersonalityTypeName(t), " stands twice in the first round");
        if (t != PersonalityType::PLAYER && !TournamentData::GetPersonality(t))
            return engine::Cat(PersonalityTypeName(t), " is no loaded personality");
    }
    // 4 is the first round, 0 a finished bracket, and -1 the lowest value ProgressToNextRound can
    // reach.
    if (TournamentData::tier < -1 || TournamentData::tier > 4) return engine::Cat("tier ", TournamentData::tier, " is outside -1...4");
    // With fewer than five levels in the template, GenerateTournament can only list those, so a
    // shorter round list is accepted then.
    const size_t wanted = std::min(static_cast<size_t>(TournamentData::NUM_ROUNDS), TournamentData::data->levels.size());
    if (TournamentData::roundLevels.size() != wanted) return engine::Cat("the round list has ", TournamentData::roundLevels.size(), " levels");
    for (const std::string& name : TournamentData::roundLevels)
        if (!IsTemplateLevel(name)) return engine::Cat("the round level '", name, "' is unknown");
    return {};
}

// The whole text has to be a number: "120" is read, while "120s" and an empty text fail and leave
// out untouched.
bool ParseInt64(const std::string& text, std::int64_t& out) {
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = v;
    return true;
}

} // namespace

std::int64_t TournamentData::UnixTimeNow() {
    if (clockSource) return clockSource();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Passing an empty function brings the system clock back.
void TournamentData::SetClock(std::function<std::int64_t()> clock) { clockSource = std::move(clock); }

// Fields missing from the record keep their current values. The template is read first, since the
// avatar and bracket checks look names up in it.
void TournamentData::Load() {
    if (!isLoaded || !data) LoadTemplate();
    const std::string raw = Prefs().GetString(STORAGE_KEY, "");
    engine::Json record = engine::Json::object();
    // A record that can't be parsed is treated as an empty one, which leads to a new bracket
    // below.
    if (!raw.empty() && !ParseStoredObject(STORAGE_KEY, raw, record)) record = engine::Json::object();

    ReadTruncatedInt(record, "tier", tier);
    for (auto [key, field] : {std::pair{"crownsNormal", &crownsNormal}, {"crownsHard", &crownsHard}, {"crownsInsane", &crownsInsane}}) {
        // Negative crown counts are raised to 0.
        ReadTruncatedInt(record, key, *field);
        *field = std::max(0, *field);
    }
    ReadText(record, "avatar", avatar);
    // The name goes into resource paths: only a name of the avatar list is kept.
    if (!GetAvatarData(avatar)) avatar = "Miner";
    int storedDifficulty = static_cast<int>(difficulty);
    ReadTruncatedInt(record, "difficulty", storedDifficulty);
    // A stored number outside 0 to 2 falls back to NORMAL instead of becoming an invalid enum
    // value.
    difficulty = storedDifficulty >= 0 && storedDifficulty <= 2 ? static_cast<Difficulty>(storedDifficulty) : Difficulty::NORMAL;
    if (auto it = record.find("shouldShowWinLoss"); it != record.end() && it->is_boolean()) shouldShowWinLoss = it->get<bool>();
    if (auto it = record.find("hasStarted"); it != record.end() && it->is_boolean()) hasStarted = it->get<bool>();
    if (auto it = record.find("lastTournamentFinishTime"); it != record.end()) {
        std::int64_t t = 0;
        // Text is the form RecordText writes; a plain integer is accepted as well. Text that is no
        // number counts as 0, a finish so long ago that the wait is over.
        if (it->is_string() && !ParseInt64(it->get<std::string>(), t)) t = 0;
        else if (it->is_number_integer()) t = it->get<std::int64_t>();
        lastTournamentFinishTime = t;
    }
    // A finish in the future (the clock was set back, or the record edited) counts as now, so
    // the wait never exceeds three hours.
    lastTournamentFinishTime = std::min(lastTournamentFinishTime, UnixTimeNow());

    // These record whether each list was there at all, which separates a record without a bracket
    // from one with a bad bracket.
    bool readRounds = false, readTree = false;
    if (auto it = record.find("roundLevels"); it != record.end() && it->is_array()) {
        readRounds = true;
        roundLevels.clear();
        for (const engine::Json& v : *it)
            if (v.is_string()) roundLevels.push_back(v.get<std::string>());
    }
    if (auto it = record.find("tournamentLadder"); it != record.end() && it->is_array()) {
        readTree = true;
        std::vector<std::vector<PersonalityType>> tree;
        for (const engine::Json& level : *it) {
            if (!level.is_array()) {
                // One level that is not a list spoils the whole bracket, so a new one is drawn.
                readTree = false;
                continue;
            }
            std::vector<PersonalityType> entries;
            for (const engine::Json& v : level) entries.push_back(personalityTypeFromString(v.is_string() ? v.get<std::string>() : ""));
            tree.push_back(std::move(entries));
        }
        tournamentTree = std::move(tree);
    }
    // Has to stay after all the other fields are read. GenerateTournament saves the whole record,
    // and anything not read by then would be overwritten with its old value in memory.
    if (!readRounds || !readTree) {
        GenerateTournament();
    } else if (std::string why = BracketProblem(); !why.empty()) {
        // Crowns, avatar, wait and flags stay; only the bracket is drawn again.
        KeepDamagedRecord(STORAGE_KEY, raw, why);
        // Comes after KeepDamagedRecord, because the save inside replaces the stored text.
        GenerateTournament();
    }
    isLoaded = true;
}

// The keys and forms must match what Load reads. Difficulty goes out as its number, so the enum's
// values can't be reordered without changing the meaning of stored records.
std::string TournamentData::RecordText() {
    engine::Json r = engine::Json::object();
    r["tier"] = tier;
    r["crownsNormal"] = crownsNormal;
    r["crownsHard"] = crownsHard;
    r["crownsInsane"] = crownsInsane;
    r["avatar"] = avatar;
    r["difficulty"] = static_cast<int>(difficulty);
    r["shouldShowWinLoss"] = shouldShowWinLoss;
    r["hasStarted"] = hasStarted;
    // As text: the seconds pass 2^31 and readers of numbers may round them.
    r["lastTournamentFinishTime"] = std::to_string(lastTournamentFinishTime);
    engine::Json ladder = engine::Json::array();
    for (const auto& level : tournamentTree) {
        engine::Json names = engine::Json::array();
        // Personalities are stored by name, so renumbering their enum does not disturb a saved
        // bracket.
        for (PersonalityType t : level) names.push_back(std::string(PersonalityTypeName(t)));
        ladder.push_back(std::move(names));
    }
    r["tournamentLadder"] = std::move(ladder);
    engine::Json rounds = engine::Json::array();
    for (const std::string& name : roundLevels) rounds.push_back(name);
    r["roundLevels"] = std::move(rounds);
    return engine::DumpJson(r);
}

bool TournamentData::Save() {
    Prefs().SetString(STORAGE_KEY, RecordText());
    return FlushPrefs();
}

// Null when nothing is loaded or no asset has this type. The pointer belongs to the template and
// lasts until that is replaced.
const PersonalityEntry* TournamentData::GetPersonality(PersonalityType type) {
    if (!data) return nullptr;
    auto it = data->personalities.find(type);
    return it == data->personalities.end() ? nullptr : &it->second;
}

bool TournamentData::HasEnoughPersonalities() {
    if (!data) return false;
    int top = 0, mid = 0, bottom = 0, fillers = 0;
    for (const auto& [type, p] : data->personalities) {
        // The player may have an asset too, but can't be drawn as an opponent and so doesn't
        // count.
        if (type == PersonalityType::PLAYER) continue;
        // Fillers are counted apart whatever their tier, as GenerateTournament keeps them in a
        // list of their own.
        if (IsFillerType(type)) ++fillers;
        else if (p.tier == OpponentTier::TOP) ++top;
        else if (p.tier == OpponentTier::MID) ++mid;
        else ++bottom;
    }
    return top >= NEEDED_TOP && mid >= NEEDED_MID && bottom >= NEEDED_BOTTOM && fillers >= NEEDED_FILLERS;
}

// Takes the first match out of the list, so nobody can be drawn twice. The list was shuffled
// before, which makes the first match a random one. Null when the tier has run out.
const PersonalityEntry* TournamentData::TakeOpponentOfTier(OpponentTier wanted, std::vector<const PersonalityEntry*>& list) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if ((*it)->tier == wanted) {
            const PersonalityEntry* p = *it;
            list.erase(it);
            return p;
        }
    return nullptr;
}

// Draws the round levels and a complete bracket, from the champion back to the first round. The
// winners are fixed in advance: the player stands on every level, and each other entry gets a
// partner that loses to it. Both ways out save, so callers need not. False means there were too
// few personalities and the bracket is left empty.
bool TournamentData::GenerateTournament() {
    tournamentTree.clear();
    // The bracket starts at its largest level, the first round.
    tier = 4;
    roundLevels.clear();
    if (!data) LoadTemplate();
    std::vector<std::string> names;
    for (const LevelData& row : data->levels) names.push_back(row.levelName);
    names = Shuffled(names);
    // Taking the front of a shuffled list picks different template rows for the rounds.
    for (size_t i = 0; i < names.size() && i < static_cast<size_t>(NUM_ROUNDS); ++i) roundLevels.push_back(names[i]);

    // Must pass before the draw, which uses each partner without a null check and takes from the
    // queue without asking whether it is empty.
    if (!HasEnoughPersonalities()) {
        if (!saidTooFew)
            engine::LogWarning("tournament", engine::Cat("too few personalities for a bracket (", NEEDED_TOP, " TOP, ", NEEDED_MID, " MID, ",
                                                         NEEDED_BOTTOM, " BOTTOM and ", NEEDED_FILLERS, " FILLER needed)"));
        saidTooFew = true;
        Save();
        return false;
    }
    // These point into the template's map, which does not change during the draw.
    std::vector<const PersonalityEntry*> named, fillers;
    for (const auto& [type, p] : data->personalities) {
        if (type == PersonalityType::PLAYER) continue;
        (IsFillerType(type) ? fillers : named).push_back(&p);
    }
    named = Shuffled(named);
    fillers = Shuffled(fillers);
    // Holds the partners for everyone but the player. Each insert goes to the front, so the queue
    // reads BOTTOM, MID, MID, TOP and then the fillers. Over five levels 1, 3 and 7 of them are
    // taken: BOTTOM joins level 2, the next three join level 3, and seven fillers make up level 4.
    std::vector<const PersonalityEntry*> queue = fillers;
    for (OpponentTier t : {OpponentTier::TOP, OpponentTier::MID, OpponentTier::MID, OpponentTier::BOTTOM})
        queue.insert(queue.begin(), TakeOpponentOfTier(t, named));

    tournamentTree.push_back({PersonalityType::PLAYER});
    for (int j = 1; j < NUM_ROUNDS; ++j) {
        // Built apart and added after the inner loop, because that loop walks the bracket's last
        // level and adding to the bracket could move it.
        std::vector<PersonalityType> level;
        for (PersonalityType e : tournamentTree.back()) {
            const PersonalityEntry* partner = nullptr;
            if (e == PersonalityType::PLAYER) {
                // The player's own opponents get harder towards the final: BOTTOM in the first
                // round, MID in the next two, TOP in the final. Together with the queue the draw
                // uses two TOP, four MID, two BOTTOM and seven fillers.
                const OpponentTier t = j == 1 ? OpponentTier::TOP : j == 4 ? OpponentTier::BOTTOM : OpponentTier::MID;
                partner = TakeOpponentOfTier(t, named);
            } else {
                partner = queue.front();
                queue.erase(queue.begin());
            }
            // A coin toss for the side, so the winner of a pair can't be told from its position.
            if (RandomValue() < 0.5f) level.insert(level.end(), {e, partner->type});
            else level.insert(level.end(), {partner->type, e});
        }
        tournamentTree.push_back(std::move(level));
    }
    Save();
    return true;
}

// Offset 0 is the current opponent and -1 the one in the following round. At tier 4, offset -1
// looks at level 3. Level 0 holds only the champion, so the final at tier 1 has no next opponent
// and the result is null.
const PersonalityEntry* TournamentData::GetOpponent(int offset) {
    const int k = tier + offset;
    if (k < 1 || k >= static_cast<int>(tournamentTree.size())) return nullptr;
    const auto& level = tournamentTree[static_cast<size_t>(k)];
    // Pairs start at even positions; stepping by two keeps neighbours from different pairs from
    // being taken as opponents.
    for (size_t i = 0; i + 1 < level.size(); i += 2) {
        if (level[i] == PersonalityType::PLAYER) return GetPersonality(level[i + 1]);
        if (level[i + 1] == PersonalityType::PLAYER) return GetPersonality(level[i]);
    }
    return nullptr;
}

// Tiers outside 0 to 4 give an empty text.
std::string TournamentData::GetTournamentRound() {
    switch (tier) {
    case 0: return Events().Localize("Finished");
    case 1: return Events().Localize("Finals");
    case 2: return Events().Localize("Semi Finals");
    case 3: return Events().Localize("Quater Finals");
    case 4: return Events().Localize("First Round");
    default: return {};
    }
}

// The pointer is into the template's rows. Null only when there are no levels at all.
const LevelData* TournamentData::GetNextRoundLevel() {
    if (!data || data->levels.empty()) return nullptr;
    engine::LogInfo("tournament", engine::Cat(tier, " ", roundLevels.size()));
    // The list is indexed by tier, so the first round uses entry 4 and the final entry 1. With
    // only three levels listed, tiers 4 and 3 fall through to the random choice below.
    if (tier >= 0 && tier < static_cast<int>(roundLevels.size()))
        for (const LevelData& row : data->levels)
            if (row.levelName == roundLevels[static_cast<size_t>(tier)]) return &row;
    const size_t n = data->levels.size();
    // The min keeps the index at the last row should the random value reach 1.
    return &data->levels[std::min(n - 1, static_cast<size_t>(std::floor(RandomValue() * static_cast<float>(n))))];
}

void TournamentData::ProgressToNextRound() {
    // Winning the final moves tier from 1 to 0; it stops at -1 however often this is called.
    tier = std::max(-1, tier - 1);
    Save();
}

// The flag and the difficulty are set first because GenerateTournament does the saving.
void TournamentData::StartTournament(Difficulty d) {
    hasStarted = true;
    difficulty = d;
    GenerateTournament();
}

// Keeps the bracket and the tier, and takes down the result flag, which GetTournamentState would
// otherwise put before the running tournament.
void TournamentData::ContinueTournament() {
    hasStarted = true;
    shouldShowWinLoss = false;
    Save();
}

// Without a started tournament this only saves: no crown, no result screen and no new wait, so a
// second call changes nothing more.
void TournamentData::FinishTournament() {
    if (hasStarted) {
        if (HasWonTournament()) {
            switch (difficulty) {
            // The crown is added before the avatar loop, so the total compared there is the new
            // one.
            case Difficulty::NORMAL: ++crownsNormal; Achievements::UnlockAchievement(AchievementId::WIN_NORMAL_CROWN); break;
            case Difficulty::HARD: ++crownsHard; Achievements::UnlockAchievement(AchievementId::WIN_HARD_CROWN); break;
            case Difficulty::INSANE: ++crownsInsane; Achievements::UnlockAchievement(AchievementId::WIN_INSANE_CROWN); break;
            }
            bool all = true;
            for (const AvatarData& row : data ? data->avatars : std::vector<AvatarData>{}) {
                // Each win goes through all avatars again, so an achievement is requested anew
                // even when an earlier win already met its count.
                const bool met = TotalCrowns() >= row.crownsRequired;
                all = all && met;
                if (!met) continue;
                if (row.name == "Quivrel") Achievements::UnlockAchievement(AchievementId::UNLOCK_QUIVREL_AVATAR);
                else if (row.name == "Pikovar") Achievements::UnlockAchievement(AchievementId::UNLOCK_PIKOVAR_AVATAR);
                else if (row.name == "Zorcanth") Achievements::UnlockAchievement(AchievementId::UNLOCK_ZORCANTH_AVATAR);
                else if (row.name == "Giant") Achievements::UnlockAchievement(AchievementId::UNLOCK_GIANT_AVATAR);
            }
            if (all) Achievements::UnlockAchievement(AchievementId::UNLOCK_ALL_AVATARS);
        }
        lastTournamentFinishTime = UnixTimeNow();
        shouldShowWinLoss = true;
    }
    hasStarted = false;
    Save();
}

// The order decides: a result still to be shown comes before everything, then a running
// tournament, and only then the clock.
TournamentState TournamentData::GetTournamentState() {
    if (shouldShowWinLoss) return TournamentState::WIN_LOSS;
    if (hasStarted) return TournamentState::IN_PROGRESS;
    // In whole seconds this means the full wait has passed. The min treats a finish later than now
    // as now, should the clock be set back during the run.
    if (UnixTimeNow() - std::min(lastTournamentFinishTime, UnixTimeNow()) > SECONDS_TO_WAIT - 1) return TournamentState::READY_TO_START;
    return TournamentState::WAITING;
}

// With a three-hour wait, 10800 seconds, and a finish 3000 seconds ago, this gives 7800. Once the
// wait is over the clamp holds it at 0.
std::int64_t TournamentData::SecondsToWait() {
    const std::int64_t now = UnixTimeNow();
    return std::clamp(std::min(lastTournamentFinishTime, now) - now + SECONDS_TO_WAIT, std::int64_t{0}, SECONDS_TO_WAIT);
}

// One gem for each full minute left: 7800 seconds cost 130, and 59 seconds cost 0.
int TournamentData::GemCostToSkip() { return static_cast<int>(SecondsToWait() / 60); }

// Moves the finish back by exactly the wait, which GetTournamentState already counts as ready.
// Taking the gems is left to the caller.
void TournamentData::SkipWaiting() {
    lastTournamentFinishTime = UnixTimeNow() - SECONDS_TO_WAIT;
    Save();
}

// Null for an unknown name, and also before the template is loaded. Load and SetAvatar use this as
// the test for a usable avatar name.
const AvatarData* TournamentData::GetAvatarData(std::string_view name) {
    if (!data) return nullptr;
    for (const AvatarData& row : data->avatars)
        if (row.name == name) return &row;
    return nullptr;
}

// An unknown avatar counts as locked.
bool TournamentData::IsAvatarUnlocked(std::string_view name) {
    const AvatarData* row = GetAvatarData(name);
    return row && TotalCrowns() >= row->crownsRequired;
}

void TournamentData::SetAvatar(std::string_view name) {
    // An unknown name is ignored and nothing is saved, so the avatar in use stays one of the list.
    if (!GetAvatarData(name)) return;
    avatar = std::string(name);
    Save();
}

// The names must match the template's spelling exactly; an avatar added there gives NONE until it
// has a line here.
AvatarType TournamentData::GetAvatarType() {
    if (avatar == "Miner") return AvatarType::MINER;
    if (avatar == "Brantor") return AvatarType::BRANTOR;
    if (avatar == "Quivrel") return AvatarType::QUIVREL;
    if (avatar == "Pikovar") return AvatarType::PIKOVAR;
    if (avatar == "Zorcanth") return AvatarType::ZORCANTH;
    if (avatar == "Giant") return AvatarType::GIANT;
    return AvatarType::NONE;
}

// Returns fixed display text that does not pass through Localize. An unknown name gives an empty
// text.
std::string TournamentData::GetUnitName(std::string_view avatarName) {
    if (avatarName == "Miner") return "矿工";
    if (avatarName == "Brantor") return "剑士";
    if (avatarName == "Quivrel") return "弓箭手";
    if (avatarName == "Pikovar") return "矛士";
    if (avatarName == "Zorcanth") return "法师";
    if (avatarName == "Giant") return "巨人";
    return {};
}

void TournamentData::ResetForTests() {
    crownsNormal = crownsHard = crownsInsane = 0;
    avatar = "Miner";
    // 5 lies outside the range BracketProblem accepts, so loading a record that has a bracket but
    // no tier draws a new one.
    tier = 5;
    isLoaded = false;
    hasStarted = false;
    lastTournamentFinishTime = 0;
    shouldShowWinLoss = false;
    difficulty = Difficulty::NORMAL;
    tournamentTree.clear();
    roundLevels.clear();
    data.reset();
    saidTooFew = false;
    // Back to the system clock, so a test's clock does not carry over into the next.
    clockSource = nullptr;
}

} // namespace progress
