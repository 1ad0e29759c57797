#pragma once
// Products that leave their maker or machine ready to serve and wait on a
// holder: naan, gol gappa, hummus, pie, cake, fries, and the sugar-cane,
// coffee-cup, lassi and soda glasses. One class carries what they share; a
// kind is a row (how its tier picks its picture) plus a thin named class,
// because the managers and the machines tell products apart by their type.
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "platform/World.h"
#include "serving/OrderServingScript.h"

class GameManager;

// How a product's tier is read.
enum class HolderTier {
    ByKey,            // key + "2", else key + "1", else 0
    ByHummusCounter,  // the stored "hummasUpdateCounter" when 1 or 2, else 0
    ByFriesPackets,   // each fries packet key by itself, the last bought winning
};

struct HolderItemRow {
    const char* className = "";
    const std::string* tierKey = nullptr;
    HolderTier tier = HolderTier::ByKey;
    bool nativeSize = false;   // glasses take their picture's own size
};

class HolderItem : public eng::Behaviour<HolderItem, OrderServingScript> {
public:
    explicit HolderItem(const HolderItemRow& row) : row_(&row) {}
    const HolderItemRow& row() const { return *row_; }

    eng::Ref<GameManager> gameManager;
    // The picture per tier (`upgradedImage` of the food, `upgradeImage` of the glasses).
    std::vector<eng::Sprite> upgradedImage;
    int32_t priceOfItem = 0;
    int32_t unlockNumber = 0;

    // Sets the picture by the stored tier.
    virtual void upgradeItem();
    // The tier the row reads now.
    int tier() const;

protected:
    // Sets the own picture from a list, sized to it for glasses; short lists are logged.
    void showPicture(const std::vector<eng::Sprite>& list, int i, eng::Image* img) const;

private:
    const HolderItemRow* row_;
};

template <class D>
class HolderItemKind : public eng::Behaviour<D, HolderItem> {
public:
    HolderItemKind() : eng::Behaviour<D, HolderItem>(D::row()) {}
};

class Nan : public HolderItemKind<Nan> { public: static const HolderItemRow& row(); };
class GolGappy : public HolderItemKind<GolGappy> { public: static const HolderItemRow& row(); };
class Hummus : public HolderItemKind<Hummus> { public: static const HolderItemRow& row(); };
class Pie : public HolderItemKind<Pie> { public: static const HolderItemRow& row(); };
class Cake : public HolderItemKind<Cake> { public: static const HolderItemRow& row(); };

class Fries : public HolderItemKind<Fries> {
public:
    static const HolderItemRow& row();
    // Each bought packet sets its picture and the fries' price (8, 10, 12).
    void upgradeItem() override;
};

// The glasses: `upgradeImage` is the picture per tier.
template <class D>
class HolderGlassKind : public HolderItemKind<D> {
public:
    std::vector<eng::Sprite>& upgradeImage() { return this->upgradedImage; }
};

class SugerCan_JuiceGlass : public HolderGlassKind<SugerCan_JuiceGlass> { public: static const HolderItemRow& row(); };
class CoffeeCup : public HolderGlassKind<CoffeeCup> { public: static const HolderItemRow& row(); };
class Glass_Lassi : public HolderGlassKind<Glass_Lassi> { public: static const HolderItemRow& row(); };

class Glass_Soda : public HolderGlassKind<Glass_Soda> {
public:
    static const HolderItemRow& row();
    std::vector<eng::Sprite> fillImages;          // the drink level's picture per tier
    std::vector<eng::Sprite> upgradeTableImage;   // the poured glass standing on a holder, per tier
    eng::Sprite tableImage;
    void upgradeItem() override;
};
