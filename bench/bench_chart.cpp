// The sea chart's frame in a game: the map's own update (boats on their voyages, battles'
// bars, the view), the stage's update and drawing, on the default world with 100 boats
// (60 under way) and 5 battles, and on a stress world of 2,000 lands and 5,000 boats (its
// lands copies lying on the default ones, half its fleet setting out from home) with the
// view on the player's home and away from it, with the Null backend at the game zoom; the
// markers in view and the boats updated are counted. Then the SDL software drawing of a
// 1920 × 1080 frame of the chart at the game zoom, every land known and 5 fog banks in
// view: every call drawn afresh, and as the game's window draws it with boats sailing in
// view (the pixels of the frame's unchanged first calls kept); the frames of a drag and of
// a pinch, drawn afresh and as the window draws them; beside a plain copy of one
// full-screen texture.
// The worlds are read from Res_Android beside the build's bench folder, or from $VEXO_RES.
#include "AutoPlay/StressWorld.h"
#include "AutoPlay/WorldLoader.h"
#include "Backend/Null/NullBackend.h"
#include "Common/GameFunc.h"
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/StaticData.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "GlobalRes.h"
#include "Loader/PackBundle.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Game/GameLogic.h"
#include "Logic/Game/GameReset.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/AboriginalData.h"
#include "Logic/Player/AboriginalLogic.h"
#include "Logic/Time/TimeLogic.h"
#include "Toolkit/Loader.h"
#include "Toolkit/Packages.h"
#include "Toolkit/ScrollPane.h"
#include "Toolkit/Stage.h"
#include "UI/Land/UI_LandMap_Item.h"
#include "UI/Land/UI_LandMap_Wnd.h"
#include "UI/Land/UI_Land_BoatItem.h"
#include "UI/Land/UI_Land_Fog.h"
#include "UI/Land/UI_Land_Map.h"
#include "UI/UIManager.h"
#if VEXO_HAS_SDL
#include "Backend/Sdl/DrawList.h"
#include "Backend/Sdl/SdlWindow.h"
#include <SDL.h>
#endif

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>

using namespace Kestrola::Vexo;
using Common::MessengerEventDef;
using Logic::Boat::BoatLogic;
using Logic::Land::LandLogic;

namespace {

std::string ResDir()
{
    if (const char* res = std::getenv("VEXO_RES"); res && *res)
        return std::string(res) + "/";
    return Common::GameFunc::GetAppDir() + "../Res_Android/";
}

// A package pack of the build, registered as the game registers it.
void RegisterPack(const std::string& name)
{
    // The whole file in one read.
    std::ifstream in(ResDir() + "UIs/" + name + ".ui", std::ios::binary | std::ios::ate);
    std::vector<uint8_t> bytes;
    if (auto size = static_cast<std::streamoff>(in.tellg()); in && size > 0) {
        bytes.resize(static_cast<size_t>(size));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(bytes.data()), size);
        bytes.resize(static_cast<size_t>(in.gcount()));
    }
    std::string error;
    auto pack = Loader::PackBundle::Read(std::move(bytes), error);
    if (!pack) {
        fmt::print(stderr, "no pack {}: {}\n", name, error);
        return;
    }
    auto objects = pack->LoadAllAssets();
    const auto& json = objects.front()->Bytes();
    Toolkit::Packages::AddFromJson(std::string(json.begin(), json.end()), name, {}, [&](const std::string& file) {
        for (const auto& object : objects)
            if (object->Name() == file)
                return std::make_shared<const std::vector<uint8_t>>(object->Bytes());
        return std::shared_ptr<const std::vector<uint8_t>>();
    });
}

