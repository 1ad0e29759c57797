#pragma once
// The upgrade screen built into a bare scene beside the level map, over the
// real services, on the hand-driven clock.
#include <gtest/gtest.h>

#include <string>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "scenes/UpgradeScreen.h"
#include "tests/kitchen/KitchenServices.h"
#include "upgrades/UpgradeItems.h"
#include "upgrades/UpgradeItemsManager.h"

namespace upgradetest {

class UpgradeScreenTest : public krtest::KitchenSceneTest {
protected:
    // The level map as the screen sees it.
    struct Map {
        int levelNumber = 0;
        int showCoinsCalls = 0;
    };
    UpgradeItemsManager* screen = nullptr;
    Map mapState;
    Map* map = &mapState;

    void SetUp() override {
        startServices(3);
        mapState = Map{};
        eng::BuildScope b;
        screen = buildUpgradeScreen(nullptr);
        screen->levelNumberOfMap = [this] { return mapState.levelNumber; };
        screen->showCoinsOfMap = [this] { ++mapState.showCoinsCalls; };
    }
    void TearDown() override { eng::world().reset(); }

    // Opens map levels 1 to n, as the map does when it lays out its buttons.
    static void openMapTo(int n) {
        for (int l = 1; l <= n; ++l) eng::Settings::setInt(GameConstants::key(GameConstants::levelNumber, l), 1);
    }
    static void setCoins(int coins) { eng::Settings::setInt(GameConstants::totalCoins, coins); }
    static int coins() { return eng::Settings::getInt(GameConstants::totalCoins, 0); }
    static bool stored(const std::string& key) { return eng::Settings::getInt(key, 0) == 1; }

    UpgradeItems* card(const std::string& name) const {
        for (auto& c : screen->upgradeItems)
            if (c && c->gameObject()->name == name) return c.get();
        ADD_FAILURE() << "no card " << name;
        return nullptr;
    }
    // The target screen of `level` was filled last, then the card refreshed.
    UpgradeItems* onLevel(const std::string& name, int level) {
        map->levelNumber = level;
        UpgradeItems* c = card(name);
        if (c) c->updateStatusOfUpgrade();
        return c;
    }
    // A click on the card and OK in its dialogue.
    void buy(UpgradeItems* c) {
        c->clickOnUpgrade();
        screen->clickOnOkButton();
        eng::world().advance(0.5);
    }
    static bool markerShown(const UpgradeItems* c) { return c->marker()->activeSelf(); }
    int value(const char* property) const {
        for (const auto& p : ItemsEconomy::propertyRows())
            if (std::string(p.name) == property) return (economy->*p.get)();
        ADD_FAILURE() << "no property " << property;
        return 0;
    }
    void setValue(const char* property, int v) const {
        for (const auto& p : ItemsEconomy::propertyRows())
            if (std::string(p.name) == property) (economy->*p.set)(v);
    }
    eng::Sprite pictureOf(const UpgradeItems* c) const {
        return c->gameObject()->getComponent<eng::Image>()->sprite;
    }
};

} // namespace upgradetest
