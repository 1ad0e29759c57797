/*
 * Drives the language manager through a small menu scene and compares what the texts show with the
 * values in the language files. A successful load fills the manager's table, stores the choice in
 * the settings, sets GameConstants::selectedLanguage and swaps the menu panels. Text components
 * look up their English text in that table, at their start or when refreshed. World, settings,
 * resource directory and manager instance are global, so the fixture sets them anew for each test.
 * A text that hasn't started yet needs another frame before it is translated.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "foundation/GameConstants.h"
#include "foundation/LocalizationManager.h"
#include "frontend/MainMenuUI.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "services/Consent.h"
#include "tests/platform/TempDir.h"

namespace {

const std::string kShipped = KR_SOURCE_RESOURCES;

// A small menu scene: the controller with its four panels, the manager and a
// few texts on the main panel.
class LocalizationTest : public ::testing::Test {
protected:
    // Puts the globals these tests change back to a known state, since they outlive a single test.
    // The consent test also calls this by hand between its cases, so it has to be repeatable.
    void SetUp() override {
        eng::world().reset();
        eng::Settings::openInMemory();
        eng::resources::setDir(kShipped);
        LocalizationManager::instance = nullptr;
        GameConstants::selectedLanguage = 0;
        Consent::firstRunOnly = true;
        // The builder runs at each load of the scene and captures the fixture, so the panel and
        // text pointers belong to the scene built last.
        eng::world().registerScene("Main Menu", 1, [this] { buildMenu(); });
    }
    void TearDown() override {
        eng::world().reset();
        LocalizationManager::instance = nullptr;
        eng::resources::setDir(kShipped);
        GameConstants::selectedLanguage = 0;
        Consent::firstRunOnly = true;
    }

    // The position in panels carries meaning: the tests expect 2 to be the consent panel and 3 the
    // language chooser, with the texts on 0 and 1. The controller's array gets the same order.
    void buildMenu() {
        eng::BuildScope b;
        eng::Object* menu = eng::newObject("MainMenu");
        auto* ui = menu->addComponent<MainMenuUI>();
        for (int i = 0; i < 4; ++i) {
            panels[i] = eng::newObject("Panel" + std::to_string(i), menu);
            ui->Objectsforchqange[static_cast<size_t>(i)] = panels[i];
        }
        play = addText(panels[0], "Play");
        hint = addText(panels[1], "Tap Here");
        odd = addText(panels[1], "Nothing like this key");
        eng::newObject("Localization")->addComponent<LocalizationManager>();
    }
    // The English string is the object's name, the starting text and, through LocalizedText, the
    // key for the lookup.
    eng::Text* addText(eng::Object* parent, const std::string& english) {
        eng::Object* o = eng::newObject(english, parent);
        auto* t = o->addComponent<eng::Text>();
        t->text = english;
        o->addComponent<LocalizedText>();
        return t;
    }
    // Requests the scene, carries out the pending load, then runs one frame so that the new
    // components have started. Whatever should affect the start, such as a stored language, has to
    // be set before this call.
    void openMenu() {
        eng::world().loadScene("Main Menu");
        eng::world().flushSceneLoad();
        eng::world().runFrames(1);
    }
    LocalizationManager& lm() { return *LocalizationManager::instance; }
    // Reads each panel's own flag in index order, so {false, false, false, true} means that just
    // the chooser is on.
    std::vector<bool> shown() const {
        std::vector<bool> out;
        for (auto* p : panels) out.push_back(p->activeSelf());
        return out;
    }
    // Reads the file apart from the manager, so expected texts come from the data and not from the
    // code under test. The resource name goes without .json, while LoadLocalizedText takes it with
    // the ending. The resource must exist; an unknown key gives an empty string.
    static std::string valueIn(const std::string& resource, const std::string& key) {
        auto root = eng::JsonNode::parse(*eng::resources::loadText(resource));
        for (int i = 0; i < root["items"].count(); ++i)
            if (root["items"][i]["key"].asString() == key) return root["items"][i]["value"].asString();
        return "";
    }

    std::array<eng::Object*, 4> panels{};
    eng::Text* play = nullptr;
    eng::Text* hint = nullptr;
    eng::Text* odd = nullptr;
};

} // namespace

TEST_F(LocalizationTest, LookupsBeforeAndAfterALoad) {
    openMenu();
    {
        // The capture ends with this block, so the log check covers this one lookup. With no table
        // loaded, a key comes back unchanged and a line is logged.
        eng::LogCapture logs;
        EXPECT_EQ(lm().GetLocalizedValue("Play"), "Play");
        EXPECT_TRUE(logs.contains("Localzation text missing"));
    }
    EXPECT_EQ(lm().GetLocalizedValue(""), "Localized text not found");
    lm().LoadLocalizedText("localizedText_en.json");
    EXPECT_EQ(lm().GetLocalizedValue("Play"), "Play");
    // Once a table is loaded, a missing key no longer comes back as itself but as the not-found
    // message.
    EXPECT_EQ(lm().GetLocalizedValue("Nothing like this key"), "Localized text not found");
    EXPECT_EQ(lm().GetLocalizedValue("play"), "Localized text not found");   // keys are exact
}

TEST_F(LocalizationTest, FirstRunShowsOnlyTheChooserUntilALanguageIsPicked) {
    openMenu();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(play->text, "Play");          // authored English meanwhile
    EXPECT_FALSE(lm().isLoad);

    lm().LoadLocalizedText("localizedText_japanes.json");
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false}));   // consent panel: no consent yet
    EXPECT_EQ(play->text, "Play");   // hidden until now, so never started: it translates at its start
    eng::world().runFrames(1);
    EXPECT_EQ(GameConstants::selectedLanguage, 1);
    EXPECT_EQ(eng::Settings::getInt(GameConstants::isLanguageSelected), 1);
    // The choice is kept as two settings, a flag and the file name with its ending; together they
    // let a later start load the language without the chooser.
    EXPECT_EQ(eng::Settings::getString(GameConstants::isSeletedLanguage), "localizedText_japanes.json");
    EXPECT_EQ(play->text, valueIn("localizedText_japanes", "Play"));
    EXPECT_EQ(hint->text, valueIn("localizedText_japanes", "Tap Here"));
    EXPECT_EQ(odd->text, "Localized text not found");
    EXPECT_TRUE(lm().isLoad);
    EXPECT_TRUE(lm().GetIsReady());
}

TEST_F(LocalizationTest, ConsentPanelOnlyWhileConsentIsMissingOnTheFirstRun) {
    struct Case { int consent; bool firstRun; bool panelShown; };
    // Consent value 0 with the flag on shows the panel. Value 2 with the flag on and value 1 with
    // it off both keep the panel hidden.
    for (const Case c : {Case{0, true, true}, Case{2, true, false}, Case{1, false, false}}) {
        // Each case needs a clean world and settings store. SetUp also puts firstRunOnly back to
        // true, so both inputs are set after it and before the menu opens.
        SetUp();
        eng::Settings::setInt("ConsentValue", c.consent);
        Consent::firstRunOnly = c.firstRun;
        openMenu();
        lm().LoadLocalizedText("localizedText_en.json");
        EXPECT_EQ(panels[2]->activeSelf(), c.panelShown) << c.consent << " " << c.firstRun;
        EXPECT_FALSE(panels[3]->activeSelf());
    }
}

TEST_F(LocalizationTest, SwitchingLanguagesStartsFromTheEnglishText) {
    openMenu();
    lm().LoadLocalizedText("localizedText_japanes.json");
    eng::world().runFrames(1);
    EXPECT_EQ(play->text, valueIn("localizedText_japanes", "Play"));
    lm().chandobject();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
    // No frame runs after this load: the texts have started by now, so the load itself
    // retranslates them. They look up the kept key "Play"; using the Japanese text on screen as
    // the key would give the not-found message.
    lm().LoadLocalizedText("localizedText_korean.json");
    EXPECT_EQ(play->text, valueIn("localizedText_korean", "Play"));
    EXPECT_EQ(hint->text, valueIn("localizedText_korean", "Tap Here"));
    EXPECT_EQ(GameConstants::selectedLanguage, 2);
}

TEST_F(LocalizationTest, FailedLoadKeepsThePreviousLanguage) {
    krtest::TempDir dir;
    std::filesystem::copy_file(kShipped + "/localizedText_japanes.json", dir / "localizedText_japanes.json");
    std::ofstream(dir / "localizedText_korean.json") << R"({"items": [{"key": "Play", "value": )";   // cut short
    std::ofstream(dir / "localizedText_turkish.json") << R"({"items": [{"key": "Play", "value": 3}]})";
    std::ofstream(dir / "localizedText_indonesia.json") << R"({"entries": []})";
    eng::resources::setDir(dir.path());
    openMenu();
    lm().LoadLocalizedText("localizedText_japanes.json");
    eng::world().runFrames(1);
    const std::string japanesePlay = play->text;
    // If the Japanese text equalled the key, the checks below couldn't tell a kept table from a
    // missing one, which echoes the key.
    EXPECT_NE(japanesePlay, "Play");

    // Covers broken JSON, a number where the text should be, a file with no items list, and two
    // names with no file in this directory. Each load must fail as a whole, leaving language,
    // stored name and table as the Japanese load set them.
    for (const char* bad : {"localizedText_korean.json", "localizedText_turkish.json", "localizedText_indonesia.json",
                            "localizedText_thai.json", "localizedText_klingon.json"}) {
        eng::LogCapture logs;
        // Opens the chooser anew, so finding it open afterwards shows that the failed load didn't
        // switch the panels.
        lm().chandobject();
        lm().LoadLocalizedText(bad);
        EXPECT_FALSE(logs.lines().empty()) << bad;
        EXPECT_EQ(GameConstants::selectedLanguage, 1) << bad;
        EXPECT_EQ(eng::Settings::getString(GameConstants::isSeletedLanguage), "localizedText_japanes.json") << bad;
        EXPECT_EQ(lm().GetLocalizedValue("Play"), japanesePlay) << bad;
        EXPECT_TRUE(panels[3]->activeSelf()) << "the chooser stays open: " << bad;
        EXPECT_TRUE(lm().GetIsReady());
    }
    {
        eng::LogCapture logs;
        lm().LoadLocalizedText("localizedText_thai.json");
        EXPECT_TRUE(logs.contains("Cannot find file!"));
    }
}

TEST_F(LocalizationTest, FailedFirstLoadLeavesEnglishAndTheChooser) {
    krtest::TempDir dir;
    eng::resources::setDir(dir.path());
    openMenu();
    lm().LoadLocalizedText("localizedText_russia.json");
    EXPECT_FALSE(lm().localizedText.has_value());
    EXPECT_EQ(lm().GetLocalizedValue("Play"), "Play");
    EXPECT_EQ(eng::Settings::getInt(GameConstants::isLanguageSelected), 0);
    // hasKey tells an absent entry from a stored empty one, so a failed load may not write even a
    // blank name.
    EXPECT_FALSE(eng::Settings::hasKey(GameConstants::isSeletedLanguage));
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(play->text, "Play");
}

TEST_F(LocalizationTest, StoredChoiceIsAppliedAtStartAndOnLaterMenuVisits) {
    eng::Settings::setInt(GameConstants::isLanguageSelected, 1);
    eng::Settings::setString(GameConstants::isSeletedLanguage, "localizedText_russia.json");
    openMenu();
    const std::string russianPlay = valueIn("localizedText_russia", "Play");
    // This test doesn't call LoadLocalizedText itself: the manager takes the stored file name at
    // its start and arrives at 6 from it.
    EXPECT_EQ(GameConstants::selectedLanguage, 6);
    EXPECT_FALSE(panels[3]->activeSelf());
    EXPECT_EQ(play->text, russianPlay);
    LocalizationManager* first = LocalizationManager::instance.get();

    // Back to the menu: the new scene's copy goes, its texts translate themselves.
    openMenu();
    // buildMenu has run again and made a second manager, and play now points at the new scene's
    // text. The surplus manager must be gone by the count below, while the new text is translated
    // with the table the first one still holds.
    eng::world().runFrames(1);
    EXPECT_EQ(LocalizationManager::instance.get(), first);
    EXPECT_EQ(eng::world().findObjectsOfType<LocalizationManager>().size(), 1u);
    EXPECT_FALSE(panels[3]->activeSelf());
    EXPECT_EQ(play->text, russianPlay);
}

TEST_F(LocalizationTest, TextsShownLaterTranslateAtStartAndOnEveryShow) {
    openMenu();
    lm().LoadLocalizedText("localizedText_turkish.json");
    eng::Text* late = nullptr;
    {
        eng::BuildScope b;
        late = addText(panels[0], "Buy");
    }
    EXPECT_EQ(late->text, "Buy");
    eng::world().runFrames(1);
    EXPECT_EQ(late->text, valueIn("localizedText_turkish", "Buy"));
    EXPECT_FALSE(late->raycastTarget);
    EXPECT_TRUE(late->bestFit);

    late->text = "Something the code wrote";   // shown again: back to the authored text's translation
    // Showing a text again uses the key it already holds, "Buy", and discards whatever was written
    // in between.
    late->gameObject()->setActive(false);
    late->gameObject()->setActive(true);
    EXPECT_EQ(late->text, valueIn("localizedText_turkish", "Buy"));

    late->text = "Out of Time!";                 // code writes English, then asks for a refresh
    // updateText() does the opposite: it takes the text on screen as the new key, so code can
    // write English and have it translated.
    late->gameObject()->getComponent<LocalizedText>()->updateText();
    EXPECT_EQ(late->text, valueIn("localizedText_turkish", "Out of Time!"));
    EXPECT_EQ(late->gameObject()->getComponent<LocalizedText>()->key, "Out of Time!");
}

// A hidden hint the code fills in English and refreshes before it is first shown
// (the kitchen tutorial's bar) is translated once, when it starts.
TEST_F(LocalizationTest, TextRefreshedBeforeItsFirstShowIsTranslatedOnce) {
    openMenu();
    lm().LoadLocalizedText("localizedText_japanes.json");
    eng::Text* bar = nullptr;
    {
        eng::BuildScope b;
        bar = addText(panels[1], "Tap Here");
        bar->gameObject()->setActive(false);
    }
    bar->text = "Tap on steak";
    // If this translated at once and the start then took the result as its key, Japanese text
    // would be looked up and the bar would show the not-found message.
    bar->gameObject()->getComponent<LocalizedText>()->updateText();
    bar->gameObject()->setActive(true);
    eng::world().runFrames(1);
    EXPECT_EQ(bar->text, valueIn("localizedText_japanes", "Tap on steak"));
}

TEST_F(LocalizationTest, RecommendPictureFollowsTheLanguageAtStartUp) {
    openMenu();
    auto makeRecommend = [] {
        eng::BuildScope b;
        eng::Object* o = eng::newObject("Recommend");
        auto* image = o->addComponent<eng::Image>();
        auto* r = o->addComponent<LocalizedTextRecommend>();
        // Each picture is named by its index, so the name shows which entry was taken: 0 before a
        // choice, 4 after Thai. The choice is made at start, and a later load leaves a picture
        // already shown alone.
        for (size_t i = 0; i < r->recommended.size(); ++i) r->recommended[i] = eng::Sprite("flag" + std::to_string(i));
        return image;
    };
    eng::Image* before = makeRecommend();
    eng::world().runFrames(1);
    EXPECT_EQ(before->sprite.name, "flag0");
    lm().LoadLocalizedText("localizedText_thai.json");
    eng::Image* after = makeRecommend();
    eng::world().runFrames(1);
    EXPECT_EQ(after->sprite.name, "flag4");
    EXPECT_EQ(before->sprite.name, "flag0");
}

TEST_F(LocalizationTest, AssetTextsWaitToBeAskedAndCurvedTextsTranslateOnce) {
    openMenu();
    lm().LoadLocalizedText("localizedText_indonesia.json");
    eng::Text *asset = nullptr, *curved = nullptr;
    LocalizedTextAssets* assets = nullptr;
    {
        eng::BuildScope b;
        eng::Object* a = eng::newObject("Tip");
        asset = a->addComponent<eng::Text>();
        asset->text = "No Internet";
        assets = a->addComponent<LocalizedTextAssets>();
        eng::Object* c = eng::newObject("Curved");
        curved = c->addComponent<eng::Text>();
        curved->text = "Play";
        curved->curved = true;
        c->addComponent<LocalizedTextRecommended>();
    }
    eng::world().runFrames(1);
    // This component has recorded its key by now but doesn't translate until showText(), which
    // then uses the text current at that moment.
    EXPECT_EQ(asset->text, "No Internet");
    EXPECT_EQ(assets->key, "No Internet");
    asset->text = "Downloading Game Assets";
    assets->showText();
    EXPECT_EQ(asset->text, valueIn("localizedText_indonesia", "Downloading Game Assets"));
    EXPECT_EQ(curved->text, valueIn("localizedText_indonesia", "Play"));
    EXPECT_EQ(curved->fontSize, 10);
}

// Every shipped language file reads, holds the same keys as English, and
// covers the texts the game writes into its hint and target dialogues.
TEST_F(LocalizationTest, ShippedLanguageFilesAreComplete) {
    // Returns the keys in file order. It checks with EXPECT and returns early by hand, because a
    // failing ASSERT returns without a value and can't be used in a lambda that returns a vector.
    auto keysOf = [](const std::string& resource) {
        auto text = eng::resources::loadText(resource);
        EXPECT_TRUE(text.has_value()) << resource;
        std::vector<std::string> keys;
        if (!text) return keys;
        auto root = eng::JsonNode::parse(*text);
        for (int i = 0; i < root["items"].count(); ++i) {
            keys.push_back(root["items"][i]["key"].asString());
            EXPECT_FALSE(root["items"][i]["value"].asString().empty()) << resource << ": " << keys.back();
        }
        return keys;
    };
    const auto english = keysOf("localizedText_en");
    EXPECT_EQ(std::set<std::string>(english.begin(), english.end()).size(), english.size()) << "no repeated keys";
    // Vectors are compared entry by entry, so the keys must stand in the same order as in English
    // too.
    for (const auto& lang : LocalizationManager::languages()) EXPECT_EQ(keysOf(lang.resource), english) << lang.resource;

    std::set<std::string> have(english.begin(), english.end());
    for (const auto& t : GameConstants::tutorialText) EXPECT_TRUE(have.count(t)) << t;
    for (size_t i = 1; i < GameConstants::sideTargetText.size(); ++i)
        EXPECT_TRUE(have.count(GameConstants::sideTargetText[i])) << GameConstants::sideTargetText[i];
    // These strings are lookup keys as well as texts, so rewording one in the game means changing
    // it in the language files and here.
    for (const char* t : {"Out of Customers!", "Want 4 Customers More?", "Out of Time!", "Want 40 Seconds More?",
                          "Auto Serve Cooked items!", "Asset Downloading Required", "Downloading Game Assets",
                          "No Internet", "Buy", "Table No ",
                          // the profile's achievement rows
                          "Serve your first customer", "Complete your first level", "Buy your first upgrade", "Serve",
                          "Use instant cooking", "Use no burning", "Use double coins", "Use happy customers",
                          "Ask for more time", "Ask for more customers", "customers", "dishes", "drinks", "times",
                          "items"})
        EXPECT_TRUE(have.count(t)) << t;
}
