/*
 * Loads one job of a level from a JSON table into the economy's fields, and keeps the player's
 * currencies, boosts and energy timer in the stored settings. The table must be parsed before a
 * job can be picked: start() does both, and initializeData() can then switch jobs without parsing
 * again. Most balance changes go through addToStored(), which reads the stored total, adds to it,
 * limits it, and updates both the store and a mirror field. The getters here read the store and
 * not the mirrors, so the store is what counts.
 */
#include "foundation/ItemsEconomy.h"

#include <limits>

#include "foundation/achievementManager.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "services/CustomAnalytics.h"

namespace {

// Compared with the running total of coins spent, not with one purchase or the current balance.
constexpr int32_t spentCoinsForReward = 80000;
constexpr int32_t gemsForSpentCoins = 5;

// One job as read from the table, committed to the economy only when whole.
struct JobLoad {
    int32_t targetTime = 0;
    int32_t targetDishes = 0;
    int32_t targetThumbsUp = 0;
    int32_t targetCoins = 0;
    int32_t targetKeys = 0;
    // Zero-based index of the job that carries the level's key, unlike targetKeys, which is the
    // chosen job's own "Key" value.
    int32_t keyNumber = 0;
    int32_t targetCustomerTime = 0;
    int32_t sideTarget = 0;
    int32_t gpNumber = 0;
    std::vector<int32_t> unlockItemNumbers;
    std::vector<std::vector<std::string>> customers;
};

} // namespace

void ItemsEconomy::awake() {
    eng::registerSingleton(this, instance);
}

void ItemsEconomy::start() {
    // An object that is not the registered instance loads nothing, so the table is parsed only for
    // the one reached through instance.
    if (instance.get() != this) return;
    auto text = eng::resources::loadText("GameData");
    if (!text) {
        eng::log::error("ItemsEconomy: the level table \"GameData\" is missing");
        return;
    }
    if (loadLevelTable(*text)) initializeData(82, 1);
}

bool ItemsEconomy::loadLevelTable(const std::string& text) {
    try {
        // A parse error throws before either assignment, so a failed load leaves the earlier table
        // and its text in place.
        orderData = eng::JsonNode::parse(text, "GameData");
        readerJsonData = text;
        return true;
    } catch (const eng::JsonError& e) {
        eng::log::error("ItemsEconomy: ", e.what());
        return false;
    }
}

namespace {

// n for a member named exactly "Order n" with n from 1 to `orders`, else 0.
int orderNumberOf(const std::string& name, int orders) {
    static const std::string prefix = "Order ";
    // At least one and at most nine digits may follow the prefix; nine digits reach 999999999,
    // which still fits an int, so the sum below cannot overflow.
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 9 || name.compare(0, prefix.size(), prefix) != 0)
        return 0;
    // Refuses "Order 0" and padded forms such as "Order 01", so each number has a single spelling
    // and two members cannot claim one slot.
    if (name[prefix.size()] == '0') return 0;
    int n = 0;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        // For "Order 12", n goes 0, 1, 12; with fewer than 12 members the result is then 0.
        n = n * 10 + (name[i] - '0');
    }
    return n <= orders ? n : 0;
}

} // namespace

