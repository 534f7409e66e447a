// The cost of filling pools from templates: 300 copies of a 30-node, 60-component template, and reading the template.
// A traffic pool of 50 cars of each of 6 kinds is one batch of 300.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Catalogue.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;

// The members listed in BOOST_DESCRIBE_CLASS have the same names as the keys written by NodeJson.
// The two handles stand for references between nodes, which the JSON gives as paths.
class Part final : public Component {
public:
    float Mass = 1;
    glm::vec3 Offset{0};
    Handle<Node> Owner;
    Handle<Node> Attached;
    BOOST_DESCRIBE_CLASS(Part, (Component), (Mass, Offset, Owner, Attached), (), ())
};

// Brings a string into each copy beside the plain numbers. Layer is described but not written by
// NodeJson.
class Look final : public Component {
public:
    std::string Paint = "white";
    float Gloss = 0.5f;
    int Layer = 0;
    BOOST_DESCRIBE_CLASS(Look, (Component), (Paint, Gloss, Layer), (), ())
};

// A root, a spare part, and four groups of six parts each: 30 nodes with a Part and a Look on each.
std::string NodeJson(const std::string& name, const std::string& parentPath, const std::string& children) {
    // Doubled braces are literal braces to fmt; single ones take the arguments. Name and path go
    // in unescaped, so they must hold no quotes or backslashes, and children must already be a
    // comma-separated list or empty.
    return fmt::format(R"({{"Name": "{}", "Position": [0.5, 0, 1], "Components": [)"
                       R"({{"Type": "Part", "Mass": 2.5, "Offset": [0, 1, 0], "Owner": "", "Attached": "{}"}},)"
                       R"({{"Type": "Look", "Paint": "red", "Gloss": 0.8}}], "Children": [{}]}})",
                       name, parentPath, children);
}

// The count is 1 root + 1 spare + 4 × (1 group + 6 parts) = 30 nodes, and two components on each
// make 60.
std::string CarJson() {
    std::string groups;
    for (int g = 0; g < 4; ++g) {
        const std::string group = fmt::format("Group {}", g);
        std::string leaves;
        // The comma goes before each leaf but the first, since JSON allows none at the end. Groups
        // can all start with one because the spare part comes before them. A leaf is attached to
        // its own group by path, such as "Group 2"; the other nodes leave Attached empty.
        for (int l = 0; l < 6; ++l) leaves += (l ? "," : "") + NodeJson(fmt::format("Part {}", l), group, "");
        groups += "," + NodeJson(group, "", leaves);
    }
    return NodeJson("Car", "", NodeJson("Spare", "", "") + groups);
}

// The assets folder of the benchmark, written once and removed at exit.
struct Content {
    // The process id keeps two runs at the same time from writing to, or removing, each other's
    // folder.
    std::filesystem::path Folder =
        std::filesystem::temp_directory_path() / fmt::format("milepost-bench-templates-{}", getpid());

    Content() {
        // The subfolder has to exist first, as opening an ofstream creates the file but no
        // folders.
        std::filesystem::create_directories(Folder / "templates");
        std::ofstream(Folder / "catalogue.json")
            << R"({"Entries": [{"Address": "Templates/Car", "Path": "templates/Car.json", "Type": "Template"}]})";
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before anything reads it.
        std::ofstream(Folder / "templates/Car.json") << CarJson();
    }
    ~Content() {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(Folder, ignored);
    }
};

const Content& Files() {
    // Written on the first call, so a run whose filter picks no benchmark touches no disk, and
    // destroyed when the program exits.
    static const Content content;
    return content;
}

// The names registered here have to equal the "Type" values in the JSON, and must be in place
// before a template is loaded.
TemplateLibrary& MakeLibrary(World& world, const Catalogue& catalogue) {
    ComponentRegistry& registry = ComponentRegistry::Of(world);
    registry.Register<Part>("Part");
    registry.Register<Look>("Look");
    return world.AddSystem<TemplateLibrary>(world, catalogue);
}

void Instantiate300(benchmark::State& state) {
    const Catalogue catalogue(Files().Folder);
    World world;
    TemplateLibrary& library = MakeLibrary(world, catalogue);
    // Loaded once before the loop, so the timing holds the copying alone.
    const Prototype& car = library.Load("Templates/Car");
    Node& pool = world.Active().CreateNode("Pool");
    for (auto _ : state) {
        for (int i = 0; i < 300; ++i) benchmark::DoNotOptimize(&library.Instantiate(car, pool));
        // Removal is off the clock. The loop below takes the last child until none is left, so it
        // relies on Destroy lowering ChildCount at once; the frame after it lets the world finish
        // the removal.
        state.PauseTiming();
        while (pool.ChildCount() > 0) pool.Child(pool.ChildCount() - 1).Destroy();
        world.RunFrame(1.0 / 60);
        state.ResumeTiming();
    }
    // 300 copies of 30 nodes are 9000 per iteration. The flag multiplies that by the iterations
    // and divides by the time, so the column reads nodes per second.
    state.counters["nodes"] = benchmark::Counter(300.0 * 30, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(Instantiate300)->Unit(benchmark::kMillisecond);

// Each iteration gets a new world and library, so no earlier load can be reused. Making and
// destroying the world is therefore part of the time, while the catalogue is opened once outside.
void ReadTemplate(benchmark::State& state) {
    const Catalogue catalogue(Files().Folder);
    for (auto _ : state) {
        World world;
        TemplateLibrary& library = MakeLibrary(world, catalogue);
        benchmark::DoNotOptimize(&library.Load("Templates/Car"));
    }
}
BENCHMARK(ReadTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
