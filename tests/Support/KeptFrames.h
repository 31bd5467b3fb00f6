#pragma once
#include "Backend/Sdl/DrawList.h"
#include "Backend/Sdl/SdlWindow.h"
#include "Toolkit/Stage.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Kestrola::Vexo::Testing {

// Every step-th pixel of a canvas, row by row.
inline std::vector<uint32_t> CanvasPixels(const Backend::SdlCanvas& canvas, int width, int height, int step)
{
    std::vector<uint32_t> out;
    for (int y = 0; y < height; y += step)
        for (int x = 0; x < width; x += step)
            out.push_back(canvas.PixelAt(x, y));
    return out;
}

inline size_t Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    size_t n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        n += a[i] != b[i];
    return n;
}

// A software window's canvas drawing frames as the window does, over the pixels it kept of
// the frame before, so each can be held against the same frame drawn afresh.
class KeptFrames {
public:
    KeptFrames(int width, int height, int step) : canvas(width, height), m_Width(width), m_Height(height), m_Step(step) {}

    void Draw(Toolkit::Stage& stage)
    {
        stage.Update();
        m_Next.Reset();
        m_Next.Clear(Toolkit::Color::Black());
        stage.Draw(m_Next);
        canvas.Renderer().DrawFrame(m_Next, m_Shown);
        std::swap(m_Shown, m_Next);
    }
    // The frame as the window draws it, then drawn afresh: both pictures.
    std::pair<std::vector<uint32_t>, std::vector<uint32_t>> Frame(Toolkit::Stage& stage)
    {
        Draw(stage);
        auto kept = Pixels();
        canvas.Renderer().Clear(Toolkit::Color::Black());
        stage.Draw(canvas.Renderer());
        return {kept, Pixels()};
    }
    std::vector<uint32_t> Pixels() const { return CanvasPixels(canvas, m_Width, m_Height, m_Step); }
    // The calls of the last frame drawn.
    const Backend::DrawList& Shown() const { return m_Shown; }

    Backend::SdlCanvas canvas;

private:
    int m_Width, m_Height, m_Step;
    Backend::DrawList m_Shown, m_Next;
};

} // namespace Kestrola::Vexo::Testing
