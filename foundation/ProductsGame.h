#pragma once
// The order catalogue: the ingredient names of every order ID, the order-bubble
// picture of each ingredient, the rules that turn a plate's names into an order
// ID, and the fixed IDs of the things served without a plate.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ItemNames.h"
#include "platform/Ui.h"
#include "platform/World.h"

class ProductsGame : public eng::Behaviour<ProductsGame> {
public:
    using List = std::vector<std::string>;

    static inline eng::Ref<ProductsGame> instance;

    ProductsGame();

    // --- ingredient lists, one per order ID (authored; see ProductsGame.cpp)
    List A1, A2, A3, B1, B2, B3, C1, D1;
    List A1_0, A2_0, A3_0, B1_0, B2_0, B3_0, C1_0, D1_0;
    List A1_1, A2_1, A3_1, B1_1, B2_1, B3_1, C1_1, D1_1;
    List A1_2, A2_2, A3_2, B1_2, B2_2, B3_2, C1_2, D1_2;
    List A1_3, A2_3, A3_3, B1_3, B2_3, B3_3, C1_3, D1_3;
    List C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, C12;
    List W1, D2, F1, D3, D4, P1, P2, E1, E2, E3;

    // The 61 lists in catalogue order; filled once at start.
    std::vector<List> listOfIngridients;

    // Scratch state of the matching rule, meaningful only during one call.
    std::vector<bool> itemIngridientStatus;
    int32_t counterOfItemServing = 0;

    // --- order-bubble pictures. A picture stands for the ingredient it is named
    // after; a tier picture put here by an upgrade card is named
    // "<ingredient>@<anything>" and stands for the same ingredient.
    eng::Sprite plateSprite{ItemNames::PattyPlate};
    eng::Sprite SteakSprite{ItemNames::Patty};
    eng::Sprite fishSprite{ItemNames::Fish};
    eng::Sprite kitchupSprite{ItemNames::Ketchup};
    eng::Sprite fries_L_Sprite{ItemNames::Lettuce};
    eng::Sprite Mix_Vegi_Sprite{ItemNames::Tomato};
    eng::Sprite Rice_S_Sprite{ItemNames::HotDogSauce};
    eng::Sprite juiceSprite{ItemNames::Juice};
    eng::Sprite cakeSprite{ItemNames::Cake};
    eng::Sprite wafleSprite{ItemNames::Waffle};
    eng::Sprite plate2Sprite{ItemNames::EggPlate};
    eng::Sprite pancakeSprite{ItemNames::Pancake};
    eng::Sprite pancakeAddsOnsSprite{ItemNames::PancakeTopping};
    eng::Sprite creamYellowSprite{ItemNames::YellowCream};
    eng::Sprite creamRedSprite{ItemNames::RedCream};
    eng::Sprite creamPurpleSprite{ItemNames::PurpleCream};
    eng::Sprite strabberySprite{ItemNames::Strawberry};
    eng::Sprite purpleBerrySprite{ItemNames::PurpleBerry};
    eng::Sprite chocolateSprite{ItemNames::Chocolate};
    eng::Sprite CakePlateSprite{ItemNames::CakePlate};
    eng::Sprite shashlikSprite{ItemNames::Shashlik};
    eng::Sprite chinies_Rice_Sprite{ItemNames::FriedRice};
    eng::Sprite bbqSauceSprite{ItemNames::BbqSauce};
    eng::Sprite chinies_Rice_Salad_Sprite{ItemNames::FriedRiceSalad};
    eng::Sprite onion_Salad_Sprite{ItemNames::OnionSalad};
    eng::Sprite chinies_Rice_Sauce_Sprite{ItemNames::FriedRiceSauce};
    eng::Sprite sodaSprite{ItemNames::Soda};
    eng::Sprite pieSprite{ItemNames::Pie};
    eng::Sprite shashlikPlateSprite{ItemNames::ShashlikPlate};
    eng::Sprite chiniesPlateSprite{ItemNames::FriedRicePlate};
    eng::Sprite fishPlateSprite{ItemNames::FishPlate};
    eng::Sprite dosaPlate{ItemNames::DosaPlate};
    eng::Sprite dosa{ItemNames::Dosa};
    eng::Sprite dosaSalad{ItemNames::DosaSalad};
    eng::Sprite dosaSauce{ItemNames::DosaSauce};
    eng::Sprite pooriPlate{ItemNames::PooriPlate};
    eng::Sprite poori{ItemNames::Poori};
    eng::Sprite pooriBhaji{ItemNames::Bhaji};
    eng::Sprite pooriSalad{ItemNames::PooriSalad};
    eng::Sprite pooriSauce{ItemNames::PooriSauce};
    eng::Sprite golGappy{ItemNames::GolGappa};
    eng::Sprite lassiGlass{ItemNames::Lassi};
    eng::Sprite jalaibiPlate{ItemNames::JalebiPlate};
    eng::Sprite jalaibi{ItemNames::Jalebi};
    eng::Sprite kheer{ItemNames::Kheer};
    eng::Sprite gulabJaman{ItemNames::GulabJamun};
    eng::Sprite prathaPlate{ItemNames::ParathaPlate};
    eng::Sprite pratha{ItemNames::Paratha};
    eng::Sprite kabab{ItemNames::Kebab};
    eng::Sprite prathaSalad{ItemNames::ParathaSalad};
    eng::Sprite prathaSauce{ItemNames::ParathaSauce};
    eng::Sprite nan{ItemNames::Naan};
    eng::Sprite sugerCaneJuiceGlass{ItemNames::SugarCaneJuice};
    eng::Sprite shawarmaPlate{ItemNames::ShawarmaPlate};
    eng::Sprite shawarmaBread{ItemNames::ShawarmaBread};
    eng::Sprite shawarmaMeat{ItemNames::ShawarmaMeat};
    eng::Sprite shawarmaSouce{ItemNames::ShawarmaSauce};
    eng::Sprite shawarmaFries{ItemNames::ShawarmaFries};
    eng::Sprite mandiPlate{ItemNames::MandiPlate};
    eng::Sprite mandiRice{ItemNames::MandiRice};
    eng::Sprite mandiMeat{ItemNames::MandiMeat};
    eng::Sprite mandiSalad{ItemNames::MandiSalad};
    eng::Sprite mandiSouce{ItemNames::MandiSauce};
    eng::Sprite hummus{ItemNames::Hummus};
    eng::Sprite coffee{ItemNames::CoffeeCup};
    eng::Sprite coffeeGlass{ItemNames::CoffeeGlass};
    eng::Sprite PanCakePlateSprite{ItemNames::PancakePlate};
    eng::Sprite TeaCup_0{ItemNames::Tea};
    eng::Sprite friesSprite{ItemNames::CakeSlice};
    eng::Sprite Drink3Glass{ItemNames::BreakfastJuice};
    eng::Sprite Drink4Glass{ItemNames::BreakfastCoffee};
    eng::Sprite eggSprite{ItemNames::FriedEgg};
    eng::Sprite eggBreadSprite{ItemNames::Bread};
    eng::Sprite eggCheeseSprite{ItemNames::Butter};
    eng::Sprite eggChickenSprite{ItemNames::Chicken};
    eng::Sprite coffeeBreakfastGlass{ItemNames::BreakfastCoffee};