// Picks a job and replaces the current one, or returns false and changes no field. The level
// number indexes the table as given, while the job number counts from 1: job 1 is read at index 0.
// Everything is read into a local JobLoad first, so a bad value late in the customer list cannot
// leave half of one job mixed with half of another.
bool ItemsEconomy::initializeData(int32_t levelNumberFromLevel, int32_t subLevelNumberFromLevel) {
    if (!orderData) {
        eng::log::error("ItemsEconomy: no level table; level ", levelNumberFromLevel, " job ",
                        subLevelNumberFromLevel, " not loaded");
        return false;
    }
    const int32_t jobIndex = subLevelNumberFromLevel - 1;
    JobLoad load;
    // Starts from the present value, so a level in which no job has "Key" equal to 1 keeps the
    // earlier keyNumber.
    load.keyNumber = keyNumber;
    try {
        const eng::JsonNode level = (*orderData)[0][levelNumberFromLevel];
        const eng::JsonNode job = level[jobIndex][0];
        load.targetTime = job["Time"].asInt();
        eng::log::debug("Time: ", load.targetTime);
        load.targetDishes = job["Dishes"].asInt();
        load.targetThumbsUp = job["Thumbs Up"].asInt();
        load.targetCoins = job["Coins"].asInt();
        load.targetKeys = job["Key"].asInt();
        // The key is searched for in the whole level, not just the chosen job. The loop does not
        // stop at a match, so the last one wins: keys 0, 1, 0, 1 give keyNumber 3.
        const int jobs = level.count();
        for (int i = 0; i < jobs; ++i)
            if (level[i][0]["Key"].asInt() == 1) load.keyNumber = i;
        load.targetCustomerTime = job["Customer Time"].asInt();
        load.sideTarget = job["Side Target Number"].asInt();
        load.gpNumber = job["GP_NO"].asInt();
        const eng::JsonNode unlocks = job["Unlock Items"];
        const int unlockCount = unlocks.count();
        for (int i = 0; i < unlockCount; ++i) load.unlockItemNumbers.push_back(unlocks[i].asInt());
        const eng::JsonNode customers = job["Customers"];
        const int customerCount = customers.count();
        for (int c = 0; c < customerCount; ++c) {
            const eng::JsonNode customer = customers[c];
            // Members are found by name, so their written order does not matter;
            // one walk over them finds every "Order n" (a search per order
            // would make a long list quadratic).
            const int orders = customer.count();
            // Slot n - 1 holds a pointer to the value of "Order n", not a copy. A slot stays null
            // when its number is missing: with the two members "Order 1" and "Order 3", 3 exceeds
            // the count and is ignored, slot 1 stays null, and the named read of "Order 2" below
            // fails the whole load.
            std::vector<const eng::ordered_json*> byNumber(static_cast<size_t>(orders), nullptr);
            for (const auto& member : customer.raw().items()) {
                const int n = orderNumberOf(member.key(), orders);
                if (n > 0) byNumber[static_cast<size_t>(n - 1)] = &member.value();
            }
            std::vector<std::string> list;
            list.reserve(byNumber.size());
            for (int n = 1; n <= orders; ++n) {
                const eng::ordered_json* order = byNumber[static_cast<size_t>(n - 1)];
                // The named read only when something is wrong: it throws with the path.
                list.push_back(order && order->is_string() ? order->get<std::string>()
                                                           : customer["Order " + std::to_string(n)].asString());
            }
            load.customers.push_back(std::move(list));
        }
    } catch (const eng::JsonError& e) {
        eng::log::error("ItemsEconomy: level ", levelNumberFromLevel, " job ", subLevelNumberFromLevel,
                        " not loaded, the previous level stays: ", e.what());
        return false;
    }

    // The commit starts here. No JSON is read past this point, so a table error can no longer
    // interrupt it.
    levelNumber = levelNumberFromLevel;
    // Stored zero-based, one less than the argument.
    subLevelNumber = jobIndex;
    targetTime = load.targetTime;
    targetDishes = load.targetDishes;
    targetThumbsUp = load.targetThumbsUp;
    targetCoins = load.targetCoins;
    targetKeys = load.targetKeys;
    keyNumber = load.keyNumber;
    targetCustomerTime = load.targetCustomerTime;
    sideTarget = load.sideTarget;
    gpNumber = load.gpNumber;
    unlockItemNumbers = std::move(load.unlockItemNumbers);
    levelDataList.clear();
    for (auto& list : load.customers) levelDataList.push_back(std::move(list));
    // Taken from the list just filled, so the count and the customers agree.
    totalCustomerOfLevel = static_cast<int32_t>(levelDataList.size());
    return true;
}

// ---- prices and times --------------------------------------------------------

int32_t ItemsEconomy::readStored(const std::string& key, int32_t def) { return eng::Settings::getInt(key, def); }

void ItemsEconomy::writeStored(const std::string& key, int32_t value) { eng::Settings::setInt(key, value); }

// Builds the table on the first call and returns the same rows afterwards. KR_ECONOMY_PROPERTIES
// applies the row macro to each property, so a property added to that list gets its row without a
// change here.
const std::vector<ItemsEconomy::PropertyRow>& ItemsEconomy::propertyRows() {
// Getter and setter share one name, so each static_cast selects the overload by its signature; a
// bare member pointer would be ambiguous.
#define KR_PROPERTY_ROW(property, keyField, defaultField, written)                                      \
    {#property, &GameConstants::keyField, &ItemsEconomy::defaultField, written,                         \
     static_cast<int32_t (ItemsEconomy::*)() const>(&ItemsEconomy::property),                           \
     static_cast<void (ItemsEconomy::*)(int32_t)>(&ItemsEconomy::property)},
    static const std::vector<PropertyRow> rows = {KR_ECONOMY_PROPERTIES(KR_PROPERTY_ROW)};
#undef KR_PROPERTY_ROW
    return rows;
}

