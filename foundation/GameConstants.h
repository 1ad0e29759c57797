/*
 * Turns one table of macro rows into both the string members that name stored settings and, in the
 * source file, the list that keyFields() returns, so the two cannot drift apart. Code takes a
 * member as it is, or passes it through key() to add a tier, slot or name, and hands the result to
 * the settings store. addToStoredCount() takes such a finished key and does the read and the write
 * itself. The remaining members are fixed tables and identifiers outside the macro table, plus two
 * mutable values shared by the whole process and guarded by no lock.
 */
#pragma once
// Shared constants of the whole game: the names of every stored setting, the
// side-target and tutorial texts, the tutorial levels, the customer animator
// states, the game-services identifiers and two values that change while the
// game runs. Stored data is found by these exact texts, so a key is never
// renamed or "corrected", odd spelling included.
//
// Per-item keys are a base key joined with a suffix: GameConstants::key(
// GameConstants::unlockPlates, 1) gives "UNLOCK_PLATE_1".
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// clang-format off
// Currencies and totals (8)
#define KR_KEYS_CURRENCIES(X) \
    X(totalCoins, "TotalCoins") \
    X(totalEarnedCoins, "totalEarnedCoins") \
    X(SpentTotalCoins, "SpentTotalCoins") \
    X(totalGems, "TotalGemsOfTheGame") \
    X(totalEnergy, "TotalEnergyOfTheGame") \
    X(totalCupCakes, "TotalCupCakesOfTheGame") \
    X(isCoinsGiven, "IsCoinsGiven") \
    X(totalScore, "TotalScore")

// Boost counts, first-use flags, armed power-ups and use counters (21)
#define KR_KEYS_BOOSTS(X) \
    X(numberOfInstantCookBoosts, "TotalNumberOFInstantBoosts") \
    X(numberOfCustomerBoosts, "TotalNumberOFCustomersBoosts") \
    X(numberOfDoubleCoinsBoosts, "TotalNumberOFDoubleCoinsBoosts") \
    X(numberOfAutoServeCustomerBoosts, "TotalNumberOFAutoServeCustomerBoosts") \
    X(numberOfNoBurnBoosts, "TotalNumberOFNoBurnBoosts") \
    X(numberOfAutoServeBoosts, "TotalNumberOFAutoServeBoosts") \
    X(noBurnBoostFirstUse, "noBurnStoveBoostFirstUse") \
    X(instantCookBoostFirstUse, "instantCookBoostFirstUse") \
    X(noAngryCustomerBoostFirstUse, "noAngryCustomerBoostFirstUse") \
    X(autoServeBoostFirstUse, "noAutoServeBoostFirstUse") \
    X(doubleCoinsBoostFirstUse, "doubleCoinsBoostFirstUse") \
    X(autoOfCustomer, "isAutoOnOfCustomer") \
    X(autoOfStoves, "isAutoOnOfStove") \
    X(instantOfStoves, "isInstantCookingOn") \
    X(doubleCoins, "isDoubleCoinsOn") \
    X(autoServeCustomers, "autoServeCustomersOn") \
    X(isautoServeCustomersUnlocked, "isAutoServeCustomersUnlocked") \
    X(instantCookingBoostCounter, "instantCookingBoostCounter") \
    X(noBurnBoostCounter, "noBurnBoostCounter") \
    X(doubleCoinsBoostCounter, "doubleCoinsBoostCounter") \
    X(noAngryBoostCounter, "noAngryBoostCounter")

// Bonus level (4)
#define KR_KEYS_BONUS_LEVEL(X) \
    X(bunusLevelCheck, "BonusLevel") \
    X(gemsForBunusLevelPlay, "GemsForBunusLevelPlay") \
    X(energyForBunusLevelPlay, "EnergyForBunusLevelPlay") \
    X(BunusPlayObjective, "ObjectivePlayButton")

// Map progress and level choice (21)
#define KR_KEYS_MAP_PROGRESS(X) \
    X(levelNumber, "LevelNumber") \
    X(subLevels, "SubLevelsOfResturent") \
    X(keyValue, "KeyValueOfResturent") \
    X(keyGot, "GotKeyOfLevel") \
    X(isLevelCompleted, "isLevelCompleted") \
    X(unlockNewWorld, "UnlockNewWorld") \
    X(shouldLevelScreenActive, "ShouldLevelScreenActive") \
    X(shouldTargetScreenOn, "shouldTargetScreenOn") \
    X(levelStar, "StarsOfLevel") \
    X(scrolValueConstant, "ScrolValueConstant") \
    X(levelNumberItemUnlock, "LevelNumberItemUnlock") \
    X(levelNumberItemUnlockIndex, "LevelNumberItemUnlockIndex") \
    X(selectedLevelTimeOfCustomer, "SelectedLevelTimeOfCustomer") \
    X(selectedLevelTargetCustomers, "SelectedLevelTargetCustomers") \
    X(selectedLevelTotalCustomers, "SelectedLevelTotalCustomers") \
    X(categoryNumber, "NumberForGiveDataToGP") \
    X(modeNumber, "EnvoinmentEffectNumber") \
    X(gamePlayNumber, "GamePlayNumber") \
    X(starsOfGamePlay, "StarsOfGamePlay") \
    X(currentLevelOfCategoryNumber, "CurrentLevelOfCategoryNumber") \
    X(gameMode, "GameMode")

// Energy refill and daily spin clocks (14)
#define KR_KEYS_ENERGY_AND_SPIN(X) \
    X(saveCurrentMinForEnergy, "SaveMinStatuForEnergy") \
    X(energyTimeToStore, "SaveSecStatusForEnergy") \
    X(energyTimeInMiliSecondsToStore, "energyTimeInMiliSecondsToStore") \
    X(energyTimeInMiliSecondsForDifference, "energyTimeInMiliSecondsDorDifference") \
    X(isEnergyTimeInMiliSecondsStoreForDifference, "isEnergyTimeInMiliSecondsStoreForDifference") \
    X(isCurrentTimeSavedForEnergy, "isCurrentTimeSaveForEnergy") \
    X(minSavedForEnergy, "MinSavedForEnergy") \
    X(differenceMinSavedForEnergy, "differenceMinSavedForEnergy") \
    X(secSavedForEnergy, "secSavedForEnergy") \
    X(energyDownStatus, "EnergyDownStatus") \
    X(firstTimeGiveAssets, "firstTimeGiveAssets") \
    X(isTimerRunningForEnergy, "isTimerRunningForEnergy") \
    X(dailySpinInMiliSecondsToStore, "dailySpinInMiliSecondsToStore") \
    X(isDailySpinForFirstTime, "isDailySpinForFirstTime")

