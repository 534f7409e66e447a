/*
 * Runs the game in a headless window and steers it by text commands, each answered with one line
 * of JSON. Execute splits off the verb, passes the rest to that verb's method, and turns the
 * returned Answer, or an exception thrown on the way, into the reply. Commands that let time pass
 * run the world in frames of 1/60 s as fast as they can be computed, so the result does not depend
 * on the machine's speed. All commands share one window, world and game, one simulated finger, a
 * count of logged errors and a quit flag.
 */
#include "Driver.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/async/Subscription.h"
#include "engine/async/TweenRunner.h"
#include "engine/audio/SoundSystem.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/device/Platform.h"
#include "engine/device/TouchScreen.h"
#include "engine/device/Window.h"
#include "engine/inject/Container.h"
#include "engine/inject/SceneContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/UiQuery.h"
#include "game/idle/player/IdlePlayerModel.h"
#include "root/Game.h"

namespace playtest {

using Json = nlohmann::ordered_json;

// An empty Error means success. Body holds the extra keys of the reply, in the order they were
// added.
struct Driver::Answer {
    Json Body = Json::object();
    std::string Error;
    static Answer Fail(std::string message) { return {Json::object(), std::move(message)}; }
};

namespace {

constexpr double FrameSeconds = 1.0 / 60;
// Every press, move and release uses this one id, so there is a single finger and `down`, `move`,
// `up` and `tap` all share it.
constexpr int FingerId = 1;

// Splits at any run of white space, so blank text gives no words and a file name with a space
// counts as two.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// The whole word has to be a number: "1.5" passes, "1.5s" throws. Execute turns the exception into
// an error reply, so callers need no check of their own.
double Number(const std::string& word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) throw std::invalid_argument("not a number: " + word);
    return value;
}

bool OnOff(std::string_view arguments) {
    const auto words = Words(arguments);
    if (words.size() == 1 && words[0] == "on") return true;
    if (words.size() == 1 && words[0] == "off") return false;
    throw std::invalid_argument("expected on or off");
}

// The second field of statm counts resident pages: with pages of 4096 bytes, 25,600 of them are
// 100 MB. If the file cannot be read the result is 0.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Takes the samples by value because it sorts them. With no samples both figures are 0, so a bench
// of 0 frames still gets an answer.
Json Percentiles(std::vector<double> samples) {
    if (samples.empty()) return {{"median", 0}, {"p99", 0}};
    std::sort(samples.begin(), samples.end());
    auto at = [&](double fraction) {
        // The fraction picks an index without interpolating: of 200 samples the median is entry
        // 100 and p99 entry 198. The limit to size - 1 keeps the index inside the vector.
        return samples[std::min(samples.size() - 1, std::size_t(fraction * samples.size()))];
    };
    return {{"median", at(0.5)}, {"p99", at(0.99)}};
}

/// The player's car of the active scene, as its scene's container holds it; null in a scene without one.
const game::idle::IdlePlayerModel* IdlePlayerCar(engine::World& world) {
    const engine::Scene& scene = world.Active();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        auto* context = scene.Root(i).GetComponent<engine::SceneContext>();
        engine::Container* container = context ? context->GetContainer() : nullptr;
        // The container is asked only while it is initialised and not yet disposed, and the
        // binding is checked before Resolve, so a scene without this model gives null instead of a
        // failed lookup.
        if (container && container->Initialized() && !container->Disposed() &&
            container->HasBinding<game::idle::IdlePlayerModel>())
            return &container->Resolve<game::idle::IdlePlayerModel>();
    }
    return nullptr;
}

}  // namespace

