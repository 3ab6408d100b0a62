#pragma once
// Every name the code and the content ask for, looked up in a content folder: templates,
// scenes (after the loader's old names), sound groups, clips, effects, sprites, skeletons with
// their skins, animations and attachments, term keys in every offered language, and the
// records that must agree with each other (language cards, guide pages, armory buttons, the
// bracket's opponents by tier, mission names and levels, ladder and saga cards). Each
// problem names the file (or source line) and the missing name.
#include "engine/data/Json.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {

enum class NameKind { TEMPLATE, SCENE, SOUND_GROUP, CLIP, EFFECT, SPRITE, SKELETON, TERM };

struct CodeName {
    NameKind kind;
    std::string name;
    std::string where; // "menus/ArmoryMenu.cpp:120"
};

// The names the game's sources pass as literals at the call sites that load them.
std::vector<CodeName> ScanSources(const std::filesystem::path& sourceRoot);

class ContentCheck {
public:
    explicit ContentCheck(std::filesystem::path contentRoot);

    void CheckCodeNames(const std::vector<CodeName>& names);
    // Walks every template, scene and level of the folder.
    void CheckContent();
    const std::vector<std::string>& Problems() const { return problems; }
    // The default language's term keys, and the literal texts the content shows as written.
    const std::set<std::string>& TermKeys() const { return terms; }
    const std::vector<std::string>& LiteralTexts() const { return literalTexts; }

private:
    struct SkeletonNames {
        std::set<std::string> skins, animations, attachments;
    };
    bool Has(NameKind kind, const std::string& name) const;
    void CheckFile(const std::string& file, const engine::Json& root);
    void CheckObject(const std::string& where, const engine::Json& object, const std::string& skeleton);
    void CheckComponent(const std::string& where, const std::string& type, const engine::Json& fields,
                        const std::string& skeleton);
    void CheckSkeletonName(const std::string& where, const char* what, const std::string& skeleton, const std::string& name);
    void Missing(const std::string& where, const char* kind, const std::string& name);
    // The rules between records, once every file is read.
    void CheckCrossRecords();

    std::filesystem::path root;
    std::set<std::string> templates, scenes, clips, groups, effects, sprites;
    std::map<std::string, SkeletonNames> skeletons;
    std::set<std::string> terms; // the default language's keys
    std::vector<std::string> listed;
    std::set<std::string> usedTerms;
    std::vector<std::string> literalTexts;
    std::vector<std::string> problems;
    // What the cross-record rules count while the files are walked.
    int topPersonalities = 0, midPersonalities = 0, bottomPersonalities = 0, fillerPersonalities = 0;
    int ladderCards = 0, sagaCards = 0, missionRows = 0;
};

} // namespace game
