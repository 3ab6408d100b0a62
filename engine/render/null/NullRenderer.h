#pragma once
// The headless back end: draws nothing, keeps the last frame it was given and counts what
// was asked, so tests can look.
#include "engine/render/Renderer.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

class NullRenderer final : public Renderer {
public:
    void BeginFrame() override { ++beginCount; }
    void Render(const DrawList& commands, const CameraView& view) override;
    void Present() override { ++presentCount; }
    // No pixels here: records the request and reports false.
    bool ScreenshotPNG(const std::string& path) override {
        screenshotRequests.push_back(path);
        return false;
    }

    // The sorted commands of the last Render call.
    const std::vector<DrawCommand>& LastFrame() const { return lastFrame; }
    const CameraView& LastView() const { return lastView; }
    int CountOf(DrawKind kind) const { return kindCounts[static_cast<size_t>(kind)]; }
    long FramesRendered() const { return renderCount; }
    long FramesPresented() const { return presentCount; }
    const std::vector<std::string>& ScreenshotRequests() const { return screenshotRequests; }

private:
    std::vector<DrawCommand> lastFrame;
    CameraView lastView;
    std::array<int, 6> kindCounts{};
    long beginCount = 0;
    long renderCount = 0;
    long presentCount = 0;
    std::vector<std::string> screenshotRequests;
};

} // namespace engine
