// The frame stoves of the shipped kitchens show what their item is: once an
// item has burnt, its picture says so at every frame of the burn, so a tap
// meant to take a cooked item off never bins one that still looked cooked.
#include <gtest/gtest.h>

#include <string>

#include "kitchen/GameManager.h"
#include "platform/Ui.h"
#include "stations/CookingItem.h"
#include "stations/Stove.h"
#include "tests/kitchen/KitchenServices.h"

using namespace eng;

namespace {

class KitchenStoveLooks : public krtest::KitchenSceneTest {
protected:
    void SetUp() override {
        startServices(11);
        krtest::registerMenuStub();
    }
};

TEST_F(KitchenStoveLooks, AFrameStovesItemLooksBurntFromTheMomentItBurns) {
    // Jalebi and shawarma in kitchen 1, poori in kitchen 3; not on a tutorial job.
    for (int level : {121, 41}) {
        SCOPED_TRACE(level);
        openJob(level, 2);
        int checked = 0;
        for (auto& ref : gm->cookingItemManager->cookingItems) {
            CookingItem* raw = ref.get();
            if (!raw || !raw->gameObject()->activeInHierarchy()) continue;
            ASSERT_TRUE(world().tap(raw->gameObject()));
            world().runFrames(1);
            CookingItem* item = raw->itemClone ? raw->itemClone->getComponent<CookingItem>() : nullptr;
            ASSERT_NE(item, nullptr) << raw->gameObject()->name;
            auto* stove = dynamic_cast<FrameStove*>(item->occupiesStove.get());
            if (!stove) continue;
            SCOPED_TRACE(raw->gameObject()->name);
            ASSERT_TRUE(krtest::advanceUntil([&] { return item->isBurnt; }, 120));
            for (int frame = 0; frame < 300; ++frame) {
                const std::string look = item->gameObject()->getComponent<Image>()->sprite.name;
                ASSERT_NE(look.find("burnt"), std::string::npos) << look << " at frame " << frame << " of the burn";
                world().runFrames(1);
            }
            ++checked;
        }
        EXPECT_GE(checked, level == 121 ? 3 : 1);
        krtest::leaveKitchen();
    }
}

} // namespace
