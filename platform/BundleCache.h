#pragma once
// The versioned bundle cache in the data folder: bundles/<name>/<hash>. A
// download is verified against its hash in memory, then written to a
// temporary file and renamed into place; a cached file whose bytes no longer
// match its hash is deleted and fetched again. Requests answer like web
// requests: poll progress and isDone on the main thread.
#include <memory>
#include <optional>
#include <string>

#include "platform/Bundle.h"
#include "platform/WebClient.h"

namespace eng::bundles {

// The last path segment of an address, without its query, fragment and
// extension, when it passes the safe-name rule; else empty.
std::string nameFromUrl(const std::string& url);

std::string cacheDir();
std::string cachePath(const std::string& name, const std::string& hash);
// The cached bytes of (name, hash) when present and matching; a file that
// does not match is deleted.
std::optional<std::string> readCached(const std::string& name, const std::string& hash);
bool storeCached(const std::string& name, const std::string& hash, const std::string& bytes);

class BundleRequest {
public:
    float progress() const;
    bool isDone() const { return done_; }
    const std::string& error() const { return error_; }
    std::shared_ptr<Bundle> bundle() const { return bundle_; }
    bool fromCache() const { return fromCache_; }
    void abort();

    // internal
    std::shared_ptr<net::Request> web;
    bool done_ = false;
    bool fromCache_ = false;
    std::string error_;
    std::shared_ptr<Bundle> bundle_;
    void finish(std::shared_ptr<Bundle> b, std::string error);
};

// A bundle by address, not cached (the manifest).
std::shared_ptr<BundleRequest> download(const std::string& url);
// A bundle by address and hash through the cache: the cached copy when it
// matches, else a download that must match before it is cached and taken.
// A missing or all-zero hash is refused.
std::shared_ptr<BundleRequest> fromCacheOrDownload(const std::string& url, const std::string& hash);
// Offline: the cached copy for the address's name under `hash`, if any.
std::shared_ptr<Bundle> loadCached(const std::string& url, const std::string& hash);

// A bundle that ships as resources/bundles/<name>.bundle, checked against the
// shipped manifest there (manifest.bundle).
std::shared_ptr<Bundle> loadShipped(const std::string& name, std::string* error = nullptr);

} // namespace eng::bundles
