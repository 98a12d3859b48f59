#pragma once
// A rendering back end: draws the frame in the world's render step and can save what it drew.
#include <string>

class IRenderer {
  public:
    virtual ~IRenderer() = default;
    /// Draws the world and the canvases into the back buffer (not yet shown).
    virtual void Render() = 0;
    /// Writes the back buffer's game viewport as a PNG; false (logged) when it cannot.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    /// Draw calls issued by the last Render.
    virtual int drawCalls() const = 0;
};

/// Headless: draws nothing, saves nothing.
class NullRenderer : public IRenderer {
  public:
    void Render() override {}
    bool SaveScreenshot(const std::string&) override { return false; }
    int drawCalls() const override { return 0; }
};
