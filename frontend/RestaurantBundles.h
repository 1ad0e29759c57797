#pragma once
// The restaurants' shipped bundles: entering a kitchen mounts, verified, the
// bundles under resources/bundles/ that dress its scene, and drops those of
// the other kitchens. A restaurant named in the data folder's downloads.json
// comes from its server instead (AssetsLoadingScript), never from here.
#include <string>
#include <vector>

namespace RestaurantBundles {

void enterKitchen(const std::string& sceneName);
std::vector<std::string> mountedNames();
void unloadAll();

} // namespace RestaurantBundles
