#pragma once
// What the application knows of itself: identifier, version, product and
// platform names, from the build configuration. The version may be empty.
#include <string>

namespace eng::app {

struct Info {
    std::string identifier = "com.kitchenrush.game";
    std::string version = KR_VERSION;
    std::string productName = "Kitchen Rush";
    std::string platformName = "Desktop";
};

const Info& info();
// Tests (an empty version, another identifier).
void setInfo(const Info& info);
void resetInfo();

} // namespace eng::app