// Settings, language, downloads, ads and dialogues (20)
#define KR_KEYS_SETTINGS_AND_ADS(X) \
    X(soundStatus, "SoundStatus") \
    X(musicStatus, "MusicStatus") \
    X(isLanguageSelected, "isLanguageSelected") \
    X(isSeletedLanguage, "isSelectedSelected") \
    X(oldAppVersion, "OldVersionOfApp") \
    X(hashCodeKey, "HashCode") \
    X(assetBundelStatus, "AssetBundelStatus") \
    X(adsCounter, "AdsCounter") \
    X(adsCounterForLevelComplete, "AdsCounterForLevelComplete") \
    X(adsCounterForLevelFail, "AdsCounterForLevelFail") \
    X(adsCounterForLevelSelection, "AdsCounterForLevelSelection") \
    X(showAdsAfterThreeDays, "showAdsAfterThreeDays") \
    X(installDateDay, "installDateDay") \
    X(dialogueCounter, "DialogueCounter") \
    X(rateUsDialogueStatus, "rateUsStatusDialogue") \
    X(isRobotDialogueShown, "isRobotDialogueShown") \
    X(isCandyDialogueShown, "isCandyDialogueShown") \
    X(unlockCrediteCardMachine, "unlockedCrediteCardMachine") \
    X(unlockScanningMachine, "unlockedMobileScanningMachine") \
    X(resturenItemToturial, "ResturentItemTotrila")

// Statistics and achievements (16)
#define KR_KEYS_STATISTICS(X) \
    X(customerServingCounter, "CustomerServingCounter") \
    X(dishServingCounter, "DishServingCounter") \
    X(dishServingCounterForAchive, "dishServingCounterForAchive") \
    X(drinkServingCounter, "DRinkServingCounter") \
    X(drinkServingCounterForAchive, "drinkServingCounterForAchive") \
    X(achievementCounter, "achievementCounter_") \
    X(achievementCollectCounter, "achievementCollectCounter") \
    X(table1UpgradeCounts, "table1UpgradeCounts") \
    X(table2UpgradeCounts, "table2UpgradeCounts") \
    X(table3UpgradeCounts, "table3UpgradeCounts") \
    X(table4UpgradeCounts, "table4UpgradeCounts") \
    X(wantMoreTimeCounter, "wantMoreTimeCounter") \
    X(wantMoreCustomersCounter, "wantMoreCustomersCounter") \
    X(isDataLoadedForPlayerAchievements, "LoadDataForAchievement_Android") \
    X(isDataLoadedForPlayerStats, "LoadDataForPlayerStat_Android") \
    X(achievment8000CoinsSpentUnlocked, "80000CoinsSpentUnlocked")

