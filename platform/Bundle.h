#pragma once
// Asset bundles: data only. A bundle is a zip archive read in memory (never
// extracted) holding "bundle.json" (name, format version, the scenes it
// dresses, its files) and pictures, sounds and texts. While mounted, its texts
// join the resource lookup and its pictures the sprite lookup; nothing in a
// bundle runs. The manifest bundle carries "AssetBundleManifest": each bundle
// name with its hash, the first 128 bits of the SHA-256 of the bundle file as
// 32 hex digits.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng::bundles {

constexpr int kFormatVersion = 1;

// First 128 bits of the SHA-256 of `bytes`, 32 lower-case hex digits.
std::string hashOf(const std::string& bytes);
// 32 hex digits, not all zero.
bool isUsableHash(const std::string& hash);

class Bundle {
public:
    // Reads a bundle from its file's bytes; empty with *error set when the
    // archive, an entry name or the description is not acceptable.
    static std::shared_ptr<Bundle> parse(const std::string& bytes, std::string* error);

    const std::string& name() const { return name_; }
    int formatVersion() const { return format_; }
    const std::vector<std::string>& scenes() const { return scenes_; }
    std::vector<std::string> GetAllScenePaths() const { return scenes_; }
    const std::string* file(const std::string& entry) const;
    std::vector<std::string> fileNames() const;
    // From the manifest bundle: the hash listed for `bundleName`, if any.
    std::optional<std::string> manifestHash(const std::string& bundleName) const;
    bool isManifest() const { return !manifest_.empty(); }

    // Joins the lookups; unmount leaves them as they were.
    void mount();
    void unmount();
    bool mounted() const { return mounted_; }
    ~Bundle();

private:
    std::string name_;
    int format_ = 0;
    std::vector<std::string> scenes_;
    std::map<std::string, std::string> files_;
    std::map<std::string, std::string> manifest_;
    bool mounted_ = false;
};

} // namespace eng::bundles
