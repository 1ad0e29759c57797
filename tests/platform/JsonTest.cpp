// The JSON tree reader and typed records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/Json.h"

using namespace eng;

namespace {

// "Order 2" is written before "Order 1", so a reader that sorted member names would give the wrong
// value by position.
const char* kTable = R"([[
  {"unused": 0},
  [[{"Time": 90, "Coins": 0, "Customers": [{"Order 2": "B", "Order 1": "A"}, {"Order 1": "C"}]}]]
]])";

// Turns a JsonError into its message so the cases can be compared as texts. Other exceptions pass
// through and fail the test, and the fixed text at the end stands for a call that did not throw.
std::string errorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const JsonError& e) {
        return e.what();
    }
    return "<no error>";
}

struct Item {
    std::string id;
    bool done = false;
    ENG_JSON_RECORD(Item, id, done)
};

// The initial values matter: a member missing from the text keeps them. The order of the names in
// the macro is the order in which they are written.
struct Record {
    int count = 7;
    float rate = 0.5f;
    std::string name = "none";
    std::vector<int> list;
    std::vector<Item> items;
    ENG_JSON_RECORD(Record, count, rate, name, list, items)
};

// Every kind of member the records use, to compare the text with the library's own dump.
struct Wide {
    int32_t i = 0;
    int64_t big = 0;
    uint32_t u = 0;
    bool flag = false;
    float f = 0;
    double d = 0;
    std::string s;
    std::vector<float> fs;
    std::vector<std::vector<int>> nested;
    std::vector<Item> items;
    Record inner;
    ENG_JSON_RECORD(Wide, i, big, u, flag, f, d, s, fs, nested, items, inner)
};

// Has only a to_json and no record macro, so toJson has to fall back on the library for it. The
// field stays out of the text.
struct Empty {
    int unused = 0;
    friend void to_json(ordered_json& j, const Empty&) { j = ordered_json::object(); }
};

} // namespace

TEST(JsonTest, ReadsTheLevelTableByPositionAndName) {
    const JsonNode root = JsonNode::parse(kTable, "GameData");
    const JsonNode job = root[0][1][0][0];
    EXPECT_EQ(job["Time"].asInt(), 90);
    const JsonNode customers = job["Customers"];
    ASSERT_EQ(customers.count(), 2);
    EXPECT_EQ(customers[0]["Order 1"].asString(), "A");
    EXPECT_EQ(customers[0]["Order 2"].asString(), "B");
    // An object by position follows the written order.
    EXPECT_EQ(customers[0][0].asString(), "B");
    EXPECT_EQ(customers[0].key(0), "Order 2");
    // The last [0] is applied to an object, so it picks the value of its first member, "unused".
    EXPECT_EQ(root[0][0][0].asInt(), 0);
    EXPECT_TRUE(customers[0].has("Order 1"));
    EXPECT_FALSE(customers[0].has("Order 3"));
    // Asking an array for a name is a plain no, while reading that name from it throws.
    EXPECT_FALSE(customers.has("Order 1"));
    EXPECT_EQ(customers[1].path(), "GameData[0][1][0][0][\"Customers\"][1]");
}

TEST(JsonTest, ErrorsNameThePath) {
    JsonNode customers = JsonNode::parse(kTable, "GameData")[0][1][0][0]["Customers"];
    const struct { std::function<void()> fn; std::string message; } cases[] = {
        {[&] { customers[1]["Order 2"]; }, "GameData[0][1][0][0][\"Customers\"][1][\"Order 2\"]: no such member"},
        {[&] { customers[2]; }, "GameData[0][1][0][0][\"Customers\"][2]: no such position (count 2)"},
        {[&] { customers[-1]; }, "GameData[0][1][0][0][\"Customers\"][-1]: no such position (count 2)"},
        {[&] { customers["Order 1"]; }, "GameData[0][1][0][0][\"Customers\"][\"Order 1\"]: array has no members"},
        {[&] { customers[0]["Order 1"][0]; }, "GameData[0][1][0][0][\"Customers\"][0][\"Order 1\"][0]: string has no positions"},
        {[&] { customers[0]["Order 1"].asInt(); }, "GameData[0][1][0][0][\"Customers\"][0][\"Order 1\"]: expected an integer, found string"},
        {[&] { customers[0]["Order 1"].count(); }, "has no elements"},
        {[&] { customers[0].asString(); }, "GameData[0][1][0][0][\"Customers\"][0]: expected a text, found object"},
        {[&] { JsonNode::parse("[1,", "GameData"); }, "GameData: malformed JSON"},
    };
    for (const auto& c : cases) {
        const std::string got = errorOf(c.fn);
        // The message only has to occur somewhere in the text, which is why a case can give just a
        // tail such as "has no elements".
        EXPECT_NE(got.find(c.message), std::string::npos) << got;
    }
}

