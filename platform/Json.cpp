/*
 * Parses JSON text into one shared, immutable tree walked through light JsonNode handles, and
 * writes texts and floats for the typed records in the library's format. A step with operator[]
 * returns a new handle that shares ownership of the root, points at the child inside it and
 * carries a longer path. A failed step or a value of the wrong kind throws JsonError starting with
 * that path, so a chain of lookups needs no checks in between.
 */
#include "platform/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace eng {
namespace {

// Gives a member name as JSON text for use in a path. Invalid UTF-8 is replaced instead of raising
// the library's own exception, so a failed lookup still ends in JsonError.
std::string quoted(const std::string& member) {
    return ordered_json(member).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

} // namespace

namespace json_detail {

void writeText(std::string& out, const std::string& s) {
    for (const char c : s) {
        // Escapes and UTF-8 checks are the library's own.
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') {
            // Bytes of multi-byte UTF-8 get here whether char is signed (they are negative) or
            // unsigned (above 0x7e). Nothing has been appended yet, so the library can write the
            // whole string.
            out += ordered_json(s).dump();
            return;
        }
    }
    out.reserve(out.size() + s.size() + 2);
    out += '"';
    out.append(s);
    out += '"';
}

void writeFloat(std::string& out, double d) {
    // Values of a few digits, whole or in sixteenths (bar fills, prices), are
    // exact in decimal and print as the library prints them: "3.0", "0.25".
    // Every other value goes through the library's shortest round-trip form.
    if (d >= -1e9 && d <= 1e9 && !(d == 0 && std::signbit(d))) {
        // The range test keeps the product below 2e10, so the cast to int64 is defined; NaN fails
        // that test. 0.25 gives 4 and passes, 0.1 gives 1.6 and does not.
        const double sixteenths = d * 16;
        if (sixteenths == static_cast<double>(static_cast<int64_t>(sixteenths))) {
            char buf[40];
            const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
            out.append(buf, r.ptr);
            // A whole number comes out as "3"; the suffix keeps it a float when read back.
            if (std::find(buf, r.ptr, '.') == r.ptr) out += ".0";
            return;
        }
    }
    out += ordered_json(d).dump();
}

} // namespace json_detail

JsonNode::JsonNode(std::shared_ptr<const ordered_json> root, const ordered_json* node, std::string path)
    : root_(std::move(root)), node_(node), path_(std::make_shared<Path>(Path{std::move(path)})) {}

JsonNode JsonNode::parse(const std::string& text) { return parse(text, "json"); }

JsonNode JsonNode::parse(const std::string& text, const std::string& name) {
    try {
        auto root = std::make_shared<const ordered_json>(ordered_json::parse(text));
        // Taken before the move: root.get() beside std::move(root) in one call could run after
        // root was emptied.
        const ordered_json* node = root.get();
        return JsonNode(std::move(root), node, name);
    } catch (const ordered_json::exception& e) {
        throw JsonError(name + ": malformed JSON: " + e.what());
    }
}

JsonNode JsonNode::operator[](int position) const {
    std::string p = path() + "[" + std::to_string(position) + "]";
    if (!node_->is_array() && !node_->is_object())
        throw JsonError(p + ": " + node_->type_name() + " has no positions");
    if (position < 0 || static_cast<size_t>(position) >= node_->size())
        throw JsonError(p + ": no such position (count " + std::to_string(node_->size()) + ")");
    const ordered_json* child = nullptr;
    if (node_->is_array()) {
        child = &(*node_)[static_cast<size_t>(position)];
    } else {
        // Object iterators of the library refuse offset arithmetic, so std::advance walks step by
        // step and the cost grows with the position.
        auto it = node_->begin();
        std::advance(it, position);
        child = &it.value();
    }
    return JsonNode(root_, child, std::move(p));
}

JsonNode JsonNode::operator[](const std::string& member) const {
    std::string p = path() + "[" + quoted(member) + "]";
    if (!node_->is_object())
        throw JsonError(p + ": " + node_->type_name() + " has no members");
    auto it = node_->find(member);
    if (it == node_->end()) throw JsonError(p + ": no such member");
    return JsonNode(root_, &it.value(), std::move(p));
}

int JsonNode::count() const {
    if (!node_->is_array() && !node_->is_object())
        throw JsonError(path() + ": " + node_->type_name() + " has no elements");
    return static_cast<int>(node_->size());
}

// Answers false, without throwing, when the node is not an object.
bool JsonNode::has(const std::string& member) const {
    return node_->is_object() && node_->contains(member);
}

int JsonNode::asInt() const {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    // is_number_integer() is true for unsigned values too, so they are tested first. 2147483648
    // fails the range test and drops to the last throw.
    if (node_->is_number_unsigned()) {
        const uint64_t v = node_->get<uint64_t>();
        if (v <= static_cast<uint64_t>(hi)) return static_cast<int>(v);
    } else if (node_->is_number_integer()) {
        const int64_t v = node_->get<int64_t>();
        if (v >= lo && v <= hi) return static_cast<int>(v);
    } else if (node_->is_number_float()) {
        throw JsonError(path() + ": expected an integer, found " + node_->dump());
    } else {
        throw JsonError(path() + ": expected an integer, found " + node_->type_name());
    }
    throw JsonError(path() + ": integer " + node_->dump() + " out of 32-bit range");
}

std::string JsonNode::asString() const {
    if (!node_->is_string())
        throw JsonError(path() + ": expected a text, found " + node_->type_name());
    return node_->get<std::string>();
}

// Uses the order and bounds of operator[](int), so key(i) names the value at [i].
std::string JsonNode::key(int position) const {
    if (!node_->is_object())
        throw JsonError(path() + "[" + std::to_string(position) + "]: " + node_->type_name() + " has no member names");
    if (position < 0 || static_cast<size_t>(position) >= node_->size())
        throw JsonError(path() + "[" + std::to_string(position) + "]: no such position (count " +
                        std::to_string(node_->size()) + ")");
    auto it = node_->begin();
    std::advance(it, position);
    return it.key();
}

bool JsonNode::isObject() const { return node_->is_object(); }
bool JsonNode::isArray() const { return node_->is_array(); }

} // namespace eng
