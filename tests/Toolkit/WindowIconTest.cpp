// The window's icon: our SVG drawn at the sizes a desktop asks for.
#if VEXO_HAS_SDL
#include "Backend/Sdl/WindowIcon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using Kestrola::Vexo::Backend::DrawIcon;

TEST(WindowIcon, IsTheGamesSvgDrawnWithItsCornersClear)
{
    for (int size : {32, 64, 128}) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> pixels = DrawIcon(size);
        ASSERT_EQ(pixels.size(), static_cast<size_t>(size * size * 4));
        auto at = [&](int x, int y) { return pixels.data() + (static_cast<size_t>(y) * size + x) * 4; };
        EXPECT_EQ(at(0, 0)[3], 0) << "outside the rounded tile";
        EXPECT_EQ(at(size - 1, size - 1)[3], 0);
        // The evening sky near the top left: opaque, more blue than red.
        const uint8_t* sky = at(size / 8, size / 5);
        EXPECT_EQ(sky[3], 255);
        EXPECT_GT(sky[2], sky[0]);
    }
}
#endif