TEST(JsonTest, IntegersMustBeJsonIntegersWithin32Bits) {
    // The first three fit an int. Those after it fail by size, by type or by spelling: 1e3 and 3.0
    // are whole in value but written as floating numbers, so they are refused too.
    const JsonNode v = JsonNode::parse(
        R"([2147483647, -2147483648, 0, 2147483648, -2147483649, 1e3, 3.0, 1.5, "12", true, null, 18446744073709551615])");
    EXPECT_EQ(v[0].asInt(), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the plain literal would
    // have a wider type.
    EXPECT_EQ(v[1].asInt(), -2147483647 - 1);
    EXPECT_EQ(v[2].asInt(), 0);
    for (int i = 3; i < v.count(); ++i) EXPECT_THROW(v[i].asInt(), JsonError) << v[i].raw().dump();
    EXPECT_THROW(v[0].asString(), JsonError);
}

TEST(JsonTest, NodesKeepTheTreeAlive) {
    // The parsed root and the nodes in between are temporaries that end with this statement, so
    // inner itself has to keep the tree alive.
    JsonNode inner = JsonNode::parse(R"({"a": {"b": ["kept"]}})")["a"]["b"][0];
    JsonNode copy = inner;
    EXPECT_EQ(copy.asString(), "kept");
    // No name was given to parse here, so the path starts with "json".
    EXPECT_EQ(copy.path(), "json[\"a\"][\"b\"][0]");
}

TEST(JsonTest, TypedRecordsKeepDefaultsAndOrder) {
    Record r;
    r.list = {1, 2};
    // "z" before "a" shows that list items keep their order.
    r.items = {{"z", true}, {"a", false}};
    const std::string text = toJson(r);
    EXPECT_EQ(text, R"({"count":7,"rate":0.5,"name":"none","list":[1,2],"items":[{"id":"z","done":true},{"id":"a","done":false}]})");
    Record back;
    ASSERT_TRUE(fromJson(text, back));
    EXPECT_EQ(toJson(back), text);
    Record in;
    // Members may come in any order and unknown ones such as "extra" are skipped; rate is missing
    // and keeps its 0.5.
    ASSERT_TRUE(fromJson(R"({"name":"Ann","extra":1,"count":-3})", in));
    EXPECT_EQ(in.count, -3);
    EXPECT_EQ(in.name, "Ann");
    EXPECT_FLOAT_EQ(in.rate, 0.5f);
    Record bad = in;
    EXPECT_FALSE(fromJson(R"({"count":"x"})", bad));
    EXPECT_EQ(bad.count, -3);
    // Broken text gives false here, while JsonNode::parse throws for it.
    EXPECT_FALSE(fromJson("{", bad));
}

TEST(JsonTest, TypedRecordsRefuseNumbersOutsideTheirFieldsType) {
    const struct { const char* text; bool ok; } cases[] = {
        {R"({"count":2147483647,"rate":3.4e38,"list":[-2147483648]})", true},
        {R"({"count":2147483648})", false},
        {R"({"count":4294967295})", false},   // would wrap to -1
        {R"({"count":-2147483649})", false},
        {R"({"count":18446744073709551615})", false},
        {R"({"count":1e300})", false},
        {R"({"count":3.0})", false},           // integers are JSON integers, as JsonNode::asInt reads them
        {R"({"rate":1e300})", false},          // beyond a float
        {R"({"rate":-1e39})", false},
        {R"({"rate":2})", true},
        {R"({"list":[1,4294967295]})", false},
        {R"({"list":{"a":1}})", false},
        {R"({"items":[{"id":"a","done":true}, 7]})", false},
        {R"([1])", false},
    };
    for (const auto& c : cases) {
        Record r;
        // 11 differs from the default of 7, so both a value taken from a refused text and a record
        // set back to its defaults would be noticed.
        r.count = 11;
        EXPECT_EQ(fromJson(c.text, r), c.ok) << c.text;
        if (!c.ok) EXPECT_EQ(r.count, 11) << "a refused text changes nothing: " << c.text;
    }
}

TEST(JsonTest, RecordsAreWrittenExactlyAsTheLibraryDumpsThem) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> floats = {0.0f, -0.0f, 1.0f, -1.0f, 0.25f, 0.1f, 1.0f / 3, 3.0e38f, -3.4e38f, 1e-7f,
                                       1e9f, 1e10f, 123456789.0f, 1e15f, 1e16f, 1.5e-45f, 7.0f, -2.5f, 0.75f, -0.0625f, 12.0625f, 999999999.5f, 0.03125f, inf,
                                       std::numeric_limits<float>::quiet_NaN()};
    const std::vector<double> doubles = {0.1, 1e300, -1e-300, 999999999.0, 1000000001.0, 4503599627370496.0, 2.0, 999999999.9375, -1e9, 1e-5};
    const std::vector<std::string> texts = {"", "plain words", "a \"quote\"", "back\\slash", "line\nbreak\ttab",
                                            std::string("nul\0inside", 10), "\x01\x1f", "del\x7f", "caf\xc3\xa9",
                                            "\xf0\x9f\x8d\x94 burger", "/slash"};
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a writer that passed integers
    // through a double would change it.
    const std::vector<int64_t> ints = {0, -1, 2147483647, -2147483648LL, 9007199254740993LL, INT64_MIN};
    // Runs as long as the longest list; the shorter ones start again by the remainder, so k = 6
    // takes ints[0]. The mixed lengths also vary which values meet in one record.
    for (size_t k = 0; k < std::max({floats.size(), doubles.size(), texts.size(), ints.size()}); ++k) {
        Wide w;
        w.f = floats[k % floats.size()];
        w.d = doubles[k % doubles.size()];
        w.s = texts[k % texts.size()];
        w.big = ints[k % ints.size()];
        w.i = static_cast<int32_t>(k) - 5;
        // Stays far above the largest signed 32-bit value, so writing it as signed would give a
        // negative number.
        w.u = 4294967295u - static_cast<uint32_t>(k);
        w.flag = k % 2 == 1;
        w.fs = std::vector<float>(floats.begin(), floats.begin() + static_cast<long>(k % 4));
        // Covers an empty outer list as well as an empty list inside a filled one.
        w.nested = k % 3 == 0 ? std::vector<std::vector<int>>{} : std::vector<std::vector<int>>{{}, {1, -2}};
        if (k % 2) w.items = {{w.s, true}, {"x", false}};
        w.inner.name = w.s;
        w.inner.rate = w.f;
        const ordered_json tree = w;
        // The library's dump is the measure, whatever it prints. For infinity and NaN it writes
        // null, so toJson must do so too.
        EXPECT_EQ(toJson(w), tree.dump()) << "case " << k;
    }
    // A member without a record of its own goes through the library.
    EXPECT_EQ(toJson(std::vector<Empty>(2)), "[{},{}]");
    // Text that is not UTF-8 fails as the library fails.
    Wide bad;
    // The bytes ff and fe do not occur in UTF-8, and the library's dump throws on them by default
    // instead of writing them.
    bad.s = "\xff\xfe";
    EXPECT_THROW(toJson(bad), nlohmann::json::exception);
}
