/*
 * Builds small assets folders on disk and checks how a Catalogue reads its listing, finds entries
 * and loads typed records from them. The fixture's files are partly faulty on purpose, yet the
 * listing itself is valid, so constructing the catalogue succeeds and the faults surface in Load.
 * Faults in the listing are tested apart, with a folder for each, because those make the
 * constructor throw. The last test covers finding the assets folder from where a program lies.
 */
#include "engine/assets/Catalogue.h"

#include <gtest/gtest.h>

#include "engine/ScratchFolder.h"
#include "engine/core/ContentError.h"

namespace {

using boost::multiprecision::cpp_int;
using engine::Catalogue;
using engine::ContentError;
using engine::testing::ScratchFolder;

struct Stats {
    std::vector<cpp_int> Prices;
    float Speed = 1;
};
// Makes the members visible to Boost.Describe by name, with an empty list of base classes. A field
// left out of the list cannot be seen through that reflection.
BOOST_DESCRIBE_STRUCT(Stats, (), (Prices, Speed))

struct Other {
    int Value = 0;
};
// A second described type, needed to ask for one record under two different types.
BOOST_DESCRIBE_STRUCT(Other, (), (Value))

constexpr std::string_view Listing = R"({"Entries":[
  {"Address":"Configs/Idle Stats","Path":"configs/Idle Stats Config.json","Type":"Config","Labels":["idle"],
   "Guid":"6f1c"},
  {"Address":"Configs/Race","Path":"configs/Race.json","Type":"Config","Labels":["race","shared"],"Guid":"77aa"},
  {"Address":"Configs/Broken","Path":"configs/Broken.json","Type":"Config","Labels":["idle"]},
  {"Address":"Configs/Gone","Path":"configs/Gone.json","Type":"Config"},
  {"Address":"Configs/Bad Price","Path":"configs/Bad Price.json","Type":"Config"}
]})";

class CatalogueTest : public ::testing::Test {
protected:
    // Writes a file for every listed entry except Configs/Gone, which stands for an asset that is
    // listed but absent from disk.
    CatalogueTest() {
        _scratch.Write("assets/catalogue.json", Listing);
        _scratch.Write("assets/configs/Idle Stats Config.json", R"({"Prices":["10","250"],"Speed":2})");
        _scratch.Write("assets/configs/Race.json", R"({"Value":3})");
        // The text stops after eleven characters, so the parser meets the end of input at column
        // 12, the position the error test expects.
        _scratch.Write("assets/configs/Broken.json", R"({"Prices":[)");
        // The first price is a valid text and the second a bare number, so the error must point at
        // Prices[1] and not at the list as a whole.
        _scratch.Write("assets/configs/Bad Price.json", R"({"Prices":["1",12.5]})");
    }
    std::filesystem::path Assets() const { return _scratch.Path() / "assets"; }

    ScratchFolder _scratch;
};

TEST_F(CatalogueTest, LooksUpByAddressReferenceAndLabel) {
    const Catalogue catalogue(Assets());
    ASSERT_NE(catalogue.Find("Configs/Race"), nullptr);
    EXPECT_EQ(catalogue.Find("Configs/Race")->Labels, (std::vector<std::string>{"race", "shared"}));
    EXPECT_EQ(catalogue.Find("Configs/Nothing"), nullptr);
    // Compares pointers: both lookups must lead to the same entry, not to equal copies.
    EXPECT_EQ(catalogue.FindByGuid("6f1c"), catalogue.Find("Configs/Idle Stats"));
    EXPECT_EQ(catalogue.FindByGuid("0000"), nullptr);
    // The addresses come in the order of the listing. Configs/Broken is among them although its
    // file cannot be parsed, as labels need nothing but the listing.
    EXPECT_EQ(catalogue.AddressesWithLabel("idle"), (std::vector<std::string>{"Configs/Idle Stats", "Configs/Broken"}));
    EXPECT_EQ(catalogue.FilePath("Configs/Race"), Assets() / "configs/Race.json");
}

TEST_F(CatalogueTest, LoadingTwiceSharesOneRecordUntilReleased) {
    Catalogue catalogue(Assets());
    const std::shared_ptr<Stats> first = catalogue.Load<Stats>("Configs/Idle Stats");
    EXPECT_EQ(first->Prices, (std::vector<cpp_int>{10, 250}));
    EXPECT_EQ(catalogue.Load<Stats>("Configs/Idle Stats"), first);

    catalogue.Release("Configs/Idle Stats");
    const std::shared_ptr<Stats> second = catalogue.Load<Stats>("Configs/Idle Stats");
    // Because first still holds the old record, its memory cannot be reused, so a different
    // pointer proves that the file was loaded anew.
    EXPECT_NE(second, first);
    EXPECT_EQ(first->Speed, 2.0f);  // Holders keep a released record.

    const std::shared_ptr<Other> race = catalogue.Load<Other>("Configs/Race");
    // Race carries other labels and must stay loaded. Configs/Broken has this label too but was
    // never loaded, so releasing a label has to cope with such entries.
    catalogue.ReleaseLabel("idle");
    EXPECT_FALSE(catalogue.IsLoaded("Configs/Idle Stats"));
    EXPECT_EQ(catalogue.Load<Other>("Configs/Race"), race);
}