// Opens the window, starts counting errors, then creates the world and starts the game, in that
// order, so errors logged during the start are counted too. Throws if the window cannot be opened
// or the game fails to start.
Driver::Driver(Options options) : _options(std::move(options)) {
    engine::WindowSettings settings;
    settings.LogicalSize = _options.Size;
    settings.Headless = true;
    settings.Resizable = false;
    std::string error;
    _window = engine::Window::Open(settings, error);
    if (!_window) throw std::runtime_error(error);
    // The listener captures this driver, so it has to be removed before the driver goes: in the
    // destructor, and in the handler below when starting fails.
    _logListener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view) {
        if (level == engine::LogLevel::Error) ++_errors;
    });
    try {
        _world = std::make_unique<engine::World>();
        root::GameSettings game;
        game.DataFolder = _options.DataFolder;
        game.AssetsFolder = _options.AssetsFolder;
        game.Seed = _options.Seed;
        // Sound is mixed into memory on request instead of being played, which is what lets
        // `listen` record it.
        game.Sound = engine::SoundOutput::Loopback;
        // A link the game opens ends up in the log, so no browser starts during a run.
        engine::Platform::Of(*_world).UrlOpener = [](const std::string& url) { engine::Log::Info("Link: {}", url); };
        _game = std::make_unique<root::Game>(*_world, game, _window.get());
        // Frames that only pass time are not drawn; `shot` and `bench` ask the renderer for
        // pictures themselves.
        if (auto* renderer = _world->FindSystem<engine::Renderer>()) renderer->Settings().DrawEachFrame = false;
        _game->Start();
    } catch (...) {
        // The destructor does not run for a driver that failed to start: let go of what points at it.
        _game.reset();
        // The game was built on a reference to the world, so the world goes second.
        _world.reset();
        engine::Log::RemoveListener(_logListener);
        throw;
    }
}

Driver::~Driver() {
    // After `quit` this is the second call of Shutdown, so Shutdown has to bear being repeated.
    if (_game) _game->Shutdown();
    _game.reset();
    _world.reset();
    // Removed last, so errors logged while the game and the world are torn down still reach a
    // living driver.
    engine::Log::RemoveListener(_logListener);
}

bool Driver::Finished() const {
    return _quit || engine::Platform::Of(*_world).Quitting();
}

// Stops early once the game is quitting, so fewer frames than asked for may run; after `quit` none
// do.
void Driver::RunFrames(int frames) {
    auto* sound = _world->FindSystem<engine::SoundSystem>();
    for (int i = 0; i < frames && !Finished(); ++i) {
        _world->RunFrame(FrameSeconds);
        // A loopback mix is made only when asked for; keep its clock moving so that sounds end on time.
        if (sound && sound->Output() == engine::SoundOutput::Loopback) sound->Render(int(sound->Rate() / 60));
    }
}

std::string Driver::Execute(std::string_view command) {
    // Only the first space separates, so everything after it reaches the command whole: "tap Play
    // Button" looks for "Play Button". Without a space the whole line is the verb.
    const std::size_t split = command.find(' ');
    const std::string verb(command.substr(0, split));
    const std::string_view arguments = split == std::string_view::npos ? "" : command.substr(split + 1);
    Answer answer;
    try {
        if (verb == "wait")
            answer = Wait(arguments);
        else if (verb == "down" || verb == "move" || verb == "up")
            answer = Finger(verb, arguments);
        else if (verb == "state")
            answer = State();
        else if (verb == "focus")
            answer = Focus(arguments);
        else if (verb == "online")
            answer = Online(arguments);
        else if (verb == "shot")
            answer = Shot(arguments);
        else if (verb == "listen")
            answer = Listen(arguments);
        else if (verb == "bench")
            answer = Bench(arguments);
        else if (verb == "ui")
            answer = Ui();
        else if (verb == "tap")
            answer = Tap(arguments);
        else if (verb == "quit")
            answer = Quit();
        else
            answer = Answer::Fail("unknown command: " + verb);
    } catch (const std::exception& failure) {
        // A failing command, whether from a bad number or from the game itself, becomes an error
        // reply and the driver stays ready for the next one.
        answer = Answer::Fail(failure.what());
    }
    // The keys keep their order: "ok", then "error" if there is one, then the command's own. An
    // unknown verb gives {"ok":false,"error":"unknown command: jump"}. Body keys are written last,
    // so none may be called "ok" or "error".
    Json line = Json::object();
    line["ok"] = answer.Error.empty();
    if (!answer.Error.empty()) line["error"] = answer.Error;
    for (auto& [key, value] : answer.Body.items()) line[key] = value;
    return line.dump();
}

Driver::Answer Driver::Wait(std::string_view arguments) {
    const auto words = Words(arguments);
    if (words.size() != 1) return Answer::Fail("usage: wait SECONDS");
    const double seconds = Number(words[0]);
    if (seconds < 0) return Answer::Fail("seconds must not be negative");
    // Rounds to whole frames: 0.5 s is 30 frames, and 0.005 s is 0.3 of a frame, which runs none.
    RunFrames(int(std::lround(seconds / FrameSeconds)));
    return {};
}

