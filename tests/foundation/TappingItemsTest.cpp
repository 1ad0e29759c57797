/*
 * Checks three small pieces of scene behaviour: items that take taps, events that run when an
 * object is shown or hidden, and listeners bound to a button. Objects are built inside a
 * BuildScope, and the tests then act on them through world taps, setActive, instantiate or click.
 * Results come back through counters and captured locals, so those locals have to outlive the
 * calls that trigger them. The world is reset around each test because it is shared by all of
 * them.
 */
#include <gtest/gtest.h>

#include "foundation/ShowHideEvents.h"
#include "foundation/TappingItems.h"
#include "platform/Settings.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace {

// Overrides onTap to count calls, which shows that a tap sent through the world reaches the
// subclass.
class CountingItem : public eng::Behaviour<CountingItem, TappingItems> {
public:
    int taps = 0;
    void onTap() override { ++taps; }
};

class TappingItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::world().reset();
        eng::Settings::openInMemory();
    }
    void TearDown() override { eng::world().reset(); }

    // Callers hold a BuildScope around this, so fields set on the returned component are in place
    // before the scope closes.
    template <class T> T* tappable(const char* name) {
        eng::Object* o = eng::newObject(name);
        o->addComponent<eng::Image>();
        return o->addComponent<T>();
    }
};

} // namespace

TEST_F(TappingItemsTest, BaseIgnoresTapsAndSubclassesReceiveThem) {
    TappingItems* plain = nullptr;
    CountingItem* counting = nullptr;
    {
        eng::BuildScope b;
        plain = tappable<TappingItems>("Plain");
        plain->priceOfItem = 7;
        plain->nameOfItem = "Patty";
        plain->isClickable = true;
        counting = tappable<CountingItem>("Counting");
    }
    eng::world().runFrames(1);

    // The result tells whether the tap hit something, so it is true even though the base onTap
    // changes nothing.
    EXPECT_TRUE(eng::world().tap(plain->gameObject()));   // reaches the item, which does nothing
    EXPECT_EQ(plain->priceOfItem, 7);
    EXPECT_EQ(plain->nameOfItem, "Patty");
    EXPECT_TRUE(plain->isClickable);

    eng::world().tap(counting->gameObject());
    eng::world().tap(counting->gameObject());
    EXPECT_EQ(counting->taps, 2);
}

TEST_F(TappingItemsTest, ClonesCarryTheSharedFields) {
    CountingItem* item = nullptr;
    {
        eng::BuildScope b;
        item = tappable<CountingItem>("Tomato");
        item->priceOfItem = 3;
        item->nameOfItem = "Tomato";
        item->idOfItem = "t1";
        item->byDefaultUnlock = true;
    }
    eng::Object* copy = eng::instantiate(item->gameObject());
    auto* c = copy->getComponent<CountingItem>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->priceOfItem, 3);
    EXPECT_EQ(c->nameOfItem, "Tomato");
    EXPECT_EQ(c->idOfItem, "t1");
    EXPECT_TRUE(c->byDefaultUnlock);
    // isClickable was never set on the original, so the copy must not switch it on by itself.
    EXPECT_FALSE(c->isClickable);
}

TEST_F(TappingItemsTest, ShowAndHideEventsRunOnEveryChange) {
    int shown = 0, hidden = 0, both = 0;
    eng::Object *a = nullptr, *h = nullptr, *onlyShow = nullptr;
    {
        eng::BuildScope b;
        a = eng::newObject("Shown");
        // The handler is assigned after the component is added, yet it still catches the first
        // showing, because that comes when the scope closes.
        a->addComponent<ShowEvent>()->m_MyEvent = {[&] { ++shown; }};
        h = eng::newObject("Hidden");
        h->addComponent<HideEvent>()->m_MyEvent = {[&] { ++hidden; }};
        onlyShow = eng::newObject("OnlyShow");
        onlyShow->addComponent<ShowHideEvents>()->onShownEvent = SceneEvent{[&] { ++both; }};
    }
    // No setActive call has been made yet: becoming active at the end of the build counts as one
    // showing.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(both, 1);
    a->setActive(false);
    a->setActive(true);
    EXPECT_EQ(shown, 2);

    // Hide, show, hide gives two hidden events; the showing in between must not add a third.
    h->setActive(false);
    h->setActive(true);
    h->setActive(false);
    EXPECT_EQ(hidden, 2);

    onlyShow->setActive(false);   // no hide list: nothing runs, nothing breaks
    EXPECT_EQ(both, 1);
    onlyShow->setActive(true);
    EXPECT_EQ(both, 2);
}

TEST_F(TappingItemsTest, ButtonExtensionAddsListenersAndCapturesAtBind) {
    eng::Button* button = nullptr;
    {
        eng::BuildScope b;
        eng::Object* o = eng::newObject("Download");
        o->addComponent<eng::Image>();
        button = o->addComponent<eng::Button>();
    }
    int downloads = 0;
    std::vector<std::string> loaded;
    std::string scene = "GamePlay";
    ButtonExtension::AddEventListener(*button, [&] { ++downloads; });
    // This form takes the argument at bind time and hands it to the listener on each click.
    // Holding a reference to scene instead would deliver "GamePlayBakery" below.
    ButtonExtension::AddEventListener(*button, scene, [&](std::string s) { loaded.push_back(s); });
    scene = "GamePlayBakery";   // too late: the listener already holds its copy

    // One click runs both listeners, so adding the second did not replace the first.
    button->click();
    EXPECT_EQ(downloads, 1);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], "GamePlay");
    EXPECT_EQ(button->listenerCount(), 2);
}
