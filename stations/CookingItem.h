#pragma once
// Cookable items: a raw food on the counter. A tap on the counter item sends a
// clone of it to a stove; the cooked clone goes to a plate when tapped and the
// burnt one to the bin. The seventeen item classes differ only in a row of
// `CookingItemRow` (tier key, price, plate-picture rule); they stay separate
// classes because routing and the plates tell items apart by their type.
#include <string>
#include <vector>

#include "foundation/TappingItems.h"
#include "platform/Ui.h"
#include "platform/World.h"

class CookingItemManager;
class GameManager;
class Stove;

// How an item's tier chooses the picture plates show for it.
enum class PlatePictureRule {
    ByTier,          // the tier's plate picture
    KeepScene,       // never touched: plates show what the scene gives
    ByBreadKey,      // tier 0, then the shawarma-with-bread key's tiers
    ByTierFishPlates // the tier's picture; tier 2 also switches every fish plate
};

struct CookingItemRow {
    const char* className = "";
    const std::string* tierKey = nullptr;  // + "1" / "2"
    int (*price)() = nullptr;              // read at the tap
    PlatePictureRule plate = PlatePictureRule::ByTier;
};

class CookingItem : public eng::Behaviour<CookingItem, TappingItems> {
public:
    eng::Ref<CookingItemManager> cookingItemManager;
    eng::Ref<Stove> occupiesStove;
    eng::Ref<eng::Object> itemClone;
    eng::Ref<eng::Object> trashObject;
    std::vector<eng::Sprite> imagesTransforamtion;   // raw, cooked, burnt of the current tier
    std::vector<eng::Sprite> Upgraded0mages;
    std::vector<eng::Sprite> Upgraded1Images;
    std::vector<eng::Sprite> upgraded2Images;
    eng::Sprite plateCookingItemImage;
    std::vector<eng::Sprite> cookingItemPlate;       // plate picture per tier
    std::vector<eng::Sprite> cookingItemRawImages;   // counter picture per tier
    bool isCooked = false;
    bool isBurnt = false;
    bool HastutorialRun = false;

    // --- virtual operations: the tap, then the four this family adds
    void onTap() override;
    virtual void setPriceOfItem(eng::Object* /*clone*/) {}
    virtual void upgradeItem() {}
    virtual void disableTouch() { isClickable = false; }
    virtual void enaableTouch() { isClickable = true; }

    void doFreeStove();

    // On its way to the bin: taps are ignored until it is gone.
    bool isBinning() const { return binning_; }

protected:
    GameManager* gameManager() const;
    // Shared bodies of the kinds' overrides.
    void priceFromRow(const CookingItemRow& row, eng::Object* clone) const;
    void upgradeFromRow(const CookingItemRow& row);

private:
    void sendRawCloneToStove();
    void throwIntoBin();
    bool binning_ = false;
};

// One item class: its row and the two overrides every kind has.
template <class D>
class CookingItemKind : public eng::Behaviour<D, CookingItem> {
public:
    void setPriceOfItem(eng::Object* clone) override { this->priceFromRow(D::row(), clone); }
    void upgradeItem() override { this->upgradeFromRow(D::row()); }
};

class Patty : public CookingItemKind<Patty> { public: static const CookingItemRow& row(); };
class Fish : public CookingItemKind<Fish> { public: static const CookingItemRow& row(); };
class Egg : public CookingItemKind<Egg> { public: static const CookingItemRow& row(); };
class PanCake : public CookingItemKind<PanCake> { public: static const CookingItemRow& row(); };
class Cakes : public CookingItemKind<Cakes> { public: static const CookingItemRow& row(); };
class ChiniesRice : public CookingItemKind<ChiniesRice> { public: static const CookingItemRow& row(); };
class Shashlik : public CookingItemKind<Shashlik> { public: static const CookingItemRow& row(); };
class Bhaji : public CookingItemKind<Bhaji> { public: static const CookingItemRow& row(); };
class Poori : public CookingItemKind<Poori> { public: static const CookingItemRow& row(); };
class Dosa : public CookingItemKind<Dosa> { public: static const CookingItemRow& row(); };
class Pratha : public CookingItemKind<Pratha> { public: static const CookingItemRow& row(); };
class Kabab : public CookingItemKind<Kabab> { public: static const CookingItemRow& row(); };
class MandiRice : public CookingItemKind<MandiRice> { public: static const CookingItemRow& row(); };
class MandiMeat : public CookingItemKind<MandiMeat> { public: static const CookingItemRow& row(); };
class ShawarmaBread : public CookingItemKind<ShawarmaBread> { public: static const CookingItemRow& row(); };
class ShawarmaMeat : public CookingItemKind<ShawarmaMeat> { public: static const CookingItemRow& row(); };

class Jalaibi : public CookingItemKind<Jalaibi> {
public:
    static const CookingItemRow& row();
    eng::Sprite sheeraBowl;   // the bowl the sheera plate shows when it takes a jalebi
};

// The kitchen's counter items: tier refresh at set-up and the bin booking.
class CookingItemManager : public eng::Behaviour<CookingItemManager> {
public:
    eng::Ref<GameManager> gameManager;
    std::vector<eng::Ref<CookingItem>> cookingItems;

    void upgradeMeat();
    void itemIsInBin(int number);
    void changePLateImage();
    void assignMeatToStove(CookingItem* item);
    void placeMeatInPlate(CookingItem* meat);
};

