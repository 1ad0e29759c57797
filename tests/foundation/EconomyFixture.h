#pragma once
// A fresh world and settings store holding only the economy.
#include <gtest/gtest.h>

#include "foundation/ItemsEconomy.h"
#include "platform/Settings.h"
#include "platform/World.h"

namespace krtest {

class EconomyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::world().reset();
        eng::Settings::openInMemory();
        eng::BuildScope b;
        economy = eng::world().createObject("ItemsEconomy")->addComponent<ItemsEconomy>();
    }
    void TearDown() override { eng::world().reset(); }

    ItemsEconomy* economy = nullptr;
};

} // namespace krtest