// Tutorial flags, one per hint (115)
#define KR_KEYS_TUTORIAL(X) \
    X(tutorialLevel1Status, "TutorialLevel1Status") \
    X(runtutorialForSideTarget, "RunTutorialForSideTarget_") \
    X(upgradeClickedToturial, "isUpgradeClickedTutorialPlayed") \
    X(LemonDrinkTutorial, "LemonDrinkTutorial") \
    X(pattyToturial, "isPattyTutorialPlayed") \
    X(shashlikToturial, "isShashlikTutorialPlayed") \
    X(fishToturial, "isFishTutorialPlayed") \
    X(coldDrinkToturial, "isColdDrinkTutorialPlayed") \
    X(cofeeDrinkToturial, "isCofeeDrinkTutorialPlayed") \
    X(wafleToturial, "isWafleTutorialPlayed") \
    X(ovenCakeToturial, "isOvenCakeTutorialPlayed") \
    X(plateCakeToturial, "isPlateCakeTutorialPlayed") \
    X(CakeBowlToturial, "isCakeBowlTutorialPlayed") \
    X(CakeCreamWhiteToturial, "isCakeCreamWhiteTutorialPlayed") \
    X(BreakfastEggButtonToturial, "isEggButtonTutorialPlayed") \
    X(BreakfastEggCookedButtonToturial, "isEggCookedTutorialPlayed") \
    X(BreakfastEggPlateButtonToturial, "isEggPlateTutorialPlayed") \
    X(BreakfastEggPlateBreadButtonToturial, "isEggPlateBreadTutorialPlayed") \
    X(BreakfastPanCakeButtonToturial, "isPanCakeTutorialPlayed") \
    X(BreakfastPanCakeStoveToturial, "isPanCakeStoveTutorialPlayed") \
    X(BreakfastPanCakePlateToturial, "isPanCakePlateTutorialPlayed") \
    X(BreakfastD3Toturial, "isD3TutorialPlayed") \
    X(BreakfastD4Toturial, "isD4TutorialPlayed") \
    X(LobsterButtonToturial, "isLobsterTutorialDone") \
    X(SoupReadyToturial, "isSoupReadyTutorialDone") \
    X(FishButtonturial, "isFishTutorialDone") \
    X(FishSaladturial, "isFishSaladTutorialDone") \
    X(LobsterSaladturial, "isLobsterSaladTutorialDone") \
    X(LobsterOrangesturial, "isLobsterOrangesTutorialDone") \
    X(Soupturial, "isSoupTutorialDone") \
    X(FishPlateturial, "isFishPlateTutorialDone") \
    X(LobsterPlateturial, "isLobsterPlateTutorialDone") \
    X(FishKatchupturial, "isFishKatchupTutorialDone") \
    X(FishMusurdturial, "isFishMusturdTutorialDone") \
    X(LobsterStoveturial, "isLobsterStoveTutorialDone") \
    X(FishStoveturial, "isFishStoveTutorialDone") \
    X(sodaDrinkToturial, "isSodaDrinkTutorialPlayed") \
    X(cakeToturial, "isCakeClickTutorialPlayed") \
    X(cakePlateToturial, "isCakePlateTutorialPlayed") \
    X(pieMakerToturial, "isPieMakerTutorialPlayed") \
    X(pieToturial, "isPieTutorialPlayed") \
    X(riceToturial, "isRiceTutorialPlayed") \
    X(noodlesToturial, "isNoodlesTutorialPlayed") \
    X(pattyStoveToturial, "isPattyStoveTutorialPlayed") \
    X(shashlikStoveToturial, "isShashlikStoveTutorialPlayed") \
    X(fishStoveToturial, "isFishStoveTutorialPlayed") \
    X(ricePaneToturial, "isRicePaneTutorialPlayed") \
    X(fishPlateToturial, "isFishPlateTutorialPlayed") \
    X(ricePlateToturial, "isRicePlateTutorialPlayed") \
    X(pattyPlateToturial, "isPattyPlateTutorialPlayed") \
    X(shashlikPlateToturial, "isShashlikPlateTutorialPlayed") \
    X(sausagesBunToturial, "isSausagesBunTutorialPlayed") \
    X(pattyBunToturial, "isPattyBunTutorialPlayed") \
    X(fishSauceToturial, "isFishSauceTutorialPlayed") \
    X(ManchorianSauceToturial, "isManchorianSauceTutorialPlayed") \
    X(pattySauceToturial, "isPattySauceTutorialPlayed") \
    X(BBQSauceToturial, "isBBQSauceTutorialPlayed") \
    X(pattyVegiToturial, "isPattyVegiTutorialPlayed") \
    X(shashlikSaladToturial, "isShashlikSaledTutorialPlayed") \
    X(fishVegiToturial, "isFishVegiTutorialPlayed") \
    X(riceSaladToturial, "isRiceSaladTutorialPlayed") \
    X(friesClickedToturial, "isFriesClickedTutorialPlayed") \
    X(glassClickedToturial, "isGlassClickedTutorialPlayed") \
    X(riceClickedToturial, "isRiceClickedTutorialPlayed") \
    X(noodlesClickedToturial, "isNoodlesClickedTutorialPlayed") \
    X(dosaToturial, "isDosaTutorialPlayed") \
    X(dosaStoveToturial, "isDosaStoveTutorialPlayed") \
    X(dosaPlateToturial, "isDosaPlateTutorialPlayed") \
    X(dosaSaladToturial, "isDosaSaledTutorialPlayed") \
    X(dosaSauceToturial, "isDosaSauceTutorialPlayed") \
    X(pooriToturial, "isPooriTutorialPlayed") \
    X(pooriPaneToturial, "isPooriPaneTutorialPlayed") \
    X(bhajiToturial, "isBhajiTutorialPlayed") \
    X(bhajiPaneToturial, "isBhajiPaneTutorialPlayed") \
    X(pooriPlateToturial, "isPooriPlateTutorialPlayed") \
    X(pooriSauceToturial, "isPooriSauceTutorialPlayed") \
    X(pooriSaladToturial, "isPooriSaladTutorialPlayed") \
    X(pooriSaladPlateToturial, "isPooriSaladPlateTutorialPlayed") \
    X(lassiGlassToturial, "islassiGlassTutorialPlayed") \
    X(golGappyMakerClickedToturial, "isGolGappyMakerClickedTutorialPlayed") \
    X(golGappyClickedToturial, "isGolGappyClickedTutorialPlayed") \
    X(jalaibiToturial, "isJalaibiTutorialPlayed") \
    X(jalaibiStoveToturial, "isJalaibiStoveTutorialPlayed") \
    X(jalaibiPlateToturial, "isJalaibiPlateTutorialPlayed") \
    X(kheerToturial, "isKheerTutorialPlayed") \
    X(gulabJamanToturial, "isGulabJamanTutorialPlayed") \
    X(prathaToturial, "isPrathaTutorialPlayed") \
    X(prathaPaneToturial, "isPrathaPaneTutorialPlayed") \
    X(kababToturial, "isKababTutorialPlayed") \
    X(kababPaneToturial, "isKababPaneTutorialPlayed") \
    X(prathaPlateToturial, "isPrathaPlateTutorialPlayed") \
    X(prathaSauceToturial, "isPrathaSauceTutorialPlayed") \
    X(prathaSaladToturial, "isPrathaSaladTutorialPlayed") \
    X(sheeraPlateToturial, "isSheeraPlateTutorialPlayed") \
    X(sugerCaneGlassToturial, "isugerCaneTutorialPlayed") \
    X(tandoorClickedToturial, "tanddorClickedTutorialPlayed") \
    X(nanClickedToturial, "nanClickedTutorialPlayed") \
    X(shawarmaBreadToturial, "isShawarmaBreadTutorialPlayed") \
    X(shawarmaBreadStoveToturial, "isShawarmaBreadStoveTutorialPlayed") \
    X(shawarmaMeatToturial, "isShawarmaMeatTutorialPlayed") \
    X(shawarmaMeatStoveToturial, "isShawarmaMeatStoveTutorialPlayed") \
    X(shawarmaPlateToturial, "isShawarmaPlateTutorialPlayed") \
    X(shawarmaSouceToturial, "isShawarmaSouceTutorialPlayed") \
    X(shawarmaFriesToturial, "isShawarmaFriesTutorialPlayed") \
    X(shawarmaFriesPlateToturial, "isShawarmaFriesPlateTutorialPlayed") \
    X(mandiRiceToturial, "isMandiRiceTutorialPlayed") \
    X(mandiRiceStoveToturial, "isMandiRiceStoveTutorialPlayed") \
    X(mandiMeatToturial, "isMandiMeatTutorialPlayed") \
    X(mandiMeatStoveToturial, "isMandiMeatStoveTutorialPlayed") \
    X(mandiPlateToturial, "isMandiPlateTutorialPlayed") \
    X(mandiSaladToturial, "isMandiSaladTutorialPlayed") \
    X(mandiSouceToturial, "isMandiSouceTutorialPlayed") \
    X(coffeeToturial, "isCoffeeTutorialPlayed") \
    X(hummusMachineClickedToturial, "hummusMachineClickedTutorialPlayed") \
    X(hummusClickedToturial, "hummusClickedTutorialPlayed")

// Per-object unlock flags (base + object name) (1)
#define KR_KEYS_UNLOCKED_BY_NAME(X) \
    X(unlockItemsStatus, "UnlockItemWithName_")

