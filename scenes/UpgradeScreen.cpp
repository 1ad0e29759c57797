// The upgrade screen of the menu scene: one window per restaurant with its
// cards on rack pages of ten, arrows between the racks, a continue button,
// the purchase confirmation, the locked notice and the shop it sends a short
// player to, each dialogue on its own dimmed backdrop.
#include "scenes/UpgradeScreen.h"

#include <string>
#include <vector>

#include "foundation/LocalizationManager.h"
#include "foundation/ProductsGame.h"
#include "platform/Anim.h"
#include "platform/Ui.h"
#include "scenes/KitchenScene.h"
#include "scenes/SceneKit.h"
#include "upgrades/UpgradeAllImagesOnPlay.h"
#include "upgrades/UpgradeItems.h"
#include "upgrades/UpgradeItemsManager.h"

using namespace kit;

namespace {

using eng::Object;
using eng::Vec2;
using eng::Vec3;

// Two rows of five. The slot arithmetic in buildWindow assumes this layout, so a larger number
// would need a third row there.
constexpr size_t kCardsPerRack = 10;
// Also the size given to card pictures that the sprite registry does not know yet.
constexpr Vec2 kCardSize{250, 300};

// The cards of each restaurant's window, rack by rack: each window holds as
// many purchases as its kitchen's upgrade achievement stage asks (28, 28, 34,
// 34). The ice-cream card has no station and stands in no window.
const std::vector<std::vector<const char*>>& windowPlan() {
    // The outer index is the restaurant number, and the order of names decides the rack and slot
    // of each card. The names are keys for upgradeCardRow and later the names of the card objects,
    // by which other steps find them.
    static const std::vector<std::vector<const char*>> plan = {
        {"SteakStoveUpgrade", "FishStoveUpgrade", "CakeStoveUpgrade", "PlatesUpgrade", "FishPlatesUpgrade",
         "CakePlatesUpgrade", "SteakUpgrade", "FishUpgrade", "TomatoUpgrade", "Fries_L_Upgrade", "KitchupUpgrade",
         "Sauce_R_Upgrade", "JuicerMachineUpgrade", "GlassCoinsUpgrade"},
        {"mandiMeatStoveUpgrade", "mandiRiceStoveUpgrade", "ShawarmaBreadStoveUpgrade", "ShawarmaMeatStoveUpgrade",
         "MandiPlatesUpgrade", "ShawarmaPlatesUpgrade", "MandiRiceUpgrade", "MandiMeatUpgrade", "shawarmaBreadUpgrade",
         "shawarmaMeatUpgrade", "MandiSaladUpgrade", "MandiSouceUpgrade", "ShawarmaSouceUpgrade",
         "ShawarmaFriesUpgrade", "HummusMakerUpgrade", "HummusCoinsUpgrade", "TurkishTeaUpgrade",
         "JalaibiStoveUpgrade", "KababStoveUpgrade", "PrathaStoveUpgrade", "JalaibiPlatesUpgrade",
         "SheeraPlatesUpgrade", "PrathaPlatesUpgrade", "JalaibiUpgrade", "KababUpgrade", "PrathaUpgrade",
         "KheerUpgrade", "PrathaSauceUpgrade", "GulabJamanUpgrade", "PrathaSaladUpgrade",
         "JuiceSugerCaneMachineUpgrade", "SugerCaneJuiceCoinsUpgrade", "TandoorUpgrade", "NanCoinsUpgrade"},
        {"StrawbrryStoreUpgrade", "PurpleBerryStoreUpgrade", "ChocolateStoreUpgrade", "CakeMakerUpgrade",
         "CakeCoinsUpgrade", "WafleMachineUpgrade", "CupCakeUpgrade", "ShashlikStoveUpgrade",
         "Chinies_Rice_StoveUpgrade", "PlatesScene2Upgrade", "PlateRiceScene2Upgrade", "ShashlikUpgrade",
         "Chinies_Rice_Upgrade", "Onion_Mix_Salad_Upgrade", "Chinies_Rice_Sauce_Upgrade", "BBQSauceUpgrade",
         "Chinies_Rice_Salad_Upgrade", "SodaMachineUpgrade", "SodaGlassCoinsUpgrade", "PieMakerUpgrade",
         "PieCoinsUpgrade"},
        {"EggStoveUpgrade", "PancakeStoveUpgrade", "EggPlatesUpgrade", "PancakePlatesUpgrade", "EggBreadStoreUpgrade",
         "EggCheeseStoreUpgrade", "EggChickenStoreUpgrade", "PancakeAdOnUpdate", "PancakePanStoreUpgrade",
         "CoffeeBreakfastUpdate", "JuicerPancakeMachineUpgrade", "DosaStoveUpgrade", "BhajiStoveUpgrade",
         "PooriStoveUpgrade", "DosaPlatesUpgrade", "PooriPlatesUpgrade", "OnionPlatesUpgrade", "DosaUpgrade",
         "BhajiUpgrade", "PooriUpgrade", "DosaSaladUpgrade", "DosaSauceUpgrade", "PooriSaladUpgrade",
         "PooriSauceUpgrade", "GolGappy_MakerUpgrade", "GolGappyCoinsUpgrade", "Lassi_Chatti_Upgrade",
         "LassiGlassCoinsUpgrade"},
    };
    return plan;
}

// Indexed by the restaurant number, in step with the lists in windowPlan.
const char* const kWindowTitles[4] = {"Burgers & Hot Dogs", "Shawarma & Mandi", "Cakes, Shashlik & Fried Rice",
                                     "Breakfast & Dosa"};

// Returns its argument, as localized does, so the two can be nested around a label call.
eng::Text* dark(eng::Text* t) {
    t->color = {0.35f, 0.2f, 0.1f};
    return t;
}

// Added after the label has its string, so the component starts on a text that is already in
// place.
eng::Text* localized(eng::Text* t) {
    t->gameObject()->addComponent<LocalizedText>();
    return t;
}

Object* captioned(Object* parent, const std::string& name, Vec3 at, Vec2 size, const std::string& sprite,
                  const std::string& caption, std::function<void()> onClick) {
    Object* b = captionButton(parent, name, at, size, sprite, caption, std::move(onClick));
    // A button without a caption has no "Label" child, and then there is nothing to localise.
    if (Object* l = b->findChild("Label")) l->addComponent<LocalizedText>();
    return b;
}

// A tier picture name: "<picture>@<n>" stands for the picture itself.
std::vector<eng::Sprite> pictures(const std::string& base, int count) {
    // Tiers count from 1 here, so pictures("stove", 3) gives "stove@1", "stove@2" and "stove@3".
    // orderPictures differs: its first name has no suffix.
    std::vector<eng::Sprite> out;
    for (int i = 1; i <= count; ++i) out.emplace_back(base + "@" + std::to_string(i));
    return out;
}

// The order pictures of a dish card keep the ingredient's name ("Patty@2" stands for "Patty").
std::vector<eng::Sprite> orderPictures(eng::Sprite ProductsGame::*field, const char* fallback) {
    // The member pointer picks which sprite of ProductsGame to read. Without an instance the
    // card's picture name stands in, so the list is never empty.
    std::string name = ProductsGame::instance ? (ProductsGame::instance.get()->*field).name : fallback;
    // The product may already show an upgraded picture, so the tier suffix is cut off before the
    // list is made. A name without "@" stays whole, since find then returns npos.
    name = name.substr(0, name.find('@'));
    return {eng::Sprite(name), eng::Sprite(name + "@2"), eng::Sprite(name + "@3")};
}

// Builds one card from its table row: the pictures for each tier, the icons for the confirmation
// dialogue, the click handler and the price line. It does not add the card to the manager's list;
// buildWindow does that, which lets the ice-cream card stay out of it.
UpgradeItems* buildCard(const UpgradeCardRow& row, Object* rack, Vec3 at, int32_t restaurant,
                        UpgradeItemsManager* manager) {
    Object* cardObj = node(row.name, rack, at, kCardSize);
    picture(cardObj, "gift", true);
    auto* card = cardObj->addComponent<UpgradeItems>();
    // The card keeps a pointer to the row, not a copy, so the row must outlive the card.
    card->row = &row;
    card->upgradeItemsManager = manager;
    card->tableNumber = restaurant;
    card->boxImage = "gift";
    // One picture for the state before any purchase and one after each: a row with 3 purchases
    // gets "@1" to "@4".
    card->upgradeImages = pictures(row.picture, row.purchases + 1);
    // A card drawn at its picture's own size: our card pictures are made at the card's size.
    if (row.nativeSize)
        for (const auto& p : card->upgradeImages)
            if (!eng::SpriteRegistry::instance().known(p.name)) eng::SpriteRegistry::instance().define(p.name, kCardSize);
    // Chooses the icons for the two rows of the confirmation. Each value is a pair because a row
    // shows a picture on both sides of its arrow; a pair not set here keeps its default.
    switch (row.effect) {
    case CardEffect::CookAndBurn:
        card->quantityImage = {"fire", "fire"};
        card->advantageImage = {"timer", "timer"};
        break;
    case CardEffect::TimeDown:
        card->quantityImage = {"glass", "glass"};
        card->advantageImage = {"timer", "timer"};
        break;
    // A card without an effect fills just one of the pairs: plates in the quantity row when its
    // numbers count stations, otherwise a cupcake in the advantage row.
    case CardEffect::None:
        if (row.numbers == CardNumbers::Stations) card->quantityImage = {"plate", "plate"};
        else card->advantageImage = {"cupcake", "cupcake"};
        break;
    default: card->advantageImage = {"coin", "coin"}; break;
    }
    if (row.orderSprite && !row.pictureSets) {
        // orderPictures gives three names, enough for two purchases. With 3 purchases four are
        // needed, so the loop below adds the last name with a "+", turning "Cup@3" into "Cup@3+".
        card->upgradeOrderImages = orderPictures(row.orderSprite, row.picture);
        // A machine's order picture per state (the ice-cream card has four).
        while (card->upgradeOrderImages.size() < static_cast<size_t>(row.purchases) + 1)
            card->upgradeOrderImages.push_back(card->upgradeOrderImages.back().name + "+");
    }
    // Rows with picture sets need an orderSprite as well, since it is used here without a test.
    // The plain order pictures above are skipped for them.
    if (row.pictureSets) {
        card->upgradeOrder0Images = orderPictures(row.orderSprite, row.picture);
        for (auto* set : {&card->upgradeOrder1Images, &card->upgradeOrder2Images}) {
            const std::string n = set == &card->upgradeOrder1Images ? "@dish1." : "@dish2.";
            for (const auto& p : card->upgradeOrder0Images) set->emplace_back(p.name.substr(0, p.name.find('@')) + n +
                                                                               std::to_string(set->size() + 1));
        }
    }
    // Only machine cards with a linked price card have glass pictures, three of them, named after
    // the card's own picture.
    if (row.linkedCard) card->upgradedGlassImages = pictures(std::string(row.picture) + "_glass", 3);
    if (row.meatSprite) card->upgradeOrderImagesForMeat = orderPictures(row.meatSprite, row.picture);
    // Element 0 is the name without a tier suffix, so "@square" is attached to the bare name.
    if (row.completeSprite) card->squarePlate = orderPictures(row.completeSprite, row.picture)[0].name + "@square";
    // The listener holds a Ref and tests it, so a click after the card is gone does nothing.
    eng::Ref<UpgradeItems> ref = card;
    cardObj->addComponent<eng::Button>()->addListener([ref] { if (ref) ref->clickOnUpgrade(); });

    localized(dark(label(cardObj, "Kind", {0, -125}, {230, 44}, row.kind, 32)));
    Object* price = pictureNode("PriceInfo", cardObj, {0, 120}, {220, 56}, "panel_barback");
    pictureNode("Coin", price, {-70, 0}, {44, 44}, "coin");
    card->coinsInfoText = label(price, "Price", {30, 0}, {140, 50}, "0", 34);
    card->priceInfo = price;
    // Lies at the same spot as the price line and starts hidden, so the tick and the price are
    // meant to take turns.
    card->finishUpgradeImage = picture(node("Complete", cardObj, {0, 120}, {64, 64}, false), "tick");
    // The marker goes last: the cards find it as their last child.
    pictureNode("Marker", cardObj, {100, 40}, {60, 60}, "arrow", false);
    return card;
}

// Makes a restaurant's window with its racks, cards and arrows, and adds them to the manager's
// lists. Those lists run across all restaurants, so the order of calls decides the indexes.
void buildWindow(int32_t restaurant, Object* screen, UpgradeItemsManager* manager) {
    Object* window = pictureNode("UpgradeWindow " + std::to_string(restaurant), screen, {0, 0}, {1640, 920},
                                 "panel_dialogue", false);
    const auto& names = windowPlan()[static_cast<size_t>(restaurant)];
    // Rounds up: 14 cards need (14 + 9) / 10 = 2 racks, and 34 cards need 4.
    const size_t racks = (names.size() + kCardsPerRack - 1) / kCardsPerRack;
    std::vector<Object*> rackObjs;
    for (size_t r = 0; r < racks; ++r) {
        // Only the first rack is visible at the start; the arrows lead to the others.
        Object* rack = node("Rack " + std::to_string(r + 1), window, {0, 0}, {1640, 920}, r == 0);
        rackObjs.push_back(rack);
        // One flat list for all windows. The first restaurant has 2 racks, so the second
        // restaurant's first rack is at index 2.
        manager->allRackWindows.push_back(rack);
        for (size_t i = r * kCardsPerRack; i < names.size() && i < (r + 1) * kCardsPerRack; ++i) {
            // A name without a table row is skipped, but its slot stays empty, because the
            // position comes from the index in the plan and not from the number of cards made.
            const UpgradeCardRow* row = upgradeCardRow(names[i]);
            if (!row) continue;
            const size_t slot = i - r * kCardsPerRack;
            // Slot 7 is column 2 of the second row: x = -580 + 290 * 2 = 0 and y = -150 + 325 =
            // 175.
            const Vec3 at{-580.0f + 290.0f * static_cast<float>(slot % 5), -150.0f + 325.0f * static_cast<float>(slot / 5)};
            manager->upgradeItems.push_back(buildCard(*row, rack, at, restaurant, manager));
        }
    }
    // Arrows from rack to rack: on each rack, to the one before and the one after.
    eng::Ref<UpgradeItemsManager> m = manager;
    // A second pass over the racks, because an arrow to the next rack needs that rack to exist
    // already.
    for (size_t r = 0; r < racks; ++r) {
        for (int dir : {-1, 1}) {
            const long to = static_cast<long>(r) + dir;
            // The first rack gets no arrow back and the last none forward, so 4 racks have 6
            // arrows and a single rack has none.
            if (to < 0 || to >= static_cast<long>(racks)) continue;
            eng::Ref<Object> target = rackObjs[static_cast<size_t>(to)];
            // The direction also gives the side: x is -770 or 770, inside the window's half width
            // of 820.
            Object* arrow = captionButton(rackObjs[r], dir < 0 ? "PreviousRack" : "NextRack", {dir * 770.0f, 0, 0},
                                          {90, 140}, "button_grey", dir < 0 ? "<" : ">",
                                          [m, target] { if (m) m->clickOnChangeRack(target.get()); });
            // The animator starts switched off, so the arrow stays still until something enables
            // it.
            arrow->addComponent<eng::Animator>()->enabled = false;
            manager->arrows.push_back(arrow);
        }
    }
    localized(dark(label(window, "Title", {0, -400}, {1200, 80}, kWindowTitles[restaurant], 52)));
    captioned(window, "ContinueButton", {0, 405, 0}, {320, 90}, "button_green", "Continue",
              [m] { if (m) m->clickOnContineuButton(); });
    // buildUpgradeScreen calls this for 0 to 3 in turn, so the index in this list equals the
    // restaurant number.
    manager->upgradeWindows.push_back(window);
}

// A dialogue over its own backdrop (the backdrop is the dialogue's parent).
Object* dialogueOnBackdrop(const std::string& name, Object* screen, Vec2 size, const std::string& title) {
    // Placed at the centre of the upgrade screen, which already covers the display. Visibility is
    // controlled on this backdrop, although callers receive the dialogue inside it.
    Object* back = node(name + "Backdrop", screen, {0, 0}, {kScreenW, kScreenH}, false);
    picture(back, "panel_dim", true);
    Object* d = kit::dialogue(name, back, {0, 0}, size, title, -size.y / 2 + 60, 46);
    d->setActive(true);   // shown with its backdrop
    if (Object* t = d->findChild("Title")) localized(dark(t->getComponent<eng::Text>()));
    return d;
}

// One row of the confirmation: picture, number, arrow, picture, number.
Object* numbersRow(Object* dialogue, const std::string& name, float y, std::array<eng::Ref<eng::Image>, 2>& images,
                   std::array<eng::Ref<eng::Text>, 2>& texts) {
    // The row starts hidden so that the quantity and the advantage can be shown separately. The
    // arrays are the manager's own, passed by reference, and are filled with the two sides of the
    // comparison.
    Object* row = node(name, dialogue, {0, y}, {700, 90}, false);
    for (int i = 0; i < 2; ++i) {
        // The left picture at -200 has its number at -100, the arrow stands at -20, and the right
        // picture at 120 has its number at 220.
        const float x = i == 0 ? -200.0f : 120.0f;
        images[static_cast<size_t>(i)] = picture(node("Picture " + std::to_string(i + 1), row, {x, 0}, {80, 80}), "");
        texts[static_cast<size_t>(i)] = dark(label(row, "Number " + std::to_string(i + 1), {x + 100, 0}, {110, 70}, "0", 44));
    }
    dark(label(row, "Arrow", {-20, 0}, {60, 60}, ">", 44));
    return row;
}

// Builds the confirmation, the locked notice and the shop panel, and gives the manager the parts
// it has to change. The manager gets the dialogues themselves, so it must go through their parents
// to show them.
void buildDialogues(Object* screen, UpgradeItemsManager* m) {
    eng::Ref<UpgradeItemsManager> ref = m;

    Object* confirm = dialogueOnBackdrop("UpgradeDialogue", screen, {900, 620}, "Upgrade");
    // The two number rows, the line for missing coins and the button stand at -110, 0, 110 and
    // 220. With rows 90 high they don't touch even when all are visible.
    m->quatityInformationPart = numbersRow(confirm, "Quantity", -110, m->quantityImageOfDialogue, m->textQuantityOfDialogue);
    m->advantageInformationPart =
        numbersRow(confirm, "Advantage", 0, m->advatageImageOfDialogue, m->textAdvantageOfDialogue);
    Object* missing = node("CoinsMissing", confirm, {0, 110}, {700, 70}, false);
    localized(dark(label(missing, "Label", {-120, 0}, {380, 60}, "Coins Needed", 38)));
    // Hidden separately from its row, so showing the missing coins line does not bring up the coin
    // by itself.
    m->coinImageForShop = picture(node("Coin", missing, {110, 0}, {54, 54}, false), "coin");
    m->textOfInformation = dark(label(missing, "Missing", {220, 0}, {160, 60}, "0", 44));
    m->dialogueInformationPart = missing;
    captioned(confirm, "OkButton", {0, 220, 0}, {300, 100}, "button_green", "Upgrade",
              [ref] { if (ref) ref->clickOnOkButton(); });
    captionButton(confirm, "CloseButton", {400, -260, 0}, {80, 80}, "button_red", "X",
                  [ref] { if (ref) ref->clickOnCrossButtn(); });
    m->unlockItemDialogue = confirm;

    Object* notice = dialogueOnBackdrop("UpgradeLockedDialogue", screen, {800, 400}, "Upgrade");
    // Left empty and without a LocalizedText, because the manager sets the message.
    m->infoDialogueText = dark(label(notice, "Text", {0, 20}, {700, 80}, "", 44));
    captionButton(notice, "CloseButton", {350, -150, 0}, {80, 80}, "button_red", "X",
                  [ref] { if (ref) ref->clickOnCrossButtonOfInfo(); });
    m->infoDialogue = notice;

    // The shop proper belongs to the menu; until then, a panel that says where it leads.
    Object* shop = dialogueOnBackdrop("UpgradeShop", screen, {800, 400}, "Shop");
    // This dialogue closes itself without the manager: its cross hides the backdrop, and with it
    // the panel, after checking that both still exist.
    eng::Ref<Object> shopRef = shop;
    captionButton(shop, "CloseButton", {350, -150, 0}, {80, 80}, "button_red", "X", [shopRef] {
        if (shopRef && shopRef->parent()) shopRef->parent()->setActive(false);
    });
    m->shop = shop;
}

// The sixteen cards of the shawarma and mandi kitchen the menu refreshes at its start, and the mandi sauce.
void wireMenuRefresh(UpgradeAllImagesOnPlay* refresh, UpgradeItemsManager* manager) {
    // A linear search by object name through the cards placed in windows. The ice-cream card is
    // not in that list, so it can't be found here.
    auto find = [manager](const char* name) -> UpgradeItems* {
        for (auto& c : manager->upgradeItems)
            if (c && c->gameObject()->name == name) return c.get();
        return nullptr;
    };
    // Each entry pairs a member pointer with a card name. A name that matches no card leaves its
    // field null.
    for (const auto& [field, name] : UpgradeAllImagesOnPlay::cards()) refresh->*field = find(name);
}

} // namespace

