// Boots the game headless on its start screen, asks for a gem purchase and saves a picture of
// the payment sandbox dialog that waits for the answer: a way to look at the dialog.
//   payment_dialog_shot [--data-dir DIR] [--sku SKU] OUT.png
#include "app/GameSetup.h"
#include "engine/runtime/Runtime.h"
#include "progress/ShopData.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    engine::RuntimeOptions options;
    options.headless = true;
    options.screenshotPath = "payment-dialog.png";
    // Late enough for the start screen's idle poses to settle.
    options.screenshotAt = 1.0;
    options.dataDir = (std::filesystem::temp_directory_path() / "payment-dialog-shot").string();
    std::string sku = "gems_medium";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--data-dir" && i + 1 < argc) options.dataDir = argv[++i];
        else if (a == "--sku" && i + 1 < argc) sku = argv[++i];
        else options.screenshotPath = a;
    }
    engine::Runtime runtime(options);
    game::AddGameHooks(runtime);
    std::string error;
    if (!runtime.Init(game::FirstScene(options), error)) {
        std::fprintf(stderr, "payment_dialog_shot: %s\n", error.c_str());
        return 1;
    }
    if (progress::ShopData::SetPurchaseID(sku).empty()) {
        std::fprintf(stderr, "payment_dialog_shot: no order for '%s'\n", sku.c_str());
        return 1;
    }
    int code = runtime.Run();
    std::printf("%s %s\n", code == 0 ? "wrote" : "could not write", options.screenshotPath.c_str());
    return code;
}