// Stove slots (base + slot digit) (20)
#define KR_KEYS_STOVE_UNLOCKS(X) \
    X(unlockOven, "UNLOCK_OVEN_") \
    X(unlockPattyStoves, "UNLOCK_PATTY_STOVE_") \
    X(unlockEggStoves, "UNLOCK_EGG_STOVE_") \
    X(unlockGhingaStoves, "UNLOCK_GHINGA_STOVE_") \
    X(unlockPanCakeStoves, "UNLOCK_PANCAKE_STOVE_") \
    X(unlockFishChineseStoves, "UNLOCK_FISHCHINESE_STOVE_") \
    X(unlockCakeStoves, "UNLOCK_CAKE_STOVE_") \
    X(unlockShashlikStoves, "UNLOCK_SHASHLIK_STOVE_") \
    X(unlockFishStoves, "UNLOCK_FISH_STOVE_") \
    X(unlock_Chinies_Rice_Stoves, "UNLOCK_CHINIES_RICE_STOVE_") \
    X(unlockBhajiStoves, "UNLOCK_BHAJI_STOVE_") \
    X(unlockPooriStove, "UNLOCK_POORI_STOVE_") \
    X(unlockDosaStoves, "UNLOCK_DOSA_STOVE_") \
    X(unlockKababStoves, "UNLOCK_KABAB_STOVE_") \
    X(unlockPrathaStove, "UNLOCK_PRATHA_STOVE_") \
    X(unlockJalaibiStove, "UNLOCK_JALAIBI_STOVE_") \
    X(unlockMandiMeatStoves, "UNLOCK_MANDI_MEAT_STOVE_") \
    X(unlockRiceCookerStove, "UNLOCK_RICE_COOKER_STOVE_") \
    X(unlockShawarmaStove, "UNLOCK_SHAWARMA_STOVE_") \
    X(unlockShawarmaMeatStove, "UNLOCK_SHAWARMA_MEAT_STOVE_")

// Plates (base + slot digit) (18)
#define KR_KEYS_PLATE_UNLOCKS(X) \
    X(unlockPanCakePlates, "UNLOCK_PANCAKE_PLATE_") \
    X(unlockFishChinesePlates, "UNLOCK_FISHCHINESE_PLATE_") \
    X(unlockPlates, "UNLOCK_PLATE_") \
    X(unlockEggPlates, "UNLOCK_EGG_PLATE_") \
    X(unlockGhinghaPlates, "UNLOCK_GHINGHA_PLATE_") \
    X(unlockCakePlates, "UNLOCK_CAKE_PLATE_") \
    X(unlockFishPlates, "UNLOCK_FISH_PLATE_") \
    X(unlockScene2Plates, "UNLOCK_PLATE_SCENE_2_") \
    X(unlockScene2PlateRice, "UNLOCK_PLATE_RICE_SCENE_2_") \
    X(unlockDosaPlates, "UNLOCK_PLATE_DOSA_") \
    X(unlockPooriPlate, "UNLOCK_PLATE_POORI_") \
    X(unlockOnionPlate, "UNLOCK_PLATE_ONION_") \
    X(unlockJalaibiPlates, "UNLOCK_PLATE_JALAIBI_") \
    X(unlockSheeraPlate, "UNLOCK_PLATE_SHEERA_") \
    X(unlockPrathaPlate, "UNLOCK_PLATE_PRATHA_") \
    X(unlockMandiPlate, "UNLOCK_PLATE_MANDI_") \
    X(unlockShawarmaPlates, "UNLOCK_PLATE_SHAWARMA_") \
    X(unlockShawarmaPlate, "UNLOCK_SHAWARMA_PLATE_ONION_")

// Machines, glasses, cups and makers (base + tier digit) (22)
#define KR_KEYS_MACHINE_TIERS(X) \
    X(unlockJuiceGlasses, "UNLOCK_JUICE_GLASSES_") \
    X(unlockLemonJuiceGlasses, "UNLOCK_LEMONJUICE_GLASSES_") \
    X(unlockBREAKFST_COFFEE, "UNLOCK_BREAKFASTCOFFEE_GLASSES_") \
    X(unlockDrinkGlasses, "UNLOCK_DRINK_GLASSES_") \
    X(unlockCoffeeBreakFastGlasses, "UNLOCK_COFFEEBREAKFAST_GLASSES_") \
    X(unlockSoupGlasses, "UNLOCK_SOUP_GLASSES_") \
    X(unlockWafleGlasses, "UNLOCK_WAFLE_GLASSES_") \
    X(unlockCoffeeGlasses, "UNLOCK_COFFEE_GLASSES_") \
    X(unlockSodaGlasses, "UNLOCK_JUICE_GLASSES_SODA_") \
    X(unlockIceCreamGlasses, "UNLOCK_JUICE_GLASSES_ICE_CREAM_") \
    X(unlockFriesPackets, "UNLOCK_FRIES_PACKET_") \
    X(unlockTeaCups, "UNLOCK_TEA_CUPS_") \
    X(unlockLassiGlasses, "UNLOCK_LASSI_GLASSES_") \
    X(unlockJuice_Suger_Cane_Glasses, "UNLOCK_JUICE_SUGER_CANE_GLASSES_") \
    X(unlockCoffee_Cups, "UNLOCK_COFFEE_CUP_") \
    X(upgradeCakeMaker, "UPGRADE_CAKE_MAKER_") \
    X(upgradePieMaker, "UPGRADE_PIE_MAKER_") \
    X(upgradeGolGappyMaker, "UPGRADE_GOL_GAPPY_MAKER_") \
    X(upgradeTandoor, "UPGRADE_TANDOOR_") \
    X(upgradeHummusMaking, "UPGRADE_HUMMUS_MAKING_") \
    X(upgradeHummusMakingCount, "UPGRADE_HUMMUS_MAKING_COUNT") \
    X(coinsUpgraded, "UPGRADED_COINS_")

