/*
 * Obtains bundles from the network, the cache folder or the shipped resources, and passes their
 * bytes to the parser. Except for download and the shipped manifest, bytes are compared with an
 * expected hash before they are parsed. Asynchronous results arrive through a BundleRequest, whose
 * finish accepts only the first answer, so an earlier abort stands. The request owns its web
 * request, while the web callback refers back weakly, so a dropped request simply gets no answer.
 */
#include "platform/BundleCache.h"

#include <cstdio>
#include <utility>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/World.h"

namespace eng::bundles {

namespace {
// Logs a refusal here, so callers only pass the error on; errorOut may be null and is left
// untouched on success.
std::shared_ptr<Bundle> parseLogged(const std::string& bytes, const std::string& what, std::string* errorOut) {
    std::string error;
    auto b = Bundle::parse(bytes, &error);
    if (!b) {
        log::warn("bundles: ", what, " refused: ", error);
        if (errorOut) *errorOut = error;
    }
    return b;
}

// Posts the answer so that the caller holds its request before it turns done, just as with a
// download. The posted function owns the request, and it is mutable because it moves its captures
// out.
void answerLater(const std::shared_ptr<BundleRequest>& r, std::shared_ptr<Bundle> b, std::string error) {
    world().post([r, b = std::move(b), error = std::move(error)]() mutable { r->finish(std::move(b), std::move(error)); });
}
} // namespace

// For "/a/shop.v2.bundle?x=1" the query goes first, then the folders, then the last extension,
// leaving "shop.v2".
std::string nameFromUrl(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    const auto scheme = path.find("://");
    if (scheme != std::string::npos) {
        // Starting after "://" makes the next slash the end of the host, so a bare host never
        // becomes a bundle name.
        const auto slash = path.find('/', scheme + 3);
        path = slash == std::string::npos ? std::string() : path.substr(slash);
    }
    const auto last = path.rfind('/');
    std::string seg = last == std::string::npos ? path : path.substr(last + 1);
    const auto dot = seg.rfind('.');
    // A dot at position 0 is not taken for an extension, which would leave nothing of the name.
    if (dot != std::string::npos && dot > 0) seg = seg.substr(0, dot);
    return files::isSafeName(seg) ? seg : std::string();
}

std::string cacheDir() { return files::dataDir() + "/bundles"; }

// Both parts become path components, so both are checked before they are joined; an empty result
// means there is no path to use.
std::string cachePath(const std::string& name, const std::string& hash) {
    if (!files::isSafeName(name) || !isUsableHash(hash)) return {};
    return cacheDir() + "/" + name + "/" + hash;
}

std::optional<std::string> readCached(const std::string& name, const std::string& hash) {
    const std::string path = cachePath(name, hash);
    if (path.empty()) return std::nullopt;
    auto bytes = files::readText(path);
    if (!bytes) return std::nullopt;
    // The hash is computed anew on each read, because the file may have changed on disk since it
    // was stored.
    if (hashOf(*bytes) != hash) {
        log::warn("bundles: cached ", name, " does not match ", hash, "; deleted");
        std::remove(path.c_str());
        return std::nullopt;
    }
    return bytes;
}

bool storeCached(const std::string& name, const std::string& hash, const std::string& bytes) {
    const std::string path = cachePath(name, hash);
    if (path.empty() || !files::makeDirs(cacheDir() + "/" + name)) return false;
    return files::writeTextAtomic(path, bytes);
}

// Once done, success reads 1 and failure 0. A request without a web part, such as a cache hit,
// stays at 0 until its posted answer arrives.
float BundleRequest::progress() const {
    if (done_) return error_.empty() ? 1.0f : 0.0f;
    return web ? web->progress() : 0.0f;
}

void BundleRequest::abort() {
    if (web) web->abort();
    // A request that has already ended keeps its bundle or error.
    if (!done_) {
        done_ = true;
        error_ = "aborted";
    }
}

void BundleRequest::finish(std::shared_ptr<Bundle> b, std::string error) {
    if (done_) return;
    bundle_ = std::move(b);
    error_ = std::move(error);
    // progress takes an empty error for success, so a missing bundle must carry some text.
    if (!bundle_ && error_.empty()) error_ = "no bundle";
    done_ = true;
}

std::shared_ptr<BundleRequest> download(const std::string& url) {
    auto r = std::make_shared<BundleRequest>();
    r->web = net::get(url);
    // The request owns web and web owns this callback; a strong pointer in it would close a cycle
    // and neither would be freed.
    std::weak_ptr<BundleRequest> w = r;
    r->web->onDone = [w, url](net::Request& web) {
        auto self = w.lock();
        if (!self) return;
        if (!web.ok()) return self->finish(nullptr, web.error());
        std::string error;
        auto b = parseLogged(web.bytes(), url, &error);
        self->finish(b, error);
    };
    return r;
}

// Both arguments are checked first, then the cache is tried, and only then the network. Refusals
// and cache hits are posted, so the caller polls the same way in all cases.
std::shared_ptr<BundleRequest> fromCacheOrDownload(const std::string& url, const std::string& hash) {
    auto r = std::make_shared<BundleRequest>();
    const std::string name = nameFromUrl(url);
    if (name.empty()) {
        answerLater(r, nullptr, "no safe bundle name in the address");
        return r;
    }
    if (!isUsableHash(hash)) {
        answerLater(r, nullptr, "no usable hash for " + name);
        return r;
    }
    if (auto cached = readCached(name, hash)) {
        std::string error;
        auto b = parseLogged(*cached, name, &error);
        if (b) {
            r->fromCache_ = true;
            answerLater(r, b, "");
            return r;
        }
        // The bytes matched their hash but did not parse, so the copy is removed before a download
        // is tried.
        std::remove(cachePath(name, hash).c_str());
    }
    r->web = net::get(url);
    std::weak_ptr<BundleRequest> w = r;
    r->web->onDone = [w, name, hash](net::Request& web) {
        auto self = w.lock();
        if (!self) return;
        if (!web.ok()) return self->finish(nullptr, web.error());
        // The hash is compared before parsing, so mismatching bytes reach neither the parser nor
        // the cache.
        if (hashOf(web.bytes()) != hash) {
            log::warn("bundles: download of ", name, " does not match ", hash, "; refused");
            return self->finish(nullptr, "hash mismatch");
        }
        std::string error;
        auto b = parseLogged(web.bytes(), name, &error);
        // Only a bundle that parsed is stored. A failed store is just logged, since the bundle in
        // memory can be used without it.
        if (b && !storeCached(name, hash, web.bytes())) log::warn("bundles: cannot cache ", name);
        self->finish(b, error);
    };
    return r;
}

// Answers at once and starts no download; a null result covers a missing, mismatching or
// unparsable copy alike.
std::shared_ptr<Bundle> loadCached(const std::string& url, const std::string& hash) {
    const std::string name = nameFromUrl(url);
    auto bytes = readCached(name, hash);
    if (!bytes) return nullptr;
    auto b = parseLogged(*bytes, name, nullptr);
    if (!b) std::remove(cachePath(name, hash).c_str());
    return b;
}

// Works in order from the name to the manifest, the listed hash, the file and its hash; the first
// step that fails gives the reason.
std::shared_ptr<Bundle> loadShipped(const std::string& name, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<Bundle> {
        log::warn("bundles: shipped ", name, ": ", why);
        if (error) *error = why;
        return nullptr;
    };
    if (!files::isSafeName(name)) return fail("unsafe name");
    const std::string dir = resources::dir() + "/bundles/";
    auto manifestBytes = files::readText(dir + "manifest.bundle");
    if (!manifestBytes) return fail("no manifest");
    auto manifest = parseLogged(*manifestBytes, "shipped manifest", error);
    // parseLogged has already logged the refusal and set the error, so fail is not called again.
    if (!manifest) return nullptr;
    const auto hash = manifest->manifestHash(name);
    if (!hash || !isUsableHash(*hash)) return fail("not in the manifest");
    auto bytes = files::readText(dir + name + ".bundle");
    if (!bytes) return fail("missing");
    if (hashOf(*bytes) != *hash) return fail("does not match the manifest");
    return parseLogged(*bytes, name, error);
}

} // namespace eng::bundles
