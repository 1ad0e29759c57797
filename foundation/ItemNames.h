#pragma once
// Every ingredient name in the game, in one place. A plate appends the
// `nameOfItem` of each thing put on it and the order catalogue matches those
// names, so stations, plates and the catalogue must all name their items from
// here. The order-bubble picture of an ingredient carries the same name.
//
// Rules of thumb for scene code:
// - a dish plate's `nameOfItem` is its *Plate constant;
// - a cooked item's `nameOfItem` is its cookable constant (Patty, Fish, ...);
// - an add-on station's `nameOfItem` is its add-on constant (Tomato, ...);
// - single servable things (glasses, cups, pies, naan, ...) carry no name on a
//   plate; their constant only names the picture shown in the order bubble.

namespace ItemNames {

// --- burgers and hot dogs (first kitchen)
// The bun stores give their clones the fixed names "V-T" and "V-P". The burger
// and hot-dog plates carry the same names, so a bun on a plate never changes
// the dish it makes.
inline constexpr const char* PattyPlate = "V-T";
inline constexpr const char* PattyBun = PattyPlate;
inline constexpr const char* Patty = "Patty";
inline constexpr const char* Tomato = "Tomato";
inline constexpr const char* Ketchup = "Ketchup";

inline constexpr const char* FishPlate = "V-P";
inline constexpr const char* SausageBun = FishPlate;
inline constexpr const char* Fish = "Fish";
inline constexpr const char* Lettuce = "Lettuce";
inline constexpr const char* HotDogSauce = "HotDogSauce";

// --- oven cakes and toppings
inline constexpr const char* CakePlate = "CakePlate";
inline constexpr const char* Cake = "Cake";
inline constexpr const char* YellowCream = "YellowCream";
inline constexpr const char* RedCream = "RedCream";
inline constexpr const char* PurpleCream = "PurpleCream";
inline constexpr const char* Strawberry = "Strawberry";
inline constexpr const char* PurpleBerry = "PurpleBerry";
inline constexpr const char* Chocolate = "Chocolate";

// --- shashlik and fried rice
inline constexpr const char* ShashlikPlate = "ShashlikPlate";
inline constexpr const char* Shashlik = "Shashlik";
inline constexpr const char* OnionSalad = "OnionSalad";
inline constexpr const char* BbqSauce = "BbqSauce";

inline constexpr const char* FriedRicePlate = "FriedRicePlate";
inline constexpr const char* FriedRice = "FriedRice";
inline constexpr const char* FriedRiceSauce = "FriedRiceSauce";
inline constexpr const char* FriedRiceSalad = "FriedRiceSalad";

// --- dosa and poori
inline constexpr const char* DosaPlate = "DosaPlate";
inline constexpr const char* Dosa = "Dosa";
inline constexpr const char* DosaSalad = "DosaSalad";
inline constexpr const char* DosaSauce = "DosaSauce";

inline constexpr const char* PooriPlate = "PooriPlate";
inline constexpr const char* Poori = "Poori";
inline constexpr const char* Bhaji = "Bhaji";
inline constexpr const char* PooriSalad = "PooriSalad";   // the cut onion, carried by the onion plate
inline constexpr const char* PooriSauce = "PooriSauce";

// --- jalebi and paratha
inline constexpr const char* JalebiPlate = "JalebiPlate";
inline constexpr const char* Jalebi = "Jalebi";
inline constexpr const char* Kheer = "Kheer";
inline constexpr const char* GulabJamun = "GulabJamun";

inline constexpr const char* ParathaPlate = "ParathaPlate";
inline constexpr const char* Paratha = "Paratha";
inline constexpr const char* Kebab = "Kebab";
inline constexpr const char* ParathaSauce = "ParathaSauce";  // from the mixer
inline constexpr const char* ParathaSalad = "ParathaSalad";

// --- shawarma and mandi (these plates never append their own name)
inline constexpr const char* ShawarmaPlate = "ShawarmaPlate";
inline constexpr const char* ShawarmaBread = "ShawarmaBread";
inline constexpr const char* ShawarmaMeat = "ShawarmaMeat";
inline constexpr const char* ShawarmaSauce = "ShawarmaSauce";
inline constexpr const char* ShawarmaFries = "ShawarmaFries";  // both the fries station and the fries cutter

inline constexpr const char* MandiPlate = "MandiPlate";
inline constexpr const char* MandiRice = "MandiRice";
inline constexpr const char* MandiMeat = "MandiMeat";
inline constexpr const char* MandiSalad = "MandiSalad";
inline constexpr const char* MandiSauce = "MandiSauce";

// --- breakfast
inline constexpr const char* EggPlate = "EggPlate";
inline constexpr const char* FriedEgg = "FriedEgg";
inline constexpr const char* Bread = "Bread";
inline constexpr const char* Butter = "Butter";
inline constexpr const char* Chicken = "Chicken";

inline constexpr const char* PancakePlate = "PancakePlate";
inline constexpr const char* Pancake = "Pancake";
inline constexpr const char* PancakeTopping = "PancakeTopping";

// --- single servable things (bubble pictures only)
inline constexpr const char* Juice = "Juice";                   // "D1"
inline constexpr const char* Soda = "Soda";                     // "D1_0"
inline constexpr const char* Pie = "Pie";                       // "C1_0"
inline constexpr const char* Lassi = "Lassi";                   // "C1_1"
inline constexpr const char* GolGappa = "GolGappa";             // "D1_1" (the tea cup serves it too)
inline constexpr const char* Tea = "Tea";
inline constexpr const char* SugarCaneJuice = "SugarCaneJuice"; // "C1_2"
inline constexpr const char* Naan = "Naan";                     // "D1_2"
inline constexpr const char* Hummus = "Hummus";                 // "C1_3"
inline constexpr const char* CoffeeCup = "CoffeeCup";           // "D1_3"
inline constexpr const char* Waffle = "Waffle";                 // "W1"
inline constexpr const char* CoffeeGlass = "CoffeeGlass";       // "D2"
inline constexpr const char* CakeSlice = "CakeSlice";           // "F1", the cake maker's cake
inline constexpr const char* BreakfastJuice = "BreakfastJuice"; // "D3"
inline constexpr const char* BreakfastCoffee = "BreakfastCoffee"; // "D4"

} // namespace ItemNames