// Add-ons, sauces and sweets (base + tier digit) (38)
#define KR_KEYS_ADDON_TIERS(X) \
    X(unlockTomato, "UNLOCK_TOMATO_") \
    X(unlockBread, "UNLOCK_BREAD_") \
    X(unlockFish, "UNLOCK_FISH_") \
    X(unlockGhinghaOranges, "UNLOCK_GHINGHA_ORANGES_") \
    X(unlockCheese, "UNLOCK_CHEESE_") \
    X(unlockYellowCream, "UNLOCK_CREAMYELLOW_") \
    X(unlockRedCream, "UNLOCK_CREAMRED_") \
    X(unlockPurpleCream, "UNLOCK_CREAMPURPLE_") \
    X(unlockStrawbrryAdOn, "UNLOCK_STRWBRYYADON_") \
    X(unlockPurpleBerryAdOn, "UNLOCK_PURPLEBERRYADON_") \
    X(unlockChocolateAdOn, "UNLOCK_CHOCOLATEADON_") \
    X(unlockOnionSalad, "UNLOCK_ONION_SALAD_") \
    X(unlockLettuce, "UNLOCK_LETTUCE_") \
    X(unlockButter, "UNLOCK_BUTTER_") \
    X(unlockGhingha, "UNLOCK_GHINGHA_") \
    X(unlockChinies_Rice_Salad, "UNLOCK_CHINIES_RICE_SALAD_") \
    X(unlockKitchup, "UNLOCK_KITCHUP_") \
    X(unlockChicken, "UNLOCK_CHIKEN_") \
    X(unlockFishKatchup, "UNLOCK_FISHKATCHUP_") \
    X(unlockFishMusterd, "UNLOCK_FISHMUSTERED_") \
    X(unlockBBQSauce, "UNLOCK_BBQ_SAUCE_") \
    X(unlockSauce, "UNLOCK_SAUCE_") \
    X(unlockPanCakeADon, "UNLOCK_PANCAKE_ADON_") \
    X(unlockFishSaladADon, "UNLOCK_FISHSALAD_ADON_") \
    X(unlockChiniesRiceSauce, "UNLOCK_CHINIES_RICE_SAUCE") \
    X(upgradeDosaSalad, "UPGRADE_DOSA_SALAD_") \
    X(unlockDosaSauce, "UNLOCK_DOSA_SAUCE_") \
    X(upgradePooriSauce, "UNLOCK_PORI_SAUCE_") \
    X(upgradePooriSald, "UNLOCK_POORI_SALAD_") \
    X(upgradeKheer, "UPGRADE_KHEER_") \
    X(unlockGulabJaman, "UNLOCK_GULAB_JAMAN_") \
    X(upgradePrathaSald, "UNLOCK_PRATHA_SALAD_") \
    X(upgradePrathaSauce, "UNLOCK_PRATHA_SAUCE_") \
    X(upgradeShawarmaSauce, "UPGRADE_SHAWARMA_SAUCE_") \
    X(unlockShawarmaFries, "UNLOCK_SHAWARMA_FRIES_") \
    X(upgradeMandiSalad, "UNLOCK_MANDI_SALAD_") \
    X(upgradeMandiSauce, "UNLOCK_MANDI_SAUCE_") \
    X(upgradeHotDogBurger, "UNLOCK_HOT_DOG_BURGER_")

// Dish upgrade tiers (base + tier digit) (29)
#define KR_KEYS_DISH_TIERS(X) \
    X(meatPattyUpgraded, "UPGRADED_MEAT_PATTY_") \
    X(meatShashlikUpgraded, "UPGRADED_MEAT_SHASHLIK_") \
    X(dessertUpgraded, "UPGRADED_DESSERT_") \
    X(meatCakeUpgraded, "UPGRADED_MEAT_CAKE_") \
    X(lobsterUpgraded, "RICE_MEAT_PATTY_") \
    X(breadBreakfastUpgraded, "UPGRADED_BREAKFAST_BREAD_") \
    X(eggBreakfastUpgraded, "UPGRADED_BREAKFAST_EGG_") \
    X(ghinghaUpgraded, "UPGRADED_GHINGA_") \
    X(panCakeBreakfastUpgraded, "UPGRADED_BREAKFAST_PANCAKE_") \
    X(fishBreakfastUpgraded, "UPGRADED_BREAKFAST_FISH_") \
    X(donutUpgraded, "DONUT_DESSERT_UPGRADE_") \
    X(meatFishUpgraded, "UPGRADED_MEAT_FISH_") \
    X(panCakeUpgraded, "UPGRADED_PANCAKE_") \
    X(butterBreakfastUpgraded, "UPGRADED_BREAKFAST_BUTTER_") \
    X(GhinghaSaladUpgraded, "UPGRADED_GHINGHA_SALAD_") \
    X(chiniesRiceUpgraded, "UPGRADED_CHINIES_RICE_") \
    X(cupCakeUpgraded, "UPGRADED_CUP_CAKE_") \
    X(sauceUpgraded, "UPGRADED_SAUCE_") \
    X(bhajiUpgraded, "UPGRADED_BHAJI_") \
    X(pooriUpgraded, "UPGRADED_POORI_") \
    X(dosaUpgraded, "UPGRADED_DOSA_") \
    X(kababUpgraded, "UPGRADED_KABAB_") \
    X(jalaibiUpgraded, "UPGRADED_JALAIBI_") \
    X(prathaUpgraded, "UPGRADED_PRATHA_") \
    X(mandiMeatUpgraded, "UPGRADED_MANDI_MEAT_") \
    X(mandiRiceUpgraded, "UPGRADED_MANDI_RICE_") \
    X(shawarmaBreadUpgraded, "UPGRADED_SHAWARMA_BREAD_") \
    X(ShawarmaMeatUpgraded, "UPGRADED_SHAWARMA_MEAT_") \
    X(ShawarmaMeatwithbreadUpgraded, "UPGRADED_SHAWARMA_MEAT_WITH_BREAD_")

