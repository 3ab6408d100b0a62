#pragma once
// Building the bridge for a run: the runtime calls InstallDesktopBridge once, before the
// first scene, with the channel and Android switch from its command line.
#include "bridge/BridgeContext.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace bridge {

class DesktopJava;

struct BridgeSettings {
    DistributionChannel channel = DistributionChannel::Google_Play;
    // Runs the phone's code paths against the desktop stand-in.
    bool android = false;
    // The player's data folder (undelivered orders, analytics). Empty: nothing is written.
    std::filesystem::path dataFolder;
    // Content file of the stand-in's prices, video outcomes, ad state and remote configuration.
    std::string configName = "Settings/Bridge";
};

// Installs the bridge context with the desktop stand-in of the Java side and the given shop,
// and returns the stand-in (its payment sandbox and call records). The manager itself is
// created later, by AdManager::Init or the first AdManager::instance.
std::shared_ptr<DesktopJava> InstallDesktopBridge(engine::Engine& engine, const BridgeSettings& settings,
                                                  std::shared_ptr<PurchaseSink> shop);

} // namespace bridge
