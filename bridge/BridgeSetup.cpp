#include "bridge/BridgeSetup.h"

#include "bridge/DesktopJava.h"
#include "engine/core/Engine.h"

namespace bridge {

std::shared_ptr<DesktopJava> InstallDesktopBridge(engine::Engine& engine, const BridgeSettings& settings,
                                                  std::shared_ptr<PurchaseSink> shop) {
    auto side = std::make_shared<DesktopJava>(engine, DesktopJavaConfig::Load(engine.content(), settings.configName),
                                              settings.dataFolder);
    engine.Set<DesktopJava>(side);
    BridgeContext& context = BridgeContext::Of(engine);
    context.java = side;
    context.purchases = std::move(shop);
    context.channel = settings.channel;
    context.android = settings.android;
    return side;
}

} // namespace bridge