// A game on the chart: the world loaded, the map started at home, then the first country's
// game with every land known, boats and battles as asked; the view at the game zoom.
class ChartGame {
public:
    ChartGame(Toolkit::IFontMetrics& fonts, Toolkit::Vec2 screen, bool stress, size_t boats, size_t sailing, size_t battles)
        : stage(fonts, screen)
    {
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
        if (auto logger = spdlog::get("vexo"))
            logger->set_level(spdlog::level::off);
        Engine::SetClock(&clock);
        stage.SetDesignResolution({2208, 1242});
        std::string problem = stress ? AutoPlay::LoadStressWorld(ResDir(), AutoPlay::StressWorldShape{})
                                     : AutoPlay::LoadWorld(ResDir());
        if (!problem.empty())
            fmt::print(stderr, "world: {}\n", problem);
        RegisterPack("package_common");
        RegisterPack("package_map");
        map = &UI::Land::UI_Land_Map::Load();
        LandLogic::CheckUnlockFog();
        Common::Messenger<>::Broadcast(MessengerEventDef::LAND_MAP_START, Common::MessengerMode::DONT_REQUIRE_LISTENER);
        Logic::Game::GameLogic::SelectMode(Data::StaticData::ModeMgr().AllModeList().front());
        const auto* country = Data::StaticData::InitialMgr().GetInitials().front();
        Logic::Game::GameLogic::OnSelectCountryEvent(*country);
        std::vector<int32_t> all;
        for (const auto& [id, info] : Data::StaticData::LandMgr().AllLand())
            all.push_back(id);
        LandLogic::OnUnlockLandList(all);
        Logic::Time::TimeLogic::OnStart();
        Common::Messenger<>::Broadcast(MessengerEventDef::GAME_START, Common::MessengerMode::DONT_REQUIRE_LISTENER);
        for (size_t i = BoatLogic::CurAllBoatDataList().size(); i < boats; ++i)
            BoatLogic::AddNewBoat(std::make_shared<Logic::Boat::BoatData>(1 + static_cast<int32_t>(i % 3), static_cast<int32_t>(i)));
        auto fleet = BoatLogic::CurAllBoatDataList();
        for (size_t i = 0; i < sailing && i < fleet.size(); ++i)
            BoatLogic::OnBoatTaskEvent(fleet[i], Common::BoatState::Free, all[(i * 7 + 11) % all.size()]);
        size_t started = 0;
        for (int32_t id : all)
            if (auto natives = Logic::Player::AboriginalLogic::GetRegimeLandData(id); natives && started < battles) {
                natives->UpdateEnemyValue(100);
                ++started;
            }
        // A while under way, so the boats are spread along their routes.
        clock.StepFrames(120);
        Step();
    }
    ~ChartGame()
    {
        UI::Land::UI_Land_Map::Unload();
        Logic::Game::ResetGameState(Logic::Game::ResultWindow::Closed);
        AutoPlay::UnloadWorld();
        Toolkit::Packages::RemoveAll();
        Engine::SetClock(nullptr);
    }
    // One chart frame: the map's update and the stage's.
    void Step()
    {
        clock.StepFrames(1);
        map->Update();
        stage.Update();
    }

    Engine::ManualClock clock{60};
    Toolkit::Stage stage;
    GlobalRes res{GlobalRes::SeaScene()};
    UI::UIManager pool;
    UI::Land::UI_Land_Map* map = nullptr;
};

// How many of the markers lie in the view (boat markers by where they stand, lands by their box).
void CountInView(benchmark::State& state, const UI::Land::UI_LandMap_Wnd& wnd)
{
    const Toolkit::Rect view = wnd.ViewRect();
    double lands = 0, boats = 0;
    for (const auto& land : wnd.LandItems())
        lands += land->LandLoader() && land->LandLoader()->BoxInParent().Meets(view) ? 1 : 0;
    for (const auto& boat : wnd.BoatItems())
        boats += view.Contains(boat->Root()->Position()) ? 1 : 0;
    state.counters["lands_in_view"] = lands;
    state.counters["boats_in_view"] = boats;
}

// The view on the first frame of a game (the player's home, where the fleet lies and sets
// out), or on the middle sea's home away from it.
enum class View { Home, AwayFromFleet };

