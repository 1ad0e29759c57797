/*
 * Keeps the shipped restaurant bundles in one shared map and, on entering a kitchen, mounts those
 * that list its scene and unmounts the others.
 */
#include "frontend/RestaurantBundles.h"

#include <map>
#include <memory>

#include "frontend/AssetsLoadingScript.h"
#include "platform/BundleCache.h"
#include "platform/Log.h"

namespace RestaurantBundles {

namespace {
constexpr const char* kShipped[] = {"restaurant1", "restaurant2", "restaurant3", "restaurant4"};
// A slot may be null, after a reset or a failed load, so users must test it.
std::map<std::string, std::shared_ptr<eng::bundles::Bundle>>& mounted() {
    static std::map<std::string, std::shared_ptr<eng::bundles::Bundle>> m;
    return m;
}
} // namespace

void enterKitchen(const std::string& sceneName) {
    const auto downloads = AssetsLoadingScript::readConfig();
    for (const char* name : kShipped) {
        bool fromServer = false;
        for (const auto& n : downloads.assetBundleNames) fromServer = fromServer || n == name;
        auto& slot = mounted()[name];
        // A bundle named in the download configuration gives up its shipped copy.
        if (fromServer) {
            slot.reset();
            continue;
        }
        // Loaded once and then kept, even while unmounted; a failed load is tried again on the
        // next entry.
        if (!slot) slot = eng::bundles::loadShipped(name);
        if (!slot) continue;
        bool dresses = false;
        for (const auto& s : slot->scenes()) dresses = dresses || s == sceneName;
        if (dresses) slot->mount();
        else slot->unmount();
    }
}

std::vector<std::string> mountedNames() {
    std::vector<std::string> out;
    // Names come out in the map's sorted order.
    for (const auto& [name, b] : mounted())
        if (b && b->mounted()) out.push_back(name);
    return out;
}

void unloadAll() { mounted().clear(); }

} // namespace RestaurantBundles
