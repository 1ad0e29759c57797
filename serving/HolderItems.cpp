/*
 * Turns stored upgrade settings into what a product shows on screen and, for fries, what it costs.
 * A constant row per product kind says where its tier is stored; tier() reads that into an index,
 * showPicture() puts the matching sprite on an image, and upgradeItem() joins the two. Fries and
 * soda glasses replace upgradeItem(), because fries also set a price and a soda glass has three
 * pictures to keep in step.
 */
#include "serving/HolderItems.h"

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/TappingItems.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace {

const HolderItemRow kNan{"Nan", &GameConstants::upgradeTandoor};
const HolderItemRow kGolGappy{"GolGappy", &GameConstants::upgradeGolGappyMaker};
const HolderItemRow kHummus{"Hummus", nullptr, HolderTier::ByHummusCounter};
const HolderItemRow kPie{"Pie", &GameConstants::upgradePieMaker};
const HolderItemRow kCake{"Cake", &GameConstants::upgradeCakeMaker};
const HolderItemRow kFries{"Fries", &GameConstants::unlockFriesPackets, HolderTier::ByFriesPackets};
const HolderItemRow kSugerCane{"SugerCan_JuiceGlass", &GameConstants::unlockJuice_Suger_Cane_Glasses, HolderTier::ByKey, true};
const HolderItemRow kCoffeeCup{"CoffeeCup", &GameConstants::unlockCoffee_Cups, HolderTier::ByKey, true};
const HolderItemRow kLassi{"Glass_Lassi", &GameConstants::unlockLassiGlasses, HolderTier::ByKey, true};
const HolderItemRow kSoda{"Glass_Soda", &GameConstants::unlockSodaGlasses, HolderTier::ByKey, true};

// The order matters: a packet's place in this array is its tier, and so its index into
// upgradedImage and the price list.
const char* const kFriesPackets[3] = {"Soup1", "Soup2", "Soup3"};
// Written by the hummus card; not one of the shared key names.
const char* const kHummusCounter = "hummasUpdateCounter";

} // namespace

const HolderItemRow& Nan::row() { return kNan; }
const HolderItemRow& GolGappy::row() { return kGolGappy; }
const HolderItemRow& Hummus::row() { return kHummus; }
const HolderItemRow& Pie::row() { return kPie; }
const HolderItemRow& Cake::row() { return kCake; }
const HolderItemRow& Fries::row() { return kFries; }
const HolderItemRow& SugerCan_JuiceGlass::row() { return kSugerCane; }
const HolderItemRow& CoffeeCup::row() { return kCoffeeCup; }
const HolderItemRow& Glass_Lassi::row() { return kLassi; }
const HolderItemRow& Glass_Soda::row() { return kSoda; }

// Settings are read again on each call, so a purchase counts from the next call on. A hummus
// counter of 3 gives tier 0, not 2.
int HolderItem::tier() const {
    switch (row().tier) {
    case HolderTier::ByHummusCounter: {
        const int n = eng::Settings::getInt(kHummusCounter, 0);
        return n == 1 || n == 2 ? n : 0;
    }
    case HolderTier::ByFriesPackets: {
        int t = 0;
        // The loop runs to the end so that the highest packet wins: with Soup1 and Soup3 bought, t
        // ends at 2. With none bought it stays 0, the same as Soup1 alone.
        for (int i = 0; i < 3; ++i)
            if (eng::Settings::getInt(GameConstants::key(*row().tierKey, kFriesPackets[i]), 0) == 1) t = i;
        return t;
    }
    case HolderTier::ByKey:
    default:
        return row().tierKey ? TappingItems::tierOf(*row().tierKey) : 0;
    }
}

// A missing image is passed over silently, while an index outside the list is logged and the old
// sprite stays.
void HolderItem::showPicture(const std::vector<eng::Sprite>& list, int i, eng::Image* img) const {
    if (!img) return;
    if (i < 0 || i >= static_cast<int>(list.size())) {
        eng::log::warn(row().className, " ", gameObject()->name, ": no picture for tier ", i);
        return;
    }
    img->sprite = list[static_cast<size_t>(i)];
    if (row().nativeSize) img->setNativeSize();
}

void HolderItem::upgradeItem() { showPicture(upgradedImage, tier(), gameObject()->getComponent<eng::Image>()); }

// Packets are applied in rising order, so the last bought one stands: Soup1 and Soup2 give price
// 8, then 10. With none bought, picture and price stay untouched.
void Fries::upgradeItem() {
    static const int32_t prices[3] = {8, 10, 12};
    for (int i = 0; i < 3; ++i) {
        if (eng::Settings::getInt(GameConstants::key(GameConstants::unlockFriesPackets, kFriesPackets[i]), 0) != 1)
            continue;
        showPicture(upgradedImage, i, gameObject()->getComponent<eng::Image>());
        if (ItemsEconomy::instance) ItemsEconomy::instance->PRICE_OF_FRIES(prices[i]);
    }
}

void Glass_Soda::upgradeItem() {
    const int t = tier();
    if (t < static_cast<int>(upgradeTableImage.size())) tableImage = upgradeTableImage[static_cast<size_t>(t)];
    else eng::log::warn("Glass_Soda ", gameObject()->name, ": no table picture for tier ", t);
    eng::Object* self = gameObject();
    showPicture(upgradedImage, t, self->getComponent<eng::Image>());
    // The drink level is the glass's first child, and a glass without children just skips this
    // picture.
    if (self->childCount() > 0) showPicture(fillImages, t, self->child(0)->getComponent<eng::Image>());
}
