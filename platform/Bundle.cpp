/*
 * Turns the bytes of a zip archive into a Bundle and joins its files to the resource and sprite
 * lookups. Parsing unpacks the entries into a map in memory, then moves those that bundle.json
 * lists into the bundle; whatever is still unclaimed at the end fails the parse. A file's kind
 * follows from its extension alone and decides the key it is mounted under, so mount and unmount
 * have to derive that key in the same way.
 */
#include "platform/Bundle.h"

#include <cstdio>

#include <archive.h>
#include <archive_entry.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Ui.h"

namespace eng::bundles {

namespace {

constexpr size_t kMaxEntries = 512;
constexpr long long kMaxEntryBytes = 32LL * 1024 * 1024;

enum class Kind { Text, Picture, Sound, None };

// The last dot decides and case matters: "a.b.json" is text, while "a.PNG" is None, which parse
// refuses.
Kind kindOf(const std::string& name) {
    const auto dot = name.rfind('.');
    const std::string ext = dot == std::string::npos ? "" : name.substr(dot);
    if (ext == ".json" || ext == ".txt") return Kind::Text;
    if (ext == ".png") return Kind::Picture;
    if (ext == ".ogg" || ext == ".wav") return Kind::Sound;
    return Kind::None;
}

std::string stem(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Width and height from a PNG header, when it has one.
std::optional<Vec2> pngSize(const std::string& b) {
    // 24 bytes reach just past the two sizes, which stand at offsets 16 and 20. The comparison
    // starts at 1 because a PNG signature opens with a non-letter byte.
    if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return std::nullopt;
    auto be = [&](size_t at) {
        // Each byte goes through unsigned char first, since a plain char of 0x80 or more may be
        // negative and would smear ones over the higher bytes. The bytes 00 00 01 2C give 256 + 44
        // = 300.
        return (static_cast<unsigned>(static_cast<unsigned char>(b[at])) << 24) |
               (static_cast<unsigned>(static_cast<unsigned char>(b[at + 1])) << 16) |
               (static_cast<unsigned>(static_cast<unsigned char>(b[at + 2])) << 8) |
               static_cast<unsigned>(static_cast<unsigned char>(b[at + 3]));
    };
    return Vec2{static_cast<float>(be(16)), static_cast<float>(be(20))};
}

// Returns false so that a caller can store the reason and its failed state in one expression;
// error may be null.
bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// Every failure after the open leaves the loop by break instead of returning, so that
// archive_read_free runs on each path. The error text is copied before that, because it belongs to
// the archive object. On failure out may hold the entries read so far.
bool readArchive(const std::string& bytes, std::map<std::string, std::string>& out, std::string* error) {
    archive* a = archive_read_new();
    archive_read_support_format_zip(a);
    archive_read_support_filter_none(a);
    bool ok = archive_read_open_memory(a, bytes.data(), bytes.size()) == ARCHIVE_OK;
    if (!ok) fail(error, std::string("not an archive: ") + archive_error_string(a));
    archive_entry* e = nullptr;
    while (ok) {
        const int rc = archive_read_next_header(a, &e);
        if (rc == ARCHIVE_EOF) break;
        if (rc != ARCHIVE_OK) { ok = fail(error, std::string("damaged archive: ") + archive_error_string(a)); break; }
        const char* raw = archive_entry_pathname(e);
        const std::string name = raw ? raw : "";
        if (!files::isSafeName(name)) { ok = fail(error, "unsafe entry name \"" + name + "\""); break; }
        if (archive_entry_filetype(e) != AE_IFREG) { ok = fail(error, "entry \"" + name + "\" is not a file"); break; }
        // A zip can hold one name twice; without this test emplace would quietly keep the first
        // and drop the second.
        if (out.count(name)) { ok = fail(error, "entry \"" + name + "\" twice"); break; }
        // out holds the entries before this one, so 512 are accepted and the next is refused.
        if (out.size() >= kMaxEntries) { ok = fail(error, "too many entries"); break; }
        std::string data;
        char buf[16384];
        la_ssize_t n = 0;
        while ((n = archive_read_data(a, buf, sizeof buf)) > 0) {
            data.append(buf, static_cast<size_t>(n));
            // Counts unpacked bytes, so a small archive that inflates enormously stops at most one
            // buffer past the limit. Setting n to -1 sends it down the same path as a read error.
            if (static_cast<long long>(data.size()) > kMaxEntryBytes) { n = -1; break; }
        }
        if (n < 0) { ok = fail(error, "cannot read entry \"" + name + "\""); break; }
        out.emplace(name, std::move(data));
    }
    archive_read_free(a);
    return ok;
}

} // namespace

std::string hashOf(const std::string& bytes) {
    unsigned char md[EVP_MAX_MD_SIZE] = {0};
    unsigned int len = 0;
    EVP_Digest(bytes.data(), bytes.size(), md, &len, EVP_sha256(), nullptr);
    std::string hex;
    char two[3] = {0, 0, 0};
    // SHA-256 yields 32 bytes and the first 16 are kept. The two-digit format keeps leading zeros
    // (byte 0x0a becomes "0a"), so the text is always 32 long.
    for (int i = 0; i < 16; ++i) {
        std::snprintf(two, sizeof two, "%02x", md[i]);
        hex += two;
    }
    return hex;
}

bool isUsableHash(const std::string& h) {
    if (h.size() != 32) return false;
    bool nonZero = false;
    for (char c : h) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) return false;
        if (c != '0') nonZero = true;
    }
    return nonZero;
}