TEST_F(CatalogueTest, ErrorsNameTheAddressOrFile) {
    Catalogue catalogue(Assets());
    const std::pair<std::function<void()>, std::string_view> cases[] = {
        {[&] { catalogue.Load<Stats>("Configs/Nothing"); },
         "assets/catalogue.json: no asset has the address \"Configs/Nothing\""},
        {[&] { catalogue.Load<Stats>("Configs/Gone"); }, "assets/configs/Gone.json: no such file"},
        {[&] { catalogue.Load<Stats>("Configs/Bad Price"); },
         "assets/configs/Bad Price.json: Prices[1]: expected a decimal integer text, got 12.5"},
        {[&] { catalogue.Load<Stats>("Configs/Broken"); },
         "assets/configs/Broken.json: malformed JSON: parse error at line 1, column 12: syntax error while parsing "
         "value - unexpected end of input; expected '[', '{', or a literal"},
        {[&] {
             // This first load succeeds and fixes the record's type in the catalogue; the second
             // then fails because it names another.
             catalogue.Load<Other>("Configs/Race");
             catalogue.Load<Stats>("Configs/Race");
         },
         "assets/configs/Race.json: loaded already as (anonymous namespace)::Other, asked for as (anonymous "
         "namespace)::Stats"},
    };
    for (const auto& [load, message] : cases) {
        try {
            load();
            // Reached only if no exception was thrown. It records a failure without ending the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << message;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    // A load that failed must leave no half-read record behind.
    EXPECT_FALSE(catalogue.IsLoaded("Configs/Broken"));
}

TEST(Catalogue, ABadListingIsAnErrorNamingIt) {
    // Each listing has one fault. The message gives the place inside the listing, and for a
    // repeated address or Guid also the earlier entry it clashes with.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"Entries":[{"Address":"A","Path":"a.json"},{"Address":"A","Path":"b.json"}]})",
         R"(assets/catalogue.json: Entries[1].Address: "A" is listed already, at Entries[0])"},
        {R"({"Entries":[{"Address":"A","Path":"a.json","Guid":"g"},{"Address":"B","Path":"b.json","Guid":"g"}]})",
         R"(assets/catalogue.json: Entries[1].Guid: "g" is listed already, at Entries[0])"},
        {R"({"Entries":[{"Address":"A","Path":"../secret.json"}]})",
         R"(assets/catalogue.json: Entries[0].Path: expected a path inside the assets folder, got "../secret.json")"},
        {R"({"Entries":[{"Path":"a.json"}]})",
         "assets/catalogue.json: Entries[0].Address: expected an address, got nothing"},
        {R"({"Entries":[{"Address":"A","Path":"a.json","Labels":"x"}]})",
         R"(assets/catalogue.json: Entries[0].Labels: expected an array, got "x")"},
        {R"([])", "assets/catalogue.json: expected an object, got an array"},
    };
    for (const auto& [listing, message] : cases) {
        ScratchFolder scratch;
        scratch.Write("assets/catalogue.json", listing);
        try {
            // The error has to come from the constructor; nothing is loaded afterwards.
            Catalogue catalogue(scratch.Path() / "assets");
            ADD_FAILURE() << "no error for " << listing;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    // Without any listing, or even an assets folder, construction must fail as well.
    const ScratchFolder empty;
    EXPECT_THROW(Catalogue(empty.Path() / "assets"), ContentError);
}

TEST(Catalogue, FindsTheAssetsFolderOfASourceTreeOrAnInstall) {
    const ScratchFolder tree;
    tree.Write("assets/catalogue.json", "{}");
    // The program's folder lies three levels below the root in a source tree, with assets beside
    // build. In the install further down, bin lies next to share.
    std::filesystem::create_directories(tree.Path() / "build/dev/bin");
    EXPECT_EQ(Catalogue::FindAssetsFolderFrom(tree.Path() / "build/dev/bin"), tree.Path() / "assets");

    const ScratchFolder install;
    install.Write("share/milepost/assets/catalogue.json", "{}");
    std::filesystem::create_directories(install.Path() / "bin");
    EXPECT_EQ(Catalogue::FindAssetsFolderFrom(install.Path() / "bin"), install.Path() / "share/milepost/assets");

    EXPECT_EQ(Catalogue::FindAssetsFolder(install.Path() / "share/milepost/assets"),
              install.Path() / "share/milepost/assets");
    // The install's root is three steps up from this path, as far as in the source tree, and the
    // call must throw all the same.
    EXPECT_THROW(Catalogue::FindAssetsFolderFrom(install.Path() / "nowhere/a/b"), ContentError);
    // The given folder must be the assets folder itself; its parent is refused even though assets
    // lies directly inside.
    EXPECT_THROW(Catalogue::FindAssetsFolder(tree.Path()), ContentError);
}

}  // namespace