void ChartFrame(benchmark::State& state, bool stress, size_t boats, size_t sailing, size_t battles, View at = View::Home)
{
    Backend::NullFontMetrics fonts;
    Backend::NullRenderer renderer;
    ChartGame game(fonts, {1920, 1080}, stress, boats, sailing, battles);
    if (at == View::AwayFromFleet) {
        game.map->CentreOn(UI::Land::UI_Land_Map::StartCentre);
        game.Step();
    }
    CountInView(state, *game.map->LandWnd());
    double tm = 0, ts = 0, td = 0, updated = 0; int n = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        game.clock.StepFrames(1);
        game.map->Update();
        auto t1 = std::chrono::steady_clock::now();
        game.stage.Update();
        auto t2 = std::chrono::steady_clock::now();
        renderer.Clear(Toolkit::Color::Black());
        game.stage.Draw(renderer);
        auto t3 = std::chrono::steady_clock::now();
        tm += std::chrono::duration<double, std::micro>(t1 - t0).count();
        ts += std::chrono::duration<double, std::micro>(t2 - t1).count();
        td += std::chrono::duration<double, std::micro>(t3 - t2).count();
        updated += static_cast<double>(game.map->LandWnd()->BoatsUpdated());
        ++n;
    }
    state.counters["boats_updated"] = updated / n;
    state.counters["map_us"] = tm / n; state.counters["stage_us"] = ts / n; state.counters["draw_us"] = td / n;
    const auto& wnd = *game.map->LandWnd();
    state.counters["lands"] = static_cast<double>(wnd.LandItems().size());
    state.counters["boats"] = static_cast<double>(wnd.BoatItems().size());
    state.counters["images_drawn"] = static_cast<double>(renderer.Drawn().images);
    state.counters["share_of_16.7ms_%"] =
        benchmark::Counter(16.7e-3 / 100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

static void BM_ChartFrameDefaultWorld(benchmark::State& state)
{
    ChartFrame(state, false, 100, 60, 5);
}
BENCHMARK(BM_ChartFrameDefaultWorld)->Unit(benchmark::kMicrosecond);

static void BM_ChartFrameStressWorld(benchmark::State& state)
{
    ChartFrame(state, true, 5000, 2500, 5);
}
BENCHMARK(BM_ChartFrameStressWorld)->Unit(benchmark::kMicrosecond);

// The same world with the view on the middle sea's home, away from the player's fleet.
static void BM_ChartFrameStressWorldAwayFromFleet(benchmark::State& state)
{
    ChartFrame(state, true, 5000, 2500, 5, View::AwayFromFleet);
}
BENCHMARK(BM_ChartFrameStressWorldAwayFromFleet)->Unit(benchmark::kMicrosecond);

#if VEXO_HAS_SDL

namespace {

// Keeps only the fog banks nearest the first view, as many as asked.
void KeepNearestFogs(UI::Land::UI_LandMap_Wnd& wnd, size_t keep)
{
    auto fogs = wnd.FogItems();
    Toolkit::Vec2 centre = wnd.ViewCentre();
    std::sort(fogs.begin(), fogs.end(), [&](const auto& a, const auto& b) {
        return (a->Holder()->BoxInParent().Center() - centre).Length() < (b->Holder()->BoxInParent().Center() - centre).Length();
    });
    for (size_t i = keep; i < fogs.size(); ++i)
        wnd.OnUnlockFogEvent(fogs[i]->CurFogInfo());
}

// One step and its frame, listed by the stage: drawn as the game's window draws it (over
// the pixels kept from `shown`) or every call afresh.
void DrawListedFrame(ChartGame& game, Backend::SdlCanvas& canvas, Backend::DrawList& shown, Backend::DrawList& next,
                     bool window)
{
    game.Step();
    next.Reset();
    next.Clear(Toolkit::Color::Black());
    game.stage.Draw(next);
    if (window) {
        canvas.Renderer().DrawFrame(next, shown);
    } else {
        canvas.Renderer().Clear(Toolkit::Color::Black());
        next.Replay(canvas.Renderer());
    }
    std::swap(shown, next);
}

} // namespace

// Every call of the frame drawn.
static void BM_SdlChartFrame1080pAfresh(benchmark::State& state)
{
    Backend::SdlCanvas canvas(1920, 1080);
    ChartGame game(canvas.Fonts(), {1920, 1080}, false, 3, 0, 0);
    KeepNearestFogs(*game.map->LandWnd(), 5);
    // The fogs lifted have faded; the pictures in view are made at their sizes.
    for (int i = 0; i < 120; ++i) {
        game.Step();
        canvas.Renderer().Clear(Toolkit::Color::Black());
        game.stage.Draw(canvas.Renderer());
    }
    uint64_t made = canvas.Renderer().Rasterisations();
    for (auto _ : state) {
        canvas.Renderer().Clear(Toolkit::Color::Black());
        game.stage.Draw(canvas.Renderer());
    }
    state.counters["fog_banks"] = static_cast<double>(game.map->LandWnd()->FogItems().size());
    state.counters["rasterised_while_timed"] = static_cast<double>(canvas.Renderer().Rasterisations() - made);
}
BENCHMARK(BM_SdlChartFrame1080pAfresh)->Unit(benchmark::kMicrosecond);

// The frame as the game's window draws it: the stage's calls listed, the pixels of the calls
// the frame begins with as the last did kept, the rest drawn on them; the view is on boats
// under way (100 boats, 60 sailing), so something changes every frame.
static void BM_SdlChartFrame1080pWindow(benchmark::State& state)
{
    Backend::SdlCanvas canvas(1920, 1080);
    ChartGame game(canvas.Fonts(), {1920, 1080}, false, 100, 60, 0);
    KeepNearestFogs(*game.map->LandWnd(), 5);
    Backend::DrawList shown, next;
    auto frame = [&] { DrawListedFrame(game, canvas, shown, next, true); };
    for (int i = 0; i < 120; ++i)
        frame();
    // The view on the boats under way.
    for (const auto& boat : game.map->LandWnd()->BoatItems())
        if (boat->CurBoat() && boat->CurBoat()->CurBoatState() != Common::BoatState::Free) {
            game.map->CentreOn(boat->Root()->Position());
            break;
        }
    for (int i = 0; i < 30; ++i)
        frame();
    double kept = 0, calls = 0;
    for (auto _ : state) {
        frame();
        kept += static_cast<double>(canvas.Renderer().KeptCalls());
        calls += static_cast<double>(shown.Size());
    }
    state.counters["kept_calls"] = kept / static_cast<double>(state.iterations());
    state.counters["calls"] = calls / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SdlChartFrame1080pWindow)->Unit(benchmark::kMicrosecond);

namespace {

// The frames of a gesture on the chart at the game zoom, boats sailing in view: a drag
// across it (about 6 pixels a frame, back and forth) or a pinch zooming in and out about the
// middle of the screen (a fiftieth of the camera's size a frame). Drawn as the window draws
// them, or every frame afresh, which is what a moving view cost before the window moved the
// pixels it keeps.
void SdlChartGesture(benchmark::State& state, bool zoom, bool window)
{
    Backend::SdlCanvas canvas(1920, 1080);
    ChartGame game(canvas.Fonts(), {1920, 1080}, false, 100, 60, 0);
    KeepNearestFogs(*game.map->LandWnd(), 5);
    Backend::DrawList shown, next;
    auto frame = [&] { DrawListedFrame(game, canvas, shown, next, window); };
    // The drag's middle as near the first view as lets the whole drag move the view: the
    // first view (the player's home) may lie by the page's edge, where the view stops.
    const Toolkit::Vec2 reach{50 * 7, 50 * 2};
    auto reached = [&](Toolkit::Vec2 centre) {
        game.map->CentreOn(centre);
        return game.map->ViewCentre();
    };
    const Toolkit::Vec2 low = reached(game.map->ViewCentre() - reach) + reach;
    const Toolkit::Vec2 centre = reached(low + reach) - reach;
    game.map->CentreOn(centre);
    for (int i = 0; i < 120; ++i)
        frame();
    const float size = game.map->CameraSize();
    const Toolkit::Vec2 middle = game.stage.ScreenToStage({960, 540});
    long step = 0;
    double kept = 0, moved = 0, viewMoved = 0;
    Toolkit::Vec2 view = game.map->ViewCentre();
    for (auto _ : state) {
        // A triangle wave: 100 frames one way, 100 back.
        auto phase = static_cast<float>(std::abs(step % 200 - 100) - 50);
        ++step;
        if (zoom)
            game.map->SetZoom(size + phase * 0.02f, middle);
        else
            game.map->CentreOn(centre + Toolkit::Vec2{phase * 7, phase * 2});
        frame();
        kept += static_cast<double>(canvas.Renderer().KeptCalls());
        moved += canvas.Renderer().MovedKept() ? 1 : 0;
        viewMoved += game.map->ViewCentre() != view || zoom ? 1 : 0;
        view = game.map->ViewCentre();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["calls"] = static_cast<double>(shown.Size());
    state.counters["kept_calls"] = kept / n;
    // Of the frames whose view moved, those drawn by moving the kept pixels.
    state.counters["moved_frames_%"] = 100 * moved / std::max(1.0, viewMoved);
    state.counters["view_moved_%"] = 100 * viewMoved / n;
    state.counters["rasterised"] = static_cast<double>(canvas.Renderer().Rasterisations());
}

} // namespace

// Each gesture drawn afresh every frame (the old cost) and as the window draws it.
BENCHMARK_CAPTURE(SdlChartGesture, Pan1080pAfresh, false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SdlChartGesture, Pan1080pWindow, false, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SdlChartGesture, Zoom1080pAfresh, true, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SdlChartGesture, Zoom1080pWindow, true, true)->Unit(benchmark::kMicrosecond);

// Wheel notches zooming in from the widest view to the closest, each the first time at its
// camera size: the first frame after a notch rasterises the pictures in view at their new
// size; the frame after it finds them made. Times of both frames per notch, and again when
// the same notches come a second time (every size already made).
static void BM_SdlChartWheelNotches1080p(benchmark::State& state)
{
    Backend::SdlCanvas canvas(1920, 1080);
    ChartGame game(canvas.Fonts(), {1920, 1080}, false, 3, 0, 0);
    KeepNearestFogs(*game.map->LandWnd(), 5);
    Backend::DrawList shown, next;
    auto frame = [&] { DrawListedFrame(game, canvas, shown, next, true); };
    for (int i = 0; i < 120; ++i)
        frame();
    const Toolkit::Vec2 middle = game.stage.ScreenToStage({960, 540});
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    double first = 0, second = 0, firstAgain = 0, worst = 0, rasterised = 0;
    int notches = 0;
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass) {
            game.map->SetZoom(UI::Land::UI_Land_Map::m_MaxZoom, middle);
            frame();
            frame();
            for (float size = UI::Land::UI_Land_Map::m_MaxZoom; size > UI::Land::UI_Land_Map::m_MinZoom;) {
                size *= UI::Land::UI_Land_Map::WheelZoom;
                game.map->SetZoom(size, middle);
                const uint64_t before = canvas.Renderer().Rasterisations();
                auto t0 = Clock::now();
                frame();
                auto t1 = Clock::now();
                frame();
                auto t2 = Clock::now();
                if (pass == 0) {
                    first += ms(t1 - t0);
                    second += ms(t2 - t1);
                    worst = std::max(worst, ms(t1 - t0));
                    rasterised += static_cast<double>(canvas.Renderer().Rasterisations() - before);
                    ++notches;
                } else {
                    firstAgain += ms(t1 - t0);
                }
            }
        }
    }
    const double n = std::max(1, notches);
    state.counters["notches"] = n;
    state.counters["first_frame_ms"] = first / n;
    state.counters["worst_first_frame_ms"] = worst;
    state.counters["next_frame_ms"] = second / n;
    state.counters["first_frame_made_ms"] = firstAgain / n;
    state.counters["rasterised_per_notch"] = rasterised / n;
}
BENCHMARK(BM_SdlChartWheelNotches1080p)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_SdlFullScreenTextureCopy1080p(benchmark::State& state)
{
    Backend::SdlCanvas canvas(1920, 1080);
    SDL_Renderer* renderer = canvas.Renderer().Handle();
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1920, 1080);
    std::vector<uint32_t> pixels(1920 * 1080, 0xff806040u);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 1920 * 4);
    for (auto _ : state)
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_DestroyTexture(texture);
}
BENCHMARK(BM_SdlFullScreenTextureCopy1080p)->Unit(benchmark::kMicrosecond);

#endif

BENCHMARK_MAIN();