std::shared_ptr<Bundle> Bundle::parse(const std::string& bytes, std::string* error) {
    std::map<std::string, std::string> entries;
    if (!readArchive(bytes, entries, error)) return nullptr;
    auto desc = entries.find("bundle.json");
    if (desc == entries.end()) { fail(error, "no bundle.json"); return nullptr; }
    auto b = std::make_shared<Bundle>();
    // Missing fields, wrong types and malformed JSON all throw from the calls below and end in the
    // one catch, which turns them into an error text and a null result.
    try {
        const auto j = nlohmann::json::parse(desc->second);
        b->name_ = j.at("name").get<std::string>();
        b->format_ = j.at("format").get<int>();
        if (j.contains("scenes")) b->scenes_ = j.at("scenes").get<std::vector<std::string>>();
        const auto listed = j.value("files", std::vector<std::string>{});
        if (b->format_ != kFormatVersion) { fail(error, "format " + std::to_string(b->format_) + " is not known"); return nullptr; }
        if (!files::isSafeName(b->name_)) { fail(error, "unsafe bundle name"); return nullptr; }
        for (const auto& f : listed) {
            auto it = entries.find(f);
            if (it == entries.end()) { fail(error, "listed file \"" + f + "\" missing"); return nullptr; }
            if (kindOf(f) == Kind::None) { fail(error, "\"" + f + "\" is not a picture, sound or text"); return nullptr; }
            // Taking the entry out of the map means a file listed twice is reported missing the
            // second time, and that only unclaimed entries remain for the last check.
            // AssetBundleManifest has no extension, so it cannot be listed and is claimed
            // separately below.
            b->files_.emplace(f, std::move(it->second));
            entries.erase(it);
        }
        entries.erase("bundle.json");
        if (auto m = entries.find("AssetBundleManifest"); m != entries.end()) {
            const auto mj = nlohmann::json::parse(m->second);
            for (auto& [k, v] : mj.items()) b->manifest_[k] = v.get<std::string>();
            entries.erase(m);
        }
        if (!entries.empty()) { fail(error, "unlisted entry \"" + entries.begin()->first + "\""); return nullptr; }
    } catch (const std::exception& e) {
        fail(error, std::string("bad bundle.json: ") + e.what());
        return nullptr;
    }
    return b;
}

// The pointer leads into files_ and must not be used after the bundle is gone.
const std::string* Bundle::file(const std::string& entry) const {
    auto it = files_.find(entry);
    return it == files_.end() ? nullptr : &it->second;
}

std::vector<std::string> Bundle::fileNames() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : files_) out.push_back(k);
    return out;
}

std::optional<std::string> Bundle::manifestHash(const std::string& bundleName) const {
    auto it = manifest_.find(bundleName);
    if (it == manifest_.end()) return std::nullopt;
    return it->second;
}

// Texts are mounted without their extension, pictures and sounds with it: "shop.json" is found as
// "shop", "coin.png" as "coin.png", with a sprite named "coin". A picture whose header gives no
// size is defined as 100 by 100. A second call does nothing.
void Bundle::mount() {
    if (mounted_) return;
    for (const auto& [name, bytes] : files_) {
        switch (kindOf(name)) {
        case Kind::Text: resources::mount(stem(name), bytes); break;
        case Kind::Picture:
            resources::mount(name, bytes);
            SpriteRegistry::instance().define(stem(name), pngSize(bytes).value_or(Vec2{100, 100}), "bundle:" + name);
            break;
        case Kind::Sound: resources::mount(name, bytes); break;
        case Kind::None: break;
        }
    }
    mounted_ = true;
    log::info("bundles: mounted ", name_, " (", files_.size(), " files)");
}

void Bundle::unmount() {
    if (!mounted_) return;
    for (const auto& [name, bytes] : files_) resources::unmount(kindOf(name) == Kind::Text ? stem(name) : name);
    mounted_ = false;
}

// Dropping the last pointer to a mounted bundle takes its resources out of the lookup, so a user
// has to hold the bundle for as long as it needs them.
Bundle::~Bundle() { unmount(); }

} // namespace eng::bundles
