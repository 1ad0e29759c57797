// Bundles: data only, read in memory, verified by hash, cached by version.
#include <gtest/gtest.h>

#include "frontend/RestaurantBundles.h"
#include "platform/BundleCache.h"
#include "platform/Resources.h"
#include "platform/Ui.h"
#include "tests/support/Downloads.h"

namespace bundles = eng::bundles;

namespace {

TEST(Bundle, HashIsTheFirst128BitsOfSha256) {
    // SHA-256 gives 64 hex digits, and the first 32 of them are the 128 bits kept. This is the
    // start of the well-known digest of "abc".
    EXPECT_EQ(bundles::hashOf("abc"), "ba7816bf8f01cfea414140de5dae2223");
    struct Case { const char* hash; bool usable; };
    // A usable hash has exactly 32 hex digits in either letter case. The rows with 31 and 33
    // digits and the one starting with zz each break one part of that.
    const Case cases[] = {
        {"ba7816bf8f01cfea414140de5dae2223", true},
        {"BA7816BF8F01CFEA414140DE5DAE2223", true},
        {"00000000000000000000000000000000", false},
        {"ba7816bf8f01cfea414140de5dae222", false},
        {"ba7816bf8f01cfea414140de5dae22230", false},
        {"zz7816bf8f01cfea414140de5dae2223", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(bundles::isUsableHash(c.hash), c.usable) << c.hash;
}

TEST(Bundle, ReadsItsDescriptionAndJoinsTheLookupsWhileMounted) {
    // A kitchen entered earlier in this process keeps its restaurant's shipped
    // bundle (the same "restaurant2_info") mounted until another kitchen opens.
    RestaurantBundles::unloadAll();
    std::string error;
    // Parsing only reads the bundle. Its contents stay out of the global lookups until mount is
    // called, which the check before mount confirms.
    auto b = bundles::Bundle::parse(krtest::fixture("restaurant2.bundle"), &error);
    ASSERT_TRUE(b) << error;
    EXPECT_EQ(b->name(), "restaurant2");
    EXPECT_EQ(b->formatVersion(), 1);
    EXPECT_EQ(b->GetAllScenePaths(), std::vector<std::string>{"GamePlay (TableSecond)"});
    EXPECT_FALSE(eng::resources::mounted("restaurant2_info"));
    b->mount();
    auto text = eng::resources::loadText("restaurant2_info");
    // ASSERT stops the test here if the text is missing, since the next line dereferences it.
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("Breakfast Diner"), std::string::npos);
    // Unmounting must take the entries out again, or a later test would find this bundle's text in
    // the shared lookup.
    b->unmount();
    EXPECT_FALSE(eng::resources::mounted("restaurant2_info"));

    auto pics = bundles::Bundle::parse(krtest::fixture("dlc_pictures.bundle"), &error);
    ASSERT_TRUE(pics) << error;
    pics->mount();
    EXPECT_TRUE(eng::SpriteRegistry::instance().known("dlc_badge"));
    // The size comes from the picture inside the bundle, 2 wide and 3 high, so the registry knows
    // more than the name.
    EXPECT_EQ(eng::SpriteRegistry::instance().sizeOf("dlc_badge").x, 2);
    EXPECT_EQ(eng::SpriteRegistry::instance().sizeOf("dlc_badge").y, 3);
    // The sprite registry knows the picture by its bare name, while the resource lookup finds the
    // same entry with its extension.
    EXPECT_TRUE(eng::resources::mounted("dlc_badge.png"));
    EXPECT_EQ(*eng::resources::loadText("dlc_text"), "Extra kitchen");
}

TEST(Bundle, RefusesAnythingButListedData) {
    // The last cases are made from this valid bundle, so the cut or the changed byte is the only
    // reason for refusing them.
    const std::string good = krtest::fixture("restaurant2.bundle");
    struct Case { const char* name; std::string bytes; };
    const Case cases[] = {
        {"entry leaving the bundle", krtest::fixture("escape.bundle")},
        {"entry in a folder", krtest::fixture("nested.bundle")},
        {"absolute entry", krtest::fixture("absolute.bundle")},
        {"unlisted entry", krtest::fixture("unlisted.bundle")},
        {"code", krtest::fixture("code.bundle")},
        {"unknown format", krtest::fixture("noformat.bundle")},
        {"not an archive", "hello, world"},
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"one byte changed", [&] { std::string s = good; s[s.size() / 2] ^= 0x55; return s; }()},
    };
    for (const auto& c : cases) {
        std::string error;
        // A refusal returns nothing and also fills in the reason, so a caller can report why.
        EXPECT_FALSE(bundles::Bundle::parse(c.bytes, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(Bundle, ManifestListsHashesByName) {
    // The error pointer is optional: null is passed where the reason is not needed.
    auto m = bundles::Bundle::parse(krtest::fixture("manifest.bundle"), nullptr);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->isManifest());
    // The manifest's entry equals the hash of the whole bundle file, so a downloaded file can be
    // compared with it byte for byte.
    EXPECT_EQ(m->manifestHash("restaurant2"), bundles::hashOf(krtest::fixture("restaurant2.bundle")));
    // A name that is not listed gives an empty result.
    EXPECT_FALSE(m->manifestHash("restaurant9"));
}

TEST(Bundle, NamesFromAddressesAreConfinedToTheirFolder) {
    struct Case { const char* url; const char* name; };
    // The query and fragment are cut off first, then the last path segment is taken and .bundle
    // dropped: "x?y=1" gives x and "a/b" gives b. An address that ends in a slash once the query
    // is cut has no name, and neither does a bare host, a ".." segment or a name with a colon.
    const Case cases[] = {
        {"https://cdn.example.com/dl/restaurant2.bundle", "restaurant2"},
        {"https://cdn.example.com/dl/restaurant2.bundle?v=3#top", "restaurant2"},
        {"https://cdn.example.com/x?y=1", "x"},
        {"x?y=1", "x"},
        {"a/b", "b"},
        {"../x", "x"},
        {"/etc/passwd", "passwd"},
        {"https://cdn.example.com/a/..", ""},
        {"https://cdn.example.com/", ""},
        {"https://cdn.example.com", ""},
        {"https://cdn.example.com/dl/?name=../../x", ""},
        {"C:x.bundle", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(bundles::nameFromUrl(c.url), c.name) << c.url;
}

TEST(Bundle, CacheKeepsOnlyMatchingVersions) {
    krtest::DataFolder data;
    const std::string bytes = krtest::fixture("restaurant2.bundle");
    const std::string hash = bundles::hashOf(bytes);
    // Nothing is stored yet, so the successful read further down must come from storeCached.
    EXPECT_FALSE(bundles::readCached("restaurant2", hash));
    ASSERT_TRUE(bundles::storeCached("restaurant2", hash, bytes));
    // Each name has its own folder and each version is a file named by its hash, so two versions
    // of one bundle do not overwrite each other.
    EXPECT_EQ(bundles::cachePath("restaurant2", hash), data.root() + "/bundles/restaurant2/" + hash);
    EXPECT_EQ(bundles::readCached("restaurant2", hash), bytes);
    // The name is taken from the address, so another host with the same last segment finds the
    // same cached file.
    EXPECT_TRUE(bundles::loadCached("https://h/restaurant2.bundle", hash));

    // A file that no longer matches its name's hash is deleted.
    ASSERT_TRUE(eng::files::writeTextAtomic(bundles::cachePath("restaurant2", hash), bytes.substr(1)));
    // The read compares the contents with the hash and removes the file when they differ, so this
    // check must come before the one for the missing file.
    EXPECT_FALSE(bundles::readCached("restaurant2", hash));
    EXPECT_FALSE(eng::files::exists(bundles::cachePath("restaurant2", hash)));

    // No path for unsafe names or unusable hashes.
    EXPECT_EQ(bundles::cachePath("../x", hash), "");
    EXPECT_EQ(bundles::cachePath("restaurant2", std::string(32, '0')), "");
    // Storing fails when no path can be formed for the hash, even though the bytes themselves are
    // a valid bundle.
    EXPECT_FALSE(bundles::storeCached("restaurant2", "", bytes));
}

TEST(Bundle, ShippedRestaurantsLoadVerified) {
    for (const char* name : {"restaurant1", "restaurant2", "restaurant3", "restaurant4"}) {
        std::string error;
        auto b = bundles::loadShipped(name, &error);
        ASSERT_TRUE(b) << name << ": " << error;
        // The name written inside the bundle has to agree with the name it was asked for by.
        EXPECT_EQ(b->name(), name);
        EXPECT_EQ(b->scenes().size(), 1u);
    }
    EXPECT_FALSE(bundles::loadShipped("restaurant9"));
    // A name with a path in it is refused, so a lookup cannot leave the folder of shipped bundles.
    EXPECT_FALSE(bundles::loadShipped("../manifest"));
}

} // namespace

namespace {

TEST(RestaurantBundle, EnteringAKitchenMountsItsShippedBundleUnlessItIsDownloaded) {
    // A data folder with no downloads.json yet, so the first two kitchens use shipped bundles
    // only.
    krtest::DataFolder data;
    RestaurantBundles::enterKitchen("GamePlay");
    EXPECT_EQ(RestaurantBundles::mountedNames(), std::vector<std::string>{"restaurant1"});
    EXPECT_TRUE(eng::resources::loadText("restaurant1_info"));
    RestaurantBundles::enterKitchen("GamePlayBakery");
    // One kitchen can need several bundles. Entering it also drops those of the previous kitchen,
    // so restaurant1 is gone from the lookups.
    EXPECT_EQ(RestaurantBundles::mountedNames(), (std::vector<std::string>{"restaurant3", "restaurant4"}));
    EXPECT_FALSE(eng::resources::mounted("restaurant1_info"));

    // Lists restaurant3 as a download but not restaurant4, so the two bundles of the same kitchen
    // must now be treated differently.
    ASSERT_TRUE(eng::files::writeTextAtomic(data.path("downloads.json"),
        R"({"manifest": "https://cdn.example.com/m.bundle",
            "bundles": [{"name": "restaurant3", "url": "https://cdn.example.com/restaurant3.bundle"}]})"));
    // Entering the same kitchen again takes the new list into account: the shipped restaurant3 is
    // dropped although it was mounted a moment ago.
    RestaurantBundles::enterKitchen("GamePlayBakery");
    EXPECT_EQ(RestaurantBundles::mountedNames(), std::vector<std::string>{"restaurant4"});
    // Mounts belong to the whole process, so they are cleared here before another test looks at
    // them.
    RestaurantBundles::unloadAll();
    EXPECT_TRUE(RestaurantBundles::mountedNames().empty());
}

} // namespace