// Item prices (64)
#define KR_KEYS_PRICES(X) \
    X(priceOfPattyBun, "priceOfPattyBun") \
    X(priceOfPatty, "priceOfPatty") \
    X(priceOfShashlik, "priceOfShashlik") \
    X(priceOfVegitable_Lettuce_Salad, "priceOfVegitable_LEmon_Salad") \
    X(priceOfChinies_Rice_Salad, "priceOfChinies_Rice_Salad") \
    X(priceOfVegitable_Tomato_Salad, "priceOfVegitable_Tomato_Salad") \
    X(priceOfOnion_Mix_Salad, "priceOfOnion_Mix_Salad") \
    X(priceOfSauce, "priceOfSauce_") \
    X(priceOfChinies_Rice_Sauce, "priceOfChinies_Rice_Sauce_") \
    X(priceOfKitchup, "priceOfKitchup_") \
    X(priceOfBBQ_Sauce, "priceOfBBQSauce_") \
    X(priceOfPattyBunSauce, "priceOfPattyBunSauce") \
    X(priceOfHotDog, "priceOfHotDog") \
    X(priceOfFish, "priceOfSausages") \
    X(priceOfChiniesRice, "priceOfChiniesRice") \
    X(priceOfIceCreamTopping, "priceOfIceCreamTopping") \
    X(priceOfDonutTopping, "priceOfDonutTopping") \
    X(priceOfCupCakeSyrup, "priceOfCupCakeSyrup") \
    X(priceOfCupCake, "priceOfCupCake") \
    X(priceOfDonut, "priceOfDonut") \
    X(priceOfPudding, "priceOfPudding") \
    X(priceOfPie, "priceOfPie") \
    X(priceOfPastrie, "priceOfPastrie") \
    X(priceOfDonutSyrup, "priceOfDonutSyrup") \
    X(priceOfHotDogSauce, "priceOfHotDogSauce") \
    X(priceOfColdDrink, "priceOfColdDrink") \
    X(priceOfBreakfastColdDrink, "priceOfBreakfastColdDrink") \
    X(priceOfLemonColdDrink, "priceOfLemonColdDrink") \
    X(priceOfSodaColdDrink, "priceOfSodaColdDrink") \
    X(priceOfIceCream, "priceOfIceCream") \
    X(priceOfShakeGlass, "priceOfShakeGlass") \
    X(priceOfFries, "priceOfFries") \
    X(priceOfCake, "priceOfCake") \
    X(priceOfNoodles, "priceOfNoodles") \
    X(priceOfRice, "priceOfRices") \
    X(priceOfGolGappy, "priceOfGolGappy_") \
    X(priceOfLassiGlass, "priceOfLassiGlass_") \
    X(priceOfBhaji, "priceOfBhaji_") \
    X(priceOfPoori, "priceOfPoori_") \
    X(priceOfDosa, "priceOfDosa_") \
    X(priceOfDosaSalad, "priceOfDosaSalad_") \
    X(priceOfDosaSauce, "priceOfDosaSauce_") \
    X(priceOfPooriSauce, "priceOfPooriSauce_") \
    X(priceOfPooriSalad, "priceOfPooriSalad_") \
    X(priceOfKabab, "priceOfKabab_") \
    X(priceOfKheer, "priceOfKheer_") \
    X(priceOfGulabJaman, "priceOfGulabJaman_") \
    X(priceOfJalaibi, "priceOfJalaibi_") \
    X(priceOfNan, "priceOfNan_") \
    X(priceOfJuiceSugerCane, "priceOfJuiceSugerCane_") \
    X(priceOfPrathaSalad, "priceOfPrathaSalad_") \
    X(priceOfPrathaSauce, "priceOfPrathaSauce_") \
    X(priceOfPratha, "priceOfPratha_") \
    X(priceOfShawarmaBread, "priceOfShawarmaBread") \
    X(priceOfShawarmaMeat, "priceOfShawarmaMeat") \
    X(priceOfShawarmaRedSouce, "priceOfShawarmaRedSouce") \
    X(priceOfShawarmaFries, "priceOfShawarmaFries") \
    X(priceOfMandiRice, "priceOfMandiRice") \
    X(priceOfMandiMeat, "priceOfMandiMeat") \
    X(priceOfMandiSalad, "priceOfMandiSalad") \
    X(priceOfMandiSouce, "priceOfMandiSouce") \
    X(priceOfHummus, "priceOfHummus") \
    X(priceOfCoffee, "priceOfCoffee") \
    X(priceOfHotTea, "priceOfHotTea")

// Machine and stove times (48)
#define KR_KEYS_TIMES(X) \
    X(timerOfCookingPattyStove, "timerOfCookingPattyStove") \
    X(timerOfCookingCakeStove, "timerOfCookingCakeStove") \
    X(timerOfCookingShashlikStove, "timerOfCookingShashlikStove") \
    X(timerOfCookingStove, "timerOfCookingStove") \
    X(timerOfBurnStove, "timerOfBurnStove") \
    X(timerOfCookingOven, "timerOfCookingOven") \
    X(timerOfBurnOven, "timerOfBurningOven") \
    X(instantCookingTime, "instantCookingTimeOfStove") \
    X(timerOfCookingFishStove, "timerOfCookingFishStove") \
    X(timerOfCookingChiniesRiceStove, "timerOfCookingChiniesRiceStove") \
    X(timerOfBurningPattyStove, "timerOfBurningPattyStove") \
    X(timerOfBurningCakeStove, "timerOfBurningCakeStove") \
    X(timerOfBurningFishStove, "timerOfBurningFishStove") \
    X(timerOfBurningShashlikStove, "timerOfBurningShashlikStove") \
    X(timerOfBurningChiniesRiceStove, "timerOfBurningChiniesRiceStove") \
    X(timerOfJuicer, "timerOfJuicer") \
    X(timerOfWafle, "timerOfWafle") \
    X(timerOfSodaMachine, "timerOfSOdaMachine") \
    X(timerOfIceCream, "timerOfIceCream") \
    X(timerOfFryer, "timerOfFryer") \
    X(timerOfCakeMaking, "timerOfCakeMaking") \
    X(timerOfPieMaking, "timerOfPieMaking") \
    X(timerOfgolGappyMaking, "timerOfGolGappyMaking") \
    X(timerOfChattiLasi, "timerOfChattiLasi_") \
    X(timerOfCookingBhajiStove, "timerOfCookingBhajiStove_") \
    X(timerOfBurningbhajiStove, "timerOfBurningBhajiStove_") \
    X(timerOfCookingPooriStove, "timerOfCookingPooriStove_") \
    X(timerOfBurningPooriStove, "timerOfBurningPooriStove_") \
    X(timerOfCookingDosaStove, "timerOfCookingDosaStove_") \
    X(timerOfBurningDosaStove, "timerOfBurningDosaStove_") \
    X(timerOfCookingKababStove, "timerOfCookingKababStove_") \
    X(timerOfBurningKababStove, "timerOfBurningKababStove_") \
    X(timerOfCookingPrathaStove, "timerOfCookingPrathaStove_") \
    X(timerOfBurningPrathaStove, "timerOfBurningPrathaStove_") \
    X(timerOfTandoor, "timerOfTandoor") \
    X(timerOfSugerCaneMachine, "timerOfSugerCaneMachine_") \
    X(timerOfCookingJalaibiStove, "timerOfCookingJalaibiStove_") \
    X(timerOfBurningJalaibiStove, "timerOfBurningJalaibiStove_") \
    X(timerOfCookingShawarmaStove, "timerOfCookingShawarmaStove") \
    X(timerOfBurningShawarmaStove, "timerOfBurningShawarmaStove") \
    X(timerOfCookingShawarmaMeatStove, "timerOfCookingShawarmaMeatStove") \
    X(timerOfBurningShawarmaMeatStove, "timerOfBurningShawarmaMeatStove") \
    X(timerOfCookingMandiRiceCookerStove, "timerOfCookingMandiRiceCookerStove") \
    X(timerOfBurningMandiRiceCookerStove, "timerOfBurningMandiRiceCookerStove") \
    X(timerOfCookingMandiMeatStove, "timerOfCookingMandiMeatStove") \
    X(timerOfBurningMandiMeatStove, "timerOfBurningMandiMeatStove") \
    X(timerOfHummusMachine, "timerOfHummusMachine") \
    X(timerOfTeaMaker, "timerOfTeaMaker")

