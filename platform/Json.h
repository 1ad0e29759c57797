#pragma once
// JSON: a generic-tree reader (by position, also for objects in written order,
// by member name, count, 32-bit ints and texts) that fails with one error type
// naming the path; and typed records to and from compact text.
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

using ordered_json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& what) : std::runtime_error(what) {}
};

class JsonNode {
public:
    // Parses text; throws JsonError on malformed input. `name` starts the
    // paths in error messages (e.g. "GameData").
    static JsonNode parse(const std::string& text);
    static JsonNode parse(const std::string& text, const std::string& name);
    JsonNode operator[](int position) const;              // arrays and objects
    JsonNode operator[](const std::string& member) const; // objects
    JsonNode operator[](const char* member) const { return (*this)[std::string(member)]; }
    int count() const;
    bool has(const std::string& member) const;
    int asInt() const;            // JSON integer within int32 (no floats, no texts)
    std::string asString() const; // text (numbers are refused)
    std::string key(int position) const; // member name at a position of an object
    bool isObject() const;
    bool isArray() const;
    const std::string& path() const { return path_->str; }
    const ordered_json& raw() const { return *node_; }
private:
    struct Path { std::string str; };
    JsonNode(std::shared_ptr<const ordered_json> root, const ordered_json* node, std::string path);
    std::shared_ptr<const ordered_json> root_;
    const ordered_json* node_ = nullptr;
    std::shared_ptr<Path> path_;
};

// Typed records: declare inside the struct with ENG_JSON_RECORD(Type, member, ...)
// (members missing from the text keep their defaults; unknown members are
// ignored; written compact, in declaration order). The library's own
// NLOHMANN_DEFINE_* macros bind to the sorted json type and do not work here.
#define ENG_JSON_RECORD(Type, ...)                                                              \
    friend void to_json(::eng::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                \
    }                                                                                           \
    friend void from_json(const ::eng::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) { \
        const Type nlohmann_json_default_obj{};                                                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
    }

template <class T> std::string toJson(const T& v) { ordered_json j = v; return j.dump(); }
template <class T> bool fromJson(const std::string& text, T& out) {
    try {
        auto j = ordered_json::parse(text);
        T tmp = out;
        j.get_to(tmp);
        out = std::move(tmp);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace eng
