// Sheets of the skins' gear: for the miner, sword and spear, one row per theme and one
// figure per upgrade level, each dressed as the unit code dresses it, written as PNGs of
// three themes each.
//   skin_shot OUT_PREFIX     (writes OUT_PREFIX-miner-1.png, -miner-2.png, -sword-1.png, ...)
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderFactory.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Renders each page in an engine of its own, without a window: it lays out a grid of standing
// figures, hangs the gear for their theme and level on them and takes one screenshot. The Sheet
// table steers all of it, giving the skeleton, the skin, the number of levels and the slots to
// fill. One frame runs before the gear goes on and a second carries out the screenshot request. A
// missing attachment or an unwritten picture is counted and the work goes on; the exit code is 1
// if anything was counted.
const char* THEMES[] = {"default", "fur", "ice", "lava", "purple", "leaf"};

struct Sheet {
    const char* name;
    const char* skeleton;
    const char* skin;
    int levels;
    // slot and attachment stem ("weapon", "sword"): the stem, theme and level name the gear.
    std::vector<std::pair<const char*, const char*>> parts;
};

} // namespace

int main(int argc, char** argv) {
    std::string prefix = argc > 1 ? argv[1] : "skins";
    engine::RegisterRenderComponents();
    engine::RegisterAnimationComponents();
    const Sheet sheets[] = {
        {"miner", "Miner", "miner", 4, {{"weapon", "pickaxe"}, {"bag", "bag"}}},
        {"sword", "Soldier", "sword", 5, {{"weapon", "sword"}, {"helm", "helm"}}},
        {"spear", "Soldier", "spear", 4, {{"weapon", "spear"}, {"helm", "spearhelm"}, {"Arrow1", "shield"}}},
    };
    int failures = 0;
    // Two pages of three rows use up the six THEMES exactly; a higher number of either would read
    // past the array.
    constexpr int ROWS = 3;
    for (const Sheet& sheet : sheets)
    for (int page = 0; page < 2; ++page) {
        engine::Engine engine{engine::ContentStore(GAME_CONTENT_DIR)};
        engine::RenderSettings settings;
        // The screenshot needs real pixels, which a renderer without a window has to be asked for.
        settings.pixelsWhenHeadless = true;
        auto* render = engine.Set<engine::RenderSystem>(engine::CreateRenderSystem(engine, true, settings));
        engine::Object* cam = engine.CreateObject("Camera");
        cam->transform().SetPosition({0.0f, 0.0f, -10.0f});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 3.5f;
        camera->backgroundColor = {0.62f, 0.74f, 0.52f, 1.0f};
        const float dx = 2.5f, dy = 2.3f;
        std::vector<engine::SkeletonAnimation*> figures;
        for (int row = page * ROWS; row < (page + 1) * ROWS; ++row) {
            for (int level = 0; level < sheet.levels; ++level) {
                engine::Object* o = engine.CreateObject(std::string(THEMES[row]) + std::to_string(level));
                // Centres the row on x 0: four levels stand at -3.75, -1.25, 1.25 and 3.75, five
                // run from -5 to 5.
                float x = (static_cast<float>(level) - static_cast<float>(sheet.levels - 1) * 0.5f) * dx;
                float y = 1.6f - static_cast<float>(row - page * ROWS) * dy;
                o->transform().SetPosition({x, y, 0.0f});
                o->transform().localScale = {1.25f, 1.25f, 1.0f};
                auto* body = o->AddComponent<engine::SkeletonAnimation>();
                body->skeletonName = sheet.skeleton;
                body->skinName = sheet.skin;
                body->animationName = "Stand";
                body->Awake(); // the object woke as it was made, before these were set
                figures.push_back(body);
            }
        }
        engine.Frame(1.0f / 60.0f);
        // Counts through figures in the order they were added. It advances in the loop header, so
        // a figure skipped for want of a skeleton does not shift the gear of those after it.
        size_t i = 0;
        for (int row = page * ROWS; row < (page + 1) * ROWS; ++row) {
            for (int level = 0; level < sheet.levels; ++level, ++i) {
                engine::Skeleton* sk = figures[i]->skeletonUnposed();
                if (!sk) continue;
                for (const auto& [slot, stem] : sheet.parts) {
                    // Swords have levels up to 4, other gear up to 3. The fifth figure of the ice
                    // row thus carries sword-ice-4 but wears helm-ice-3.
                    int partLevel = std::min(level, std::string(stem) == "sword" ? 4 : 3);
                    std::string attachment = std::string(stem) + "-" + THEMES[row] + "-" + std::to_string(partLevel);
                    if (!sk->SetAttachment(slot, attachment)) ++failures;
                }
            }
        }
        std::string path = prefix + "-" + sheet.name + "-" + std::to_string(page + 1) + ".png";
        // Stays false unless the callback reports success during the next frame, so a request that
        // is never answered counts as a failure as well.
        bool written = false;
        render->RequestScreenshot(path, [&](bool ok) { written = ok; });
        engine.Frame(1.0f / 60.0f);
        std::printf("%s %s\n", written ? "wrote" : "could not write", path.c_str());
        if (!written) ++failures;
    }
    return failures == 0 ? 0 : 1;
}
