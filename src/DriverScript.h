#pragma once
#include "Engine/Input.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo {

class GameDriver;

// A list of driver commands, one a line ("#" starts a comment):
//   wait N          run N frames                  seconds S      run S game seconds
//   click PATH      click the object at PATH      key NAME       press a key
//   text PATH       log the text at PATH          expect PATH T  fail unless PATH reads T
//   dump            log the whole tree            shot NAME      save a screenshot now
//   tap X Y         touch and let go at window pixel X, Y (no check of what is there)
//   drag X1 Y1 X2 Y2  touch at X1, Y1, move to X2, Y2 over ten frames, let go
//   wheel X Y D     turn the mouse wheel by D steps at window pixel X, Y
//   order N WHAT L  boat N of the fleet explores, trades with or goes to land L
//   hostile L       the natives of land L turn fully hostile (and attack, as the rules say)
// A line that cannot be read is logged with its number and skipped.
class DriverScript {
public:
    enum class Kind { Wait, Seconds, Click, Key, Text, Expect, Dump, Shot, Tap, Drag, Wheel, Order, Hostile };
    struct Command {
        Kind kind = Kind::Wait;
        int line = 0;
        int64_t frames = 0;
        double seconds = 0;
        Engine::Key key = Engine::Key::Unknown;
        std::string path; // object path, or the shot's name
        std::string text;
        std::vector<float> points; // tap: x, y; drag: x1, y1, x2, y2 (window pixels); wheel: x, y, steps
        std::vector<int32_t> numbers; // order: boat, state (Common::BoatState), land; hostile: land
    };
    // Saves the frame drawn last under the shot's name; false when it could not.
    using ShotFn = std::function<bool(const std::string& name)>;
    // Where text and dump write what they read; the debug log when not given.
    using ReportFn = std::function<void(const std::string& line)>;

    static constexpr size_t MaxBytes = 1u << 20;
    static constexpr int64_t MaxFrames = 1'000'000;
    // Window pixels of tap and drag: within this of the window's origin (off-screen allowed).
    static constexpr float MaxPixel = 100'000;

    static DriverScript Parse(std::string_view text, std::string_view source);
    // None, logged, when the file cannot be read or is too large.
    static std::optional<DriverScript> Load(const std::string& path);

    const std::vector<Command>& Commands() const { return m_Commands; }
    size_t SkippedLines() const { return m_Skipped; }

    // Runs the commands in order and returns how many failed (each is logged). Without a
    // shot function a shot is skipped with a warning: headless runs have no pixels.
    int Run(GameDriver& driver, const ShotFn& shot = {}, const ReportFn& report = {}) const;

private:
    std::string m_Source;
    std::vector<Command> m_Commands;
    size_t m_Skipped = 0;
};

} // namespace Kestrola::Vexo