// ---- currency and boost store ---------------------------------------------------

int32_t ItemsEconomy::saturate(int64_t value) {
    // The limits are 64-bit so that the comparison happens before narrowing: 2147483650 becomes
    // 2147483647 instead of wrapping to a negative number.
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value < lo ? lo : value > hi ? hi : value);
}

// Adds delta, which may be negative, to the stored value and returns the new total. A missing key
// counts as 0, and mirror may be null when no field follows the key. The only limit is the int32
// range; no floor at zero is applied.
int32_t ItemsEconomy::addToStored(const std::string& key, int64_t delta, int32_t* mirror) {
    const int32_t total = saturate(static_cast<int64_t>(eng::Settings::getInt(key, 0)) + delta);
    if (mirror) *mirror = total;
    eng::Settings::setInt(key, total);
    return total;
}

int32_t ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME() const { return readStored(GameConstants::totalCoins, 0); }

// Adds value instead of replacing the balance: with 200 stored, passing 50 leaves 250. The earned
// total grows by the same amount, and spending does not lower it.
void ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME(int32_t value) {
    addToStored(GameConstants::totalCoins, value, &totalCoinsOfGame);
    addToStored(GameConstants::totalEarnedCoins, value, &totalEarnedCoinsOfGame);
}

// Counts the spending, pays the one-time gem reward if it is due, then lowers the balance. With
// 79950 spent before, a purchase of 100 brings the count to 80050 and pays 5 gems; the next
// purchase finds the flag set and pays none.
void ItemsEconomy::SUBTRACT_TOTAL_COINS_OF_GAME(int32_t coins) {
    const int32_t spent = addToStored(GameConstants::SpentTotalCoins, coins, nullptr);
    const std::string& rewardFlag = GameConstants::achievment80000CoinsSpent;
    if (spent >= spentCoinsForReward && eng::Settings::getInt(rewardFlag, 0) == 0) {
        eng::log::debug("unlocked");
        // Set before the gems are added, so the reward is already marked as paid when the balance
        // changes.
        eng::Settings::setInt(rewardFlag, 1);
        SET_GET_TOTAL_GEMS_OF_GAME(gemsForSpentCoins);
    }
    eng::log::debug("Hello ", spent);
    // Widened before the minus sign, because negating the smallest int32 would overflow.
    addToStored(GameConstants::totalCoins, -static_cast<int64_t>(coins), &totalCoinsOfGame);
    CustomAnalytics::spent_virtual_currency("coins", coins);
}

int32_t ItemsEconomy::GET_SPENT_COINS() const { return readStored(GameConstants::SpentTotalCoins, 0); }

int32_t ItemsEconomy::SET_GET_TOTAL_EARNED_COINS_OF_GAME() const {
    return readStored(GameConstants::totalEarnedCoins, 0);
}

int32_t ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME() const { return readStored(GameConstants::totalGems, 0); }

// Adds value to the stored gems, as the coin setter does. The achievement statistic is optional:
// without its instance the gems are still stored and only the count is skipped. The reward from
// spending coins also comes through here, so it counts as gems earned.
void ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME(int32_t value) {
    const int32_t total = saturate(static_cast<int64_t>(readStored(GameConstants::totalGems, 0)) + value);
    if (achievementManager::instance) {
        achievementManager::addToStatistic(&Player_Stat::gems_earned, value);
    } else {
        eng::log::warn("ItemsEconomy: no achievements record; gems_earned not counted");
    }
    totalGemsOfGame = total;
    writeStored(GameConstants::totalGems, total);
    CustomAnalytics::earn_virtual_currency("gems", value);
}

void ItemsEconomy::SUBTRACT_TOTAL_GEMS_OF_GAME(int32_t gems) {
    addToStored(GameConstants::totalGems, -static_cast<int64_t>(gems), &totalGemsOfGame);
    CustomAnalytics::spent_virtual_currency("gems", gems);
}

int32_t ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME() const { return readStored(GameConstants::totalEnergy, 0); }

void ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME(int32_t value) {
    addToStored(GameConstants::totalEnergy, value, &totalEnergyOfGame);
    CustomAnalytics::earn_virtual_currency("energy", 1);
}

