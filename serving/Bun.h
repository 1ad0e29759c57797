#pragma once
// The bun stores: a tap makes a bun clone and hands it, through the bun
// manager, to the level's controller, which routes it to a plate by its kind.
#include <vector>

#include "foundation/TappingItems.h"
#include "kitchen/GameManager.h"
#include "platform/Ui.h"

class BunManager;

class Bun : public eng::Behaviour<Bun, TappingItems> {
public:
    eng::Ref<BunManager> bunManager;
    eng::Ref<eng::Object> bunObjects;       // the last clone made
    eng::Ref<eng::Object> parent;           // where clones are put
    eng::Sprite bunImages;                  // the picture every clone shows
    std::vector<eng::Sprite> upgradedBunImage;
    int32_t unlockedNumber = 0;

    void onTap() override;
    virtual void upgradeItem() {}

protected:
    // The clone's price and ingredient name, by the store's kind.
    virtual void dressClone(TappingItems& /*clone*/) const {}
};

class PattyBun : public eng::Behaviour<PattyBun, Bun> {
protected:
    void dressClone(TappingItems& clone) const override;
};

class SausagesBun : public eng::Behaviour<SausagesBun, Bun> {
protected:
    void dressClone(TappingItems& clone) const override;
};

class BunManager : public eng::Behaviour<BunManager> {
public:
    eng::Ref<GameManager> gameManager;
    std::vector<eng::Ref<Bun>> buns;

    void clickOnBun(Bun* buns);
};