// Hands the macro X to every group, and each group calls it once per row with a field name and its
// text. The rows carry no separators, so X must bring its own: the declaring macro below ends in a
// semicolon, the one in the source file in a comma. A new group has to be added here, or its rows
// produce neither a member nor a list entry. Keep line comments out of the rows: the trailing
// backslash joins lines before comments are removed, so one comment would swallow every row after
// it.
#define KR_ALL_KEYS(X) \
    KR_KEYS_CURRENCIES(X) \
    KR_KEYS_BOOSTS(X) \
    KR_KEYS_BONUS_LEVEL(X) \
    KR_KEYS_MAP_PROGRESS(X) \
    KR_KEYS_ENERGY_AND_SPIN(X) \
    KR_KEYS_SETTINGS_AND_ADS(X) \
    KR_KEYS_STATISTICS(X) \
    KR_KEYS_TUTORIAL(X) \
    KR_KEYS_UNLOCKED_BY_NAME(X) \
    KR_KEYS_STOVE_UNLOCKS(X) \
    KR_KEYS_PLATE_UNLOCKS(X) \
    KR_KEYS_MACHINE_TIERS(X) \
    KR_KEYS_ADDON_TIERS(X) \
    KR_KEYS_DISH_TIERS(X) \
    KR_KEYS_PRICES(X) \
    KR_KEYS_TIMES(X)
// clang-format on

class GameConstants {
public:
    // Everything here is static, so an object would hold nothing. Deleting the constructor turns
    // an attempt such as a local GameConstants variable into a compile error; members are reached
    // through the class name.
    GameConstants() = delete;

// For the row X(totalGems, "TotalGemsOfTheGame") this yields a constant string member totalGems
// holding that text. The inline keyword lets the definition sit in a header included by many
// sources while the program still has one object per key, so the address that keyFields() stores
// is the same one everywhere. Two rows with the same field name fail to compile, but two rows with
// the same text do not: both members would then quietly read and write one stored value. Check a
// new text against the whole table before adding it.
#define KR_DECLARE_KEY(field, text) static inline const std::string field = text;
    // Expands to one public member per row, in table order. The field name is free to differ from
    // the text, and often does: priceOfFish is stored as "priceOfSausages" and lobsterUpgraded as
    // "RICE_MEAT_PATTY_". When looking for a setting in a saved database, search by the text, not
    // by the field. Renaming a field touches only code, while changing its text cuts players off
    // from the value saved under the old one. The helper macro is undefined right after, so it
    // does not leak into including sources.
    KR_ALL_KEYS(KR_DECLARE_KEY)
#undef KR_DECLARE_KEY

    // First part of the side-target hint step IDs ("UseForSidetutprial1" ...).
    static inline const std::string sideTargetTutorial = "UseForSidetutprial";

    // By side-target number: 0 none, 1 burnt item, 2 thrown-away item, 3 angry customer.
    static inline const std::array<std::string, 4> sideTargetText = {
        "",
        "No Item should BURN!",
        "Don't DISPOSE any item!",
        "No Customer should get ANGRY!",
    };

    // The position is the meaning: a text is found by its index, and the number after each line is
    // that index. Equal texts are kept as separate entries, such as "Tap on plate" at 2, 5 and 14,
    // so that each index keeps its own wording; merging them would shift the later ones. Add new
    // texts at the end and raise 59 to match. Too many entries fail to compile, but too few do
    // not: dropping one line in the middle would move every later text down by one and leave index
    // 58 as an empty string.
    static inline const std::array<std::string, 59> tutorialText = {
        "Tap on steak",  // 0
        "Tap on cooked steak",  // 1
        "Tap on plate",  // 2
        "Tap on fish",  // 3
        "Tap on fried fish",  // 4
        "Tap on plate",  // 5
        "Tap on cake",  // 6
        "Tap on glass",  // 7
        "Tap on mix salad",  // 8
        "Tap on sauce",  // 9
        "Tap on ketchup",  // 10
        "Tap on salad",  // 11
        "Tap on shashlik.",  // 12
        "Tap on cooked shahslik",  // 13
        "Tap on plate",  // 14
        "Tap on rice",  // 15
        "Tap on fried rice",  // 16
        "Tap on plate",  // 17
        "Tap on pie",  // 18
        "Tap on glass",  // 19
        "Tap on mix salad",  // 20
        "Tap on mix salad",  // 21
        "Tap on BBQ Sauce",  // 22
        "Tap on Manchurian sauce",  // 23
        "Tap on cake",  // 24
        "Tap on oven",  // 25
        "Tap to Cook",  // 26
        "Tap on cooked item",  // 27
        "Tap on plate",  // 28
        "Tap to Cook",  // 29
        "Tap on cooked item",  // 30
        "Tap to Cook",  // 31
        "Tap on cooked item",  // 32
        "Tap on plate",  // 33
        "Tap on glass",  // 34
        "Tap on side order",  // 35
        "Tap on plate",  // 36
        "Tap on Salad",  // 37
        "Tap on Onion",  // 38
        "Tap on plate",  // 39
        "Tap on sauce",  // 40
        "Tap on sauce",  // 41
        "Tap to Cook",  // 42
        "Tap on cooked item",  // 43
        "Tap to pick",  // 44
        "Tap on plate",  // 45
        "Tap to Cook",  // 46
        "Tap on cooked item",  // 47
        "Tap to Cook",  // 48
        "Tap on cooked item",  // 49
        "Tap on plate",  // 50
        "Tap on glass",  // 51
        "Tap on side order",  // 52
        "Tap on plate",  // 53
        "Tap on Sweet",  // 54
        "Tap on sauce",  // 55
        "Tap on Sweet",  // 56
        "Tap on Salad",  // 57
        "Tap Here",  // 58
    };

