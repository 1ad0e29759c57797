#pragma once
// The upgrade screen of the menu scene: every card of every restaurant, the
// purchase confirmation and the locked notice, the coin check and the shop
// for a short player, the purchase itself (coins, achievements, the
// per-restaurant counters, the card's effect, analytics), the rack pages, and
// the level map's questions about upgrades.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Ui.h"
#include "platform/World.h"

class UpgradeItems;

class UpgradeItemsManager : public eng::Behaviour<UpgradeItemsManager> {
public:
    static constexpr int32_t recommendFromLevel = 9;

    // The level map, as the menu scene wires it: the level whose target
    // screen was filled last (0 before any), and its coin counter.
    std::function<int32_t()> levelNumberOfMap;
    std::function<void()> showCoinsOfMap;
    std::vector<eng::Ref<UpgradeItems>> upgradeItems;   // every card, in scene order
    eng::Ref<eng::Object> unlockItemDialogue;
    eng::Ref<eng::Object> infoDialogue;
    eng::Ref<eng::Object> dialogueInformationPart;
    eng::Ref<eng::Object> quatityInformationPart;
    eng::Ref<eng::Object> advantageInformationPart;
    eng::Ref<eng::Object> upgradeItemForRequest;
    std::vector<eng::Ref<eng::Object>> upgradeWindows;  // by restaurant 0 to 3
    std::vector<eng::Ref<eng::Object>> allRackWindows;
    std::vector<eng::Ref<eng::Object>> arrows;
    eng::Ref<eng::Object> shop;
    eng::Ref<eng::Text> textOfInformation;
    std::array<eng::Ref<eng::Image>, 2> quantityImageOfDialogue;
    std::array<eng::Ref<eng::Image>, 2> advatageImageOfDialogue;
    eng::Ref<eng::Image> coinImageForShop;
    std::array<eng::Ref<eng::Text>, 2> textQuantityOfDialogue;
    std::array<eng::Ref<eng::Text>, 2> textAdvantageOfDialogue;
    eng::Ref<eng::Text> infoDialogueText;
    int32_t totalCoins = 0;
    int32_t upgradeReqCoins = 0;
    int32_t moreCoinsRequired = 0;
    int32_t okStatus = 0;   // 1: the player can pay; 2: coins short, OK opens the shop

    // --- buttons
    void clickOnItemForUpgrade(eng::Object* upgradedItem);
    void commonInformationForUpgradedItem();
    void clickOnCrossButtn();
    void clickOnOkButton();
    void clickOnCrossButtonOfInfo();   // the locked notice's close
    void clickOnContineuButton();
    void clickOnChangeRack(eng::Object* window);
    void updateAchievementData();

    // --- the level map's questions
    bool checkIsAllItemsUpgraded();
    void upgradeAllITemStatus();
    void updateAllUpgrades();
    void recommendOption(UpgradeItems* upgradeItem);
    bool isAnyRecomendationAvailabe();
    bool shouldUpgradeButtonShow();

    // Shows a restaurant's window (with its parent and first rack) and
    // refreshes its cards, so no price of another level's target screen stays.
    void showUpgradeWindow(int32_t restaurant);
    // Refreshes the cards of one restaurant.
    void refreshCardsOf(int32_t restaurant);

    // The level whose target screen was filled last (0 before any).
    int32_t mapLevelNumber() const;

private:
    bool confirmOpen = false;   // the open confirmation has not been answered
    void openDialogue(eng::Object* dialogue);
    void closeDialogue(eng::Object* dialogue, bool hideRows);
    void showMapCoins();
    static int32_t storedCoins();
};