// Commands count y from the top of the window, the touch screen from the bottom: in a window 960
// high, y = 100 becomes 860.
glm::vec2 Driver::ToScreen(float x, float y) const {
    const glm::ivec2 size = _window->DrawableSize();
    return {x, float(size.y) - y};
}

Driver::Answer Driver::Finger(std::string_view verb, std::string_view arguments) {
    engine::TouchScreen& touches = engine::TouchScreen::Of(*_world);
    if (verb == "up") {
        if (!_fingerDown) return Answer::Fail("no finger is down");
        touches.Release(FingerId);
        _fingerDown = false;
    } else {
        const auto words = Words(arguments);
        if (words.size() != 2) return Answer::Fail("usage: " + std::string(verb) + " X Y");
        // Both numbers are read before the finger changes, so a bad number leaves the touch as it
        // was.
        _finger = ToScreen(float(Number(words[0])), float(Number(words[1])));
        if (verb == "down") {
            // A second `down` first lifts the finger, so the game sees a new touch and not the
            // same id pressed twice.
            if (_fingerDown) touches.Release(FingerId);
            touches.Press(FingerId, _finger);
            _fingerDown = true;
        } else {
            if (!_fingerDown) return Answer::Fail("no finger is down");
            touches.Move(FingerId, _finger);
        }
    }
    // One frame lets the game take in the change before the reply, so a `state` that follows
    // already shows its effect.
    RunFrames(1);
    return {};
}

// Reads the counters without running a frame, so asking does not change the game. Position and
// speed appear only in a scene that has a player's car.
Driver::Answer Driver::State() {
    Answer answer;
    engine::World& world = *_world;
    answer.Body["scene"] = world.Active().Name();
    if (const game::idle::IdlePlayerModel* car = IdlePlayerCar(world)) {
        answer.Body["position"] = {car->Position.x, car->Position.y, car->Position.z};
        answer.Body["speed"] = car->Speed.Value();  // World units per second.
    }
    answer.Body["nodes"] = world.LiveNodes();
    answer.Body["tweens"] = world.Tweens().Live();
    answer.Body["tasks"] = world.Tasks().Waiting();
    answer.Body["subscriptions"] = engine::Subscription::LiveCount();
    auto* sound = world.FindSystem<engine::SoundSystem>();
    answer.Body["sounds"] = sound ? sound->LiveInstances() : 0;
    // Counts from the start of the driver and is never reset, so compare it with an earlier
    // reading to find new errors.
    answer.Body["errors"] = _errors;
    // Rounded to one decimal: 123.46 becomes 123.5.
    answer.Body["rss_mb"] = std::round(ResidentMegabytes() * 10) / 10;
    return answer;
}

Driver::Answer Driver::Focus(std::string_view arguments) {
    // The argument is read first, so a wrong word changes nothing. Touches are released before the
    // loss of focus is reported, so the game gets the two in that order.
    const bool focused = OnOff(arguments);
    if (!focused) engine::TouchScreen::Of(*_world).ReleaseAll();
    engine::Platform::Of(*_world).ReportFocus(focused);
    RunFrames(1);
    return {};
}

Driver::Answer Driver::Online(std::string_view arguments) {
    // Runs no frame; code that looks at the connection once a frame sees the change with the next
    // command that lets time pass.
    engine::Platform::Of(*_world).SetInternetReachable(OnOff(arguments));
    return {};
}

Driver::Answer Driver::Shot(std::string_view arguments) {
    const auto words = Words(arguments);
    if (words.size() != 1) return Answer::Fail("usage: shot FILE.png");
    auto* renderer = _world->FindSystem<engine::Renderer>();
    if (!renderer) return Answer::Fail("nothing can be drawn");
    // The picture shows the game as the last command left it, since no frame runs first.
    if (!renderer->SaveScreenshot(words[0])) return Answer::Fail("could not write " + words[0]);
    return {};
}