    // Levels whose first job runs a tutorial set-up.
    static constexpr std::array<int32_t, 5> levelNumberForTutorial = {1, 21, 41, 81, 121};
    // Looks only at the level number. The tutorial belongs to the first job of such a level, so a
    // caller that cares about the job has to test that separately. Level 41 gives true at the
    // third entry; 42, 0 and negative numbers match nothing and give false. Being constexpr, it
    // can also be evaluated at compile time when the level is a constant.
    static constexpr bool isTutorialLevel(int32_t level) {
        // A plain scan is enough for five entries and does not depend on their order. The array is
        // the only place to change when a tutorial level is added or removed, together with the
        // size in its type: a size larger than the list would fill the rest with zeros, and level
        // 0 would then count as a tutorial level.
        for (int32_t l : levelNumberForTutorial)
            if (l == level) return true;
        return false;
    }

    // The customer animator's integer parameter and its values.
    static inline const std::string customerState = "Customer State";
    // These numbers are a contract with the customer animator: it is driven by the integer
    // parameter named above, so a value changed here without the same change in the animator would
    // select another state or none. Renumbering them to insert a state in the middle has the same
    // effect; a new state takes the next free number, 5. Zero is the moving state, which is also
    // what a zero-initialised integer holds.
    static constexpr int32_t moveAnimCustomer = 0;
    static constexpr int32_t hyAnimCustomer = 1;
    static constexpr int32_t normalAnimCustomer = 2;
    static constexpr int32_t smileAnimCustomer = 3;
    // The values do not form a scale from good to bad, since moving is 0 and smiling is 3, just
    // below angry. Compare for equality with a named constant rather than with less-than or
    // greater-than.
    static constexpr int32_t angryAnimCustomer = 4;

    // Game-services identifiers. Never change these once shipped:
    // achievment80000CoinsSpent is also the stored key of the spent-coins reward.
    static inline const std::string achievment500Customers = "kr_ach_500_customers";
    // This identifier and the ones around it are plain strings outside the key table, so they do
    // not appear in keyFields(). They all share one type, which means that passing the dishes
    // identifier where the drinks one belongs compiles without a warning.
    static inline const std::string achievment500Dishes = "kr_ach_500_dishes";
    static inline const std::string achievment100Drinks = "kr_ach_100_drinks";
    // This text has two roles, so a change would break both: the game service would no longer know
    // the achievement, and the reward state saved under it would no longer be found. It is a
    // different entry from the key field achievment8000CoinsSpentUnlocked, whose stored text is
    // "80000CoinsSpentUnlocked". A tool that walks keyFields() sees that field but not this one,
    // although this one names stored data too.
    static inline const std::string achievment80000CoinsSpent = "kr_ach_80000_coins_spent";
    static inline const std::string achievmentNewWorldUnlock = "kr_ach_new_world_unlock";
    // Leaderboard identifiers carry the "kr_lb_" prefix and achievement identifiers "kr_ach_". As
    // both are ordinary strings, the prefix is the quickest way to tell in a log or a debugger
    // which kind was passed.
    static inline const std::string coinsLeaderBoard = "kr_lb_coins";
    static inline const std::string gemsLeaderBoard = "kr_lb_gems";
    // Kept as text although it is all digits. The number has twelve digits and would not fit a
    // 32-bit integer, so code that needs it as a number must parse it into a 64-bit type.
    static inline const std::string app_ID = "731864025190";

    // Run-time values, not stored: they start again at every launch.
    // The reason of the rewarded video asked for last ("GameComplete", "SkipLevel",
    // "MainMenucheck", "ShopCheck").
    static inline std::string checkForWatchVideo = "CheckForRewardedVideo";
    // Index of the chosen language, 0 to 6; set by the language loader.
    static inline int32_t selectedLanguage = 0;

    // A base key joined with a suffix (tier, slot, level number, object name).
    static std::string key(std::string_view base, int64_t suffix);
    // Both overloads append the suffix directly and add no separator, so any underscore has to be
    // part of the base. key(unlockTomato, 2) gives "UNLOCK_TOMATO_2", while
    // key(unlockChiniesRiceSauce, 2) gives "UNLOCK_CHINIES_RICE_SAUCE2". An empty suffix returns
    // the base unchanged. The argument's type picks the overload: the string "2" comes here, but
    // the character '2' converts to an integer and is appended as its code, "50" in ASCII. A null
    // character pointer is not allowed as either text. The result is a new string that does not
    // refer to the arguments.
    static std::string key(std::string_view base, std::string_view suffix);

    // Adds 1 to a stored count (stopping at the 32-bit limit) and returns the new count.
    static int32_t addToStoredCount(const std::string& key);

    // Every key field by name, in declaration order (for checks and tools).
    struct KeyField {
        // The member's C++ name, such as "totalCoins", made by the preprocessor from the row
        // itself. It points at a string literal, so it stays valid for the whole run and must not
        // be freed. This is the name to print in a report; it is not what the settings store is
        // asked for.
        const char* field;
        // Points at the GameConstants member itself rather than holding a copy, so comparing this
        // pointer with the address of a member tells which key a row stands for. It is never null
        // in the rows of keyFields(), and the string it leads to is constant. For a key that takes
        // a suffix this is only the base: the row for unlockPlates leads to "UNLOCK_PLATE_", while
        // the stored entries are "UNLOCK_PLATE_1" and so on.
        const std::string* key;
    };
    // The list is built on the first call and the same one is returned afterwards, so the
    // reference can be kept; C++ makes that first build happen once even when several threads call
    // together. It starts with totalCoins and ends with timerOfTeaMaker, following the order of
    // the groups in KR_ALL_KEYS. Only table rows are included: the hint prefix, the animator
    // parameter, the service identifiers and the run-time values are left out. A check for
    // duplicate texts can compare the strings behind the key pointers, which the compiler does not
    // do.
    static const std::vector<KeyField>& keyFields();
};
