/*
 * Fills a SoundManager with the names of its clips. Sounds with variants get a numbered list
 * through the helper, while music and single effects are named directly. It only assigns names, so
 * calling it again gives the same result.
 */
#include "scenes/SoundClips.h"

#include <string>

#include "foundation/SoundManager.h"

namespace {

// "pop_up" -> pop_up_1 ... pop_up_n: distinct clips, so a random pick is heard.
SoundManager::Clips numbered(const std::string& base, int n) {
    // numbered("trash", 2) gives "trash_1" and "trash_2"; a count below one gives an empty list.
    // File numbers start at 1 but list indexes at 0.
    SoundManager::Clips out;
    for (int i = 1; i <= n; ++i) out.push_back(base + "_" + std::to_string(i));
    return out;
}

} // namespace

void configureSoundClips(SoundManager& s) {
    // Four separate tracks, listed by number from 0, unlike the clips made by numbered.
    s.gamePlayMusic = {"music_kitchen_0", "music_kitchen_1", "music_kitchen_2", "music_kitchen_3"};
    s.mainMenuMusic = "music_menu";
    s.levelSelectionMusic = "music_map";

    // The level-end screen plays element 1 of levelComplete and the reward
    // collection element 2 of coinsAdd, so those lists need that many.
    s.levelComplete = numbered("level_complete", 2);
    s.levelFail = numbered("level_fail", 2);
    s.popUp = numbered("pop_up", 3);
    s.popDown = numbered("pop_down", 3);   // the pop-ups played backwards
    s.buttons = numbered("button", 3);
    // Element 2 is "coins_add_3", so three is the least this list can hold.
    s.coinsAdd = numbered("coins_add", 3);
    s.coinsSubtract = numbered("coins_subtract", 2);
    s.clock = numbered("clock", 2);
    s.customerEnter = numbered("customer_enter", 2);
    s.customerLeave = numbered("customer_leave", 2);
    s.sparckles = numbered("sparkle", 3);
    s.itemCook = numbered("item_cooked", 2);
    s.trash = numbered("trash", 2);
    s.itemPlaced = numbered("item_placed", 2);
    s.itemUnlock = numbered("item_unlock", 2);
    // Three moods for each of two voices, three clips each, so eighteen files are expected.
    s.maleWaiting = numbered("male_waiting", 3);
    s.maleHappy = numbered("male_happy", 3);
    s.maleAngry = numbered("male_angry", 3);
    s.femaleWaiting = numbered("female_waiting", 3);
    s.femaleHappy = numbered("female_happy", 3);
    s.femaleAngry = numbered("female_angry", 3);

    // From here on each field is one fixed clip. Field and file spellings differ in places, as in
    // wafleSound and "waffle_machine", so copy the file name from the right side.
    s.coinsCount = "coins_count";
    s.coinsThrough = "coins_through";
    s.wafleSound = "waffle_machine";
    s.microWaveSound = "microwave";
    s.orderGoing = "order_going";
    s.orderServe = "order_serve";
    s.cakeOrPiePlace = "cake_place";
    s.comboActive = "combo";
    s.powerUpActive = "powerup";
    s.levelButtonAppear = "level_button";
    s.upgradeItem = "upgrade";
    s.placePlate = "place_plate";
    s.itemRecieve = "item_receive";
    s.itemBurnt = "item_burnt";
    s.itemPick = "item_pick";
    s.boiling = "boiling";
    s.fryingComplete = "frying_complete";
    s.frying = "frying";
    s.itemTap = "item_tap";
    s.wrongPick = "wrong_pick";
    s.pouring = "pouring";
    s.Teapouring = "tea_pouring";
    s.ovenDoorOpen = "oven_door_open";
    s.ovenDoorClose = "oven_door_close";
    s.oven = "oven";
    s.saucePouring = "sauce_pouring";
    s.itemThrow = "item_throw";
    s.golGappyMaking = "gol_gappa";
    s.typing = "typing";
    s.dosaMaking = "dosa";
    s.iceCream = "ice_cream";
    s.grilling = "grilling";
    s.grinder = "grinder";
    s.chopping = "chopping";
    s.spining = "spinning";
    s.spinStoped = "spin_stopped";
}