// Builds the windows first, because linking machine cards to their price cards and filling the
// refresh fields both search the finished card list. Linked cards may stand on different racks, so
// this can't be done while a window is being built. The screen is returned hidden.
UpgradeItemsManager* buildUpgradeScreen(eng::Object* parent) {
    Object* screen = node("UpgradeScreen", parent, {kScreenW / 2, kScreenH / 2}, {kScreenW, kScreenH}, false);
    if (!parent) screen->setPosition({kScreenW / 2, kScreenH / 2, 0});
    picture(screen, "panel_dim", true);
    auto* manager = screen->addComponent<UpgradeItemsManager>();
    // The four matches the lists in windowPlan and the titles; a fifth restaurant needs an entry
    // in both.
    for (int32_t w = 0; w < 4; ++w) buildWindow(w, screen, manager);
    // The ice-cream card: in no window and not among the screen's cards.
    if (const UpgradeCardRow* ice = upgradeCardRow("IceCreamMachineUpgrade")) {
        // The parent node is hidden, so the card exists but is not seen. Its restaurant number is
        // -1, which matches no window.
        Object* unplaced = node("UnplacedCards", screen, {0, 0}, {1, 1}, false);
        buildCard(*ice, unplaced, {0, 0, 0}, -1, manager);
    }
    // The machine cards show their glass on the price card of the same product.
    for (auto& c : manager->upgradeItems)
        if (c && c->row && c->row->linkedCard)
            for (auto& other : manager->upgradeItems)
                if (other && other->gameObject()->name == c->row->linkedCard) c->linkedCoinsCard = other;
    // Made after the windows so that the dialogues lie over them.
    buildDialogues(screen, manager);
    // The refresh component shares the manager's object, which is where the menu scene looks for
    // it.
    wireMenuRefresh(screen->addComponent<UpgradeAllImagesOnPlay>(), manager);
    return manager;
}