void ItemsEconomy::SUBTRACT_TOTAL_ENERGY_OF_GAME(int32_t energy) {
    addToStored(GameConstants::totalEnergy, -static_cast<int64_t>(energy), &totalEnergyOfGame);
    CustomAnalytics::spent_virtual_currency("energy", 1);
}

int32_t ItemsEconomy::SET_GET_TOTAL_CUPCAKE_OF_GAME() const { return readStored(GameConstants::totalCupCakes, 0); }

void ItemsEconomy::SET_GET_TOTAL_CUPCAKE_OF_GAME(int32_t value) {
    addToStored(GameConstants::totalCupCakes, value, &cupCakes);
}

void ItemsEconomy::SUBTRACT_TOTAL_CUPCAKE_OF_GAME(int32_t cupcakes) {
    addToStored(GameConstants::totalCupCakes, -static_cast<int64_t>(cupcakes), &cupCakes);
}

int32_t ItemsEconomy::GET_KEYS() const { return readStored(GameConstants::keyValue, 0); }

int32_t ItemsEconomy::SET_GET_TOTAL_MINUTES_OF_GAME_ENERGY() const {
    return readStored(GameConstants::minSavedForEnergy, 0);
}

// Replaces the stored minutes, unlike the currency setters, which add.
void ItemsEconomy::SET_GET_TOTAL_MINUTES_OF_GAME_ENERGY(int32_t value) {
    minForEnergy = value;
    writeStored(GameConstants::minSavedForEnergy, value);
}

int32_t ItemsEconomy::SET_GET_TOTAL_SECONDS_OF_GAME_ENERGY() const {
    return readStored(GameConstants::secSavedForEnergy, 0);
}

// Also replaces. Minutes and seconds have separate keys and nothing is carried between them here,
// so a caller sets both.
void ItemsEconomy::SET_GET_TOTAL_SECONDS_OF_GAME_ENERGY(int32_t value) {
    secForEnergy = value;
    writeStored(GameConstants::secSavedForEnergy, value);
}

// Generates the getter, the adding setter and the subtracting method of one boost. keyField is
// looked up in GameConstants, while mirror is a field of this class that receives the new total.
#define KR_BOOST_STORE(NAME, keyField, mirror)                                                           \
    int32_t ItemsEconomy::SET_GET_TOTAL_BOOST_##NAME() const { return readStored(GameConstants::keyField, 0); } \
    void ItemsEconomy::SET_GET_TOTAL_BOOST_##NAME(int32_t value) {                                        \
        addToStored(GameConstants::keyField, value, &mirror);                                             \
    }                                                                                                     \
    void ItemsEconomy::SUBTRACT_TOTAL_BOOST_##NAME(int32_t boosts) {                                      \
        addToStored(GameConstants::keyField, -static_cast<int64_t>(boosts), &mirror);                     \
    }
// In the AUTO_SERVE_CUSTOMER row the key and the mirror share a name but are different things: the
// macro qualifies the first with GameConstants, and the second is the member field.
KR_BOOST_STORE(NO_BURN, numberOfNoBurnBoosts, numberOfAvailableNoBurnBoost)
KR_BOOST_STORE(INSTANT_COOK, numberOfInstantCookBoosts, numberOfAvailableInstantCookBoost)
KR_BOOST_STORE(NO_CUSTOMER_ANGRY, numberOfCustomerBoosts, numberOfAvailableCustomerBoost)
KR_BOOST_STORE(DOUBLE_COINS, numberOfDoubleCoinsBoosts, numberOfAvailableDobleCoinsBoost)
KR_BOOST_STORE(AUTO_SERVE_CUSTOMER, numberOfAutoServeCustomerBoosts, numberOfAutoServeCustomerBoosts)
#undef KR_BOOST_STORE

int32_t ItemsEconomy::coinsForWatchVideo(int32_t coinsEarned) {
    // Up to 500 coins the payout is a flat 2, and above 2000 a flat 100. In between it is the
    // distance to the next multiple of 500: 700 gives 300, 1400 gives 100, and exactly 1000 gives
    // 0. The tests run in rising order, so each one needs only its upper bound.
    const int32_t c = coinsEarned;
    if (c <= 500) return 2;
    if (c <= 1000) return 1000 - c;
    if (c <= 1500) return 1500 - c;
    if (c <= 2000) return 2000 - c;
    return 100;
}