    // The 76 pictures above, in that order; rebuilt by loadSprites.
    std::vector<eng::Sprite> spriteLists;

    void awake() override;
    void start() override;

    // The ingredient list of an order ID (read only). An unknown ID gives an
    // empty list and a log line.
    const List& getIngridientsList(const std::string& idOfString) const;
    // The first picture in spriteLists standing for this ingredient name.
    std::optional<eng::Sprite> getSprite(const std::string& spriteName) const;
    void loadSprites();

    // --- plate names to order ID ("Garbage" when no dish of the kind fits)
    std::string steakComboId(const List& ingridients);
    std::string fishComboId(const List& ingridients);
    std::string shashlikComboId(const List& ingridients);
    std::string chiniesRiceComboId(const List& ingridients);
    std::string dosaComboId(const List& ingridients);
    std::string jalaibiComboId(const List& ingridients);
    std::string shawarmaComboId(const List& ingridients);
    std::string mandiComboId2(const List& ingridients);
    std::string pooriComboId(const List& ingridients);
    std::string prathaComboId(const List& ingridients);
    std::string mandiComboId(const List& ingridients);
    std::string eggComboId(const List& ingridients);
    std::string panCakeComboId(const List& ingridients);
    std::string CakeComboId(const List& ingridients);

    // --- fixed IDs of single servable things
    std::string glass_Juice_ID() const { return "D1"; }
    std::string glass_Soda_ID() const { return "D1_0"; }
    std::string glass_Coffee_ID() const { return "D2"; }
    std::string glass_Drink_Table3_ID() const { return "D3"; }
    std::string glass_Coffee_Table3_ID() const { return "D4"; }
    std::string glass_Wafle_ID() const { return "W1"; }
    std::string TeaMaker_ID() const { return "D1_1"; }
    std::string golGappy_ID() const { return "D1_1"; }
    std::string nan_ID() const { return "D1_2"; }
    std::string coffee_ID() const { return "D1_3"; }
    std::string fries_ID() const { return "F1"; }
    std::string pie_ID() const { return "C1_0"; }
    std::string glass_Lassi_ID() const { return "C1_1"; }
    std::string glass_Suger_Can_ID() const { return "C1_2"; }
    std::string hummus_ID() const { return "C1_3"; }
    std::string cake_ID() const { return "C1"; }
    std::string cake_ID_2() const { return "C2"; }
    std::string cake_ID_3() const { return "C3"; }
    std::string cake_ID_4() const { return "C4"; }
    std::string cake_ID_5() const { return "C5"; }
    std::string cake_ID_6() const { return "C6"; }
    std::string cake_ID_7() const { return "C7"; }
    std::string cake_ID_8() const { return "C8"; }
    std::string cake_ID_9() const { return "C9"; }
    std::string cake_ID_10() const { return "C10"; }
    std::string cake_ID_11() const { return "C11"; }
    std::string cake_ID_12() const { return "C12"; }

    // --- the two steps of one matching test (used by the combo functions)
    void resetIngridientStatus(int width);
    void checkStatusOfID();

    // The 61 order IDs in catalogue order.
    static const std::vector<std::string>& orderIds();

private:
    struct Test { const char* id; int width; };   // width 0: as many as the plate holds
    std::string firstPassing(std::initializer_list<Test> tests, const List& ingridients);
    bool passes(const List& dish, const List& ingridients, int width);
    const List& authoredList(const std::string& id) const;
    void fillLists();
};
