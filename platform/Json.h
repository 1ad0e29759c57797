#pragma once
// JSON: a generic-tree reader (by position, also for objects in written order,
// by member name, count, 32-bit ints and texts) that fails with one error type
// naming the path; and typed records to and from compact text.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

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

namespace json_detail {

// A stored number must fit its field: the library would wrap 4294967295 into an
// int and turn 1e300 into undefined behaviour. Integers take JSON integers only.
template <class T> struct IsVector : std::false_type {};
template <class U, class A> struct IsVector<std::vector<U, A>> : std::true_type {};

template <class T> void read(const ordered_json& v, T& out, const char* name) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        bool fits = false;
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            fits = u <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
            if (fits) out = static_cast<T>(u);
        } else if (v.is_number_integer()) {
            const auto i = v.get<std::int64_t>();
            fits = i >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                   (i < 0 || static_cast<std::uint64_t>(i) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()));
            if (fits) out = static_cast<T>(i);
        }
        if (!fits) throw JsonError(std::string(name) + ": " + v.dump() + " is not an integer of its field's range");
    } else if constexpr (std::is_floating_point_v<T>) {
        const double d = v.is_number() ? v.get<double>() : std::numeric_limits<double>::infinity();
        if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max())))
            throw JsonError(std::string(name) + ": " + v.dump() + " is not a number of its field's range");
        out = static_cast<T>(d);
    } else if constexpr (IsVector<T>::value) {
        if (!v.is_array()) throw JsonError(std::string(name) + ": expected an array");
        T items(v.size());
        for (size_t i = 0; i < v.size(); ++i) read(v[i], items[i], name);
        out = std::move(items);
    } else {
        v.get_to(out);
    }
}

template <class T> void member(const ordered_json& j, const char* name, T& out, const T& def) {
    const auto it = j.find(name);
    if (it == j.end()) out = def;
    else read(*it, out, name);
}

// Records are written straight to text, without the library's tree: a save
// per event must stay cheap. The text is the library's compact dump, byte for byte.
void writeText(std::string& out, const std::string& s);
void writeFloat(std::string& out, double d);

template <class T> void write(std::string& out, const T& v) {
    if constexpr (requires { eng_json_write(out, v); }) {
        eng_json_write(out, v);
    } else if constexpr (std::is_same_v<T, bool>) {
        out += v ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, r.ptr);
    } else if constexpr (std::is_floating_point_v<T>) {
        writeFloat(out, static_cast<double>(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
        writeText(out, v);
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        for (size_t i = 0; i < v.size(); ++i) {
            if (i) out += ',';
            const typename T::value_type& item = v[i];
            write(out, item);
        }
        out += ']';
    } else {
        const ordered_json j = v;
        out += j.dump();
    }
}

// Each member goes out as ,"name":value; the record's first comma becomes its brace.
template <class T> void writeMember(std::string& out, const char* prefix, size_t prefixSize, const T& v) {
    out.append(prefix, prefixSize);
    write(out, v);
}
inline void closeRecord(std::string& out, size_t start) {
    if (out.size() > start) out[start] = '{';
    else out += '{';
    out += '}';
}

} // namespace json_detail

#define ENG_JSON_WRITE_MEMBER(v1) \
    ::eng::json_detail::writeMember(nlohmann_json_out, ",\"" #v1 "\":", sizeof(",\"" #v1 "\":") - 1, nlohmann_json_t.v1);

#define ENG_JSON_FROM_CHECKED(v1) \
    ::eng::json_detail::member(nlohmann_json_j, #v1, nlohmann_json_t.v1, nlohmann_json_default_obj.v1);

// Typed records: declare inside the struct with ENG_JSON_RECORD(Type, member, ...)
// (members missing from the text keep their defaults; unknown members are
// ignored; a number outside its field's type fails the read; written compact,
// in declaration order). The library's own NLOHMANN_DEFINE_* macros bind to
// the sorted json type and do not work here.
#define ENG_JSON_RECORD(Type, ...)                                                              \
    friend void to_json(::eng::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                \
    }                                                                                           \
    friend void from_json(const ::eng::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) { \
        if (!nlohmann_json_j.is_object()) throw ::eng::JsonError(#Type ": expected an object"); \
        const Type nlohmann_json_default_obj{};                                                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENG_JSON_FROM_CHECKED, __VA_ARGS__))           \
    }                                                                                           \
    friend void eng_json_write(std::string& nlohmann_json_out, const Type& nlohmann_json_t) {  \
        const size_t nlohmann_json_start = nlohmann_json_out.size();                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENG_JSON_WRITE_MEMBER, __VA_ARGS__))           \
        ::eng::json_detail::closeRecord(nlohmann_json_out, nlohmann_json_start);                \
    }

template <class T> std::string toJson(const T& v) {
    std::string out;
    out.reserve(512);
    json_detail::write(out, v);
    return out;
}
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