// Runs its own loop instead of RunFrames, which throws the mixed sound away; here each frame's
// chunk is kept. Game time goes on while recording, and if the game quits midway the file holds
// what was recorded until then.
Driver::Answer Driver::Listen(std::string_view arguments) {
    const auto words = Words(arguments);
    if (words.size() != 2) return Answer::Fail("usage: listen SECONDS FILE.wav");
    auto* sound = _world->FindSystem<engine::SoundSystem>();
    if (!sound || sound->Output() != engine::SoundOutput::Loopback) return Answer::Fail("no sound can be recorded");
    const int frames = int(std::lround(Number(words[0]) / FrameSeconds));
    // At a rate of 48,000 this is 800 sound frames for each game frame, so sound and game stay in
    // step.
    const int perFrame = int(sound->Rate() / 60);
    std::vector<float> mix;
    // Two floats, left and right, for each sound frame: 2 s at 48,000 reserve 120 × 800 × 2 =
    // 192,000.
    mix.reserve(std::size_t(frames) * perFrame * 2);
    for (int i = 0; i < frames && !Finished(); ++i) {
        _world->RunFrame(FrameSeconds);
        const std::vector<float> chunk = sound->Render(perFrame);
        mix.insert(mix.end(), chunk.begin(), chunk.end());
    }
    if (!engine::WavFile::Write(words[1], mix, 2, sound->Rate())) return Answer::Fail("could not write " + words[1]);
    return {};
}

// Plays the game on while timing it, so the result depends on what the scene is doing. frame_ms
// includes update_ms; the difference is the drawing.
Driver::Answer Driver::Bench(std::string_view arguments) {
    const auto words = Words(arguments);
    if (words.size() != 1) return Answer::Fail("usage: bench FRAMES");
    const int frames = int(Number(words[0]));
    auto* renderer = _world->FindSystem<engine::Renderer>();
    if (!renderer) return Answer::Fail("nothing can be drawn");
    std::vector<double> updates, totals;
    int drawCalls = 0, triangles = 0;
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < frames && !Finished(); ++i) {
        const auto start = Clock::now();
        _world->RunFrame(FrameSeconds);
        const auto updated = Clock::now();
        renderer->RenderFrame();
        // Makes the clock wait for the drawing to finish, not just for the commands to be sent.
        glFinish();
        const auto drawn = Clock::now();
        updates.push_back(std::chrono::duration<double, std::milli>(updated - start).count());
        totals.push_back(std::chrono::duration<double, std::milli>(drawn - start).count());
        // The counts are the highest of any frame, while the times are percentiles, so they need
        // not belong to the same frame.
        drawCalls = std::max(drawCalls, renderer->Stats().DrawCalls);
        triangles = std::max(triangles, renderer->Stats().Triangles);
    }
    Answer answer;
    answer.Body["update_ms"] = Percentiles(updates);
    answer.Body["frame_ms"] = Percentiles(totals);
    answer.Body["draw_calls"] = drawCalls;
    answer.Body["triangles"] = triangles;
    return answer;
}

Driver::Answer Driver::Ui() {
    Answer answer;
    answer.Body["scene"] = _world->Active().Name();
    Json nodes = Json::array();
    for (const engine::UiNodeInfo& info : engine::UiQuery::VisibleNodes(*_world)) {
        Json node = Json::object();
        node["path"] = info.Path;
        node["rect"] = {std::round(info.Rect.x), std::round(info.Rect.y), std::round(info.Rect.z),
                        std::round(info.Rect.w)};
        if (!info.Text.empty()) node["text"] = info.Text;
        // Given for controls only, so a missing "reachable" means the node is not a control, not
        // that it is covered.
        if (info.Control) node["reachable"] = info.Reachable;
        nodes.push_back(std::move(node));
    }
    answer.Body["nodes"] = std::move(nodes);
    return answer;
}

Driver::Answer Driver::Tap(std::string_view arguments) {
    const std::string name(arguments);
    if (name.empty()) return Answer::Fail("usage: tap NAME");
    // The point goes to the touch screen as it is, without ToScreen, because that conversion is
    // only for coordinates typed in a command. If nothing is found, no touch is made and no frame
    // runs.
    const std::optional<glm::vec2> point = engine::UiQuery::TapPoint(*_world, name);
    if (!point) return Answer::Fail("no reachable control named " + name);
    engine::TouchScreen& touches = engine::TouchScreen::Of(*_world);
    if (_fingerDown) touches.Release(FingerId);
    touches.Press(FingerId, *point);
    // Press and release fall in different frames, so the game sees the finger down for a frame
    // before it lifts. The second frame lets it act on the release.
    RunFrames(1);
    touches.Release(FingerId);
    _fingerDown = false;
    RunFrames(1);
    return {};
}

Driver::Answer Driver::Quit() {
    engine::Platform::Of(*_world).ReportQuit();
    RunFrames(1);
    _game->Shutdown();
    // Set last: if it were true earlier, Finished would keep RunFrames from running the frame
    // asked for above.
    _quit = true;
    return {};
}

}  // namespace playtest
