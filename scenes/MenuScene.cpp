/*
 * Builds the whole menu scene as one object tree under a "Menu" root and connects its buttons to
 * the controllers that act on them. The helpers each make one dialogue or screen and store its
 * objects in fields of MainMenuUI, MainMenu or the popup's own component, while click lambdas
 * carry raw pointers back to those controllers. buildMenuScene runs them in a fixed order, since
 * siblings made later lie over earlier ones and the level map needs the panels and the upgrade
 * screen already built. Recolouring and localisation come near the end because they walk objects
 * that must already exist.
 */
#include "scenes/MenuScene.h"

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/ItemsEconomy.h"
#include "foundation/LocalizationManager.h"
#include "frontend/AssetsLoadingScript.h"
#include "frontend/EnergyHandler.h"
#include "frontend/LevelManager.h"
#include "frontend/MainMenu.h"
#include "frontend/MainMenuUI.h"
#include "frontend/SetProfileValues.h"
#include "frontend/Shop.h"
#include "frontend/SpinWheel.h"
#include "frontend/SplashScript.h"
#include "frontend/UnlockLevelManager.h"
#include "frontend/GameVersionManager.h"
#include "platform/Anim.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "scenes/KitchenScene.h"
#include "scenes/LevelMap.h"
#include "scenes/MenuPanels.h"
#include "scenes/SceneKit.h"
#include "scenes/UpgradeScreen.h"
#include "services/Consent.h"
#include "services/GDRPPopupCallbacks.h"
#include "upgrades/UpgradeAllImagesOnPlay.h"
#include "upgrades/UpgradeItemsManager.h"

using eng::Object;

namespace {

// A dialogue under its own dim backdrop; returns the dialogue (its parent is the backdrop).
Object* backdropped(const std::string& name, Object* parent, eng::Vec2 size, const std::string& title) {
    // Both objects start hidden. A caller whose controller switches only the backdrop must
    // therefore activate the dialogue once itself, as the rating and consent withdrawal dialogues
    // do. The title sits 60 below the top edge: a height of 600 gives -300 + 60 = -240, as y grows
    // downwards.
    Object* back = kit::dimBackdrop(name + "Backdrop", parent);
    return kit::dialogue(name, back, {0, 0}, size, title, -size.y / 2 + 60, 56);
}

// The position is half the screen in the parent's own space, so the picture covers the screen only
// under a parent placed at the origin, which holds for the root and the dialogues node.
Object* fullScreen(const std::string& name, Object* parent, const std::string& sprite, bool visible) {
    Object* o = kit::node(name, parent, {kScreenW / 2, kScreenH / 2, 0}, {kScreenW, kScreenH}, visible);
    kit::picture(o, sprite, true);   // takes the taps meant for what lies under it
    return o;
}

// Makes the settings button, its fold-out and the dialogues the fold-out opens. The dialogues come
// first because the table of buttons below captures the About panel.
void buildSettings(MainMenuUI* ui, Object* screen, Object* dialogues) {
    kit::button("SettingsButton", screen, {120, 980, 0}, {130, 130}, "settings", [ui] { ui->clickOnSettingsButton(); });
    Object* holder = kit::node("SettingsButtons", screen, {120, 980, 0}, {0, 0});
    ui->settingsButtons = holder;

    // The click that opens this dialogue and its cross both pass the panel, not the backdrop, so
    // the controller has to reach the backdrop through the panel's parent.
    Object* about = backdropped("AboutUs", dialogues, {1000, 600}, "About");
    kit::label(about, "Text", {0, -20}, {900, 200}, "Kitchen Rush: cook, serve and grow four restaurants.", 40);
    // The label starts empty. It is a sibling of the node that carries GameVersionManager, not its
    // child, so the component knows it only through this field.
    kit::node("AboutVersion", about, {0, 180}, {600, 60})->addComponent<GameVersionManager>()->VersionText =
        kit::label(about, "VersionText", {0, 180}, {600, 60}, "", 36);
    kit::button("Cross", about, {460, -260}, {90, 90}, "button_cross", [ui, about] { ui->clickOnCrossOfDialogues(about); });

    Object* center = backdropped("GameCenter", dialogues, {1000, 700}, "Game services");
    // This field gets the panel, while SettingsPopup further down gets a backdrop. Code that shows
    // or hides the two has to treat them differently.
    ui->gamecenterDialogue = center;
    kit::captionButton(center, "SignIn", {-220, -80}, {380, 110}, "button_green", "Sign in", [ui] { ui->signInGameCenter(); });
    kit::captionButton(center, "SignOut", {220, -80}, {380, 110}, "button_grey", "Sign out", [ui] { ui->signOutGameCenter(); });
    kit::captionButton(center, "CoinsBoard", {-220, 120}, {380, 110}, "button_green", "Coins board",
                       [ui] { ui->clickOnShowLeaderBoadCoins(); });
    kit::captionButton(center, "GemsBoard", {220, 120}, {380, 110}, "button_green", "Gems board",
                       [ui] { ui->clickOnShowLeaderBoadGems(); });
    kit::button("Cross", center, {460, -310}, {90, 90}, "button_cross", [ui] { ui->closeGameCenterDialogue(); });

    // The dim backdrop is the dialogue's own picture; child 1 is the panel.
    Object* ach = fullScreen("Achievements", dialogues, "panel_dim", false);
    // Here the field holds the full-screen dim itself, so switching this one object shows or hides
    // everything in the dialogue.
    ui->achievementsDialogue = ach;
    // A full-screen button with zero alpha: it can't be seen but still takes taps, so a tap that
    // no button of the panel catches closes the dialogue. It must be made before the panel, which
    // keeps the panel at child 1 and its buttons on top.
    kit::button("Close", ach, {0, 0}, {kScreenW, kScreenH}, "panel_dim", [ui] { ui->clickOnHideAchievments(); })
        ->getComponent<eng::Image>()->color = {0, 0, 0, 0};
    Object* achPanel = kit::dialogue("Panel", ach, {0, 0}, {1000, 700}, "Achievements", -290, 56);
    // kit::dialogue returns a hidden panel. It is switched on here so that only the outer object
    // decides whether it shows.
    achPanel->setActive(true);
    kit::label(achPanel, "Text", {0, 0}, {900, 200}, "Play levels to earn achievements.", 40);
    kit::captionButton(achPanel, "Show", {-220, 220}, {380, 110}, "button_green", "Details", [ui] { ui->showAchievements(); });
    kit::button("Cross", achPanel, {460, -310}, {90, 90}, "button_cross", [ui] { ui->clickOnHideAchievments(); });

    Object* withdraw = backdropped("WithdrawConsent", dialogues, {1100, 600}, "Privacy");
    // The controller gets the backdrop, so the panel is made active on the next line and appears
    // together with it.
    ui->SettingsPopup = withdraw->parent();
    withdraw->setActive(true);
    kit::label(withdraw, "Text", {0, -40}, {1000, 200}, "Withdraw your consent to tracking and personalised ads?", 40);
    kit::captionButton(withdraw, "Yes", {-220, 180}, {360, 110}, "button_red", "Yes", [ui] { ui->OnSettingsYesClicked(); });
    kit::captionButton(withdraw, "No", {220, 180}, {360, 110}, "button_green", "No", [ui] { ui->OnSettingsNoClicked(); });

    // One row for each fold-out button. The row's position in the table fixes its place on the
    // screen, and an empty caption selects a plain picture button without a "Label" child.
    struct FoldButton { const char* name; const char* sprite; const char* caption; std::function<void()> click; };
    const FoldButton buttons[] = {
        {"Sound", "sound", "", [ui] { ui->clickOnToggleSound(); }},
        {"Music", "music", "", [ui] { ui->clickOnToggleMusic(); }},
        {"Language", "button_green", "Language", [ui] { ui->btnChangeLanguage(); }},
        {"About", "button_green", "About", [ui, about] { ui->clickOnAboutUsOrShop(about); }},
        {"GameServices", "button_green", "Services", [ui] { ui->clinkOnGameCenter(); }},
        {"AchievementsButton", "trophy", "", [ui] { ui->clickOnShowAchievments(); }},
        {"Privacy", "button_green", "Privacy", [ui] { ui->OnWithdrawButtonClicked(); }},
        {"MoreGames", "button_green", "More games", [ui] { ui->clickOnMoreApp(); }},
    };
    // Counts the buttons to space their places 160 apart: the first lies at x 290 and the eighth
    // at 290 + 160 * 7 = 1410, all on the settings button's row at y 980.
    int i = 0;
    for (const FoldButton& b : buttons) {
        // All buttons start hidden at the holder's origin, which is exactly where the settings
        // button stands. Their open positions are separate nodes, so the controller has both ends
        // of the movement.
        Object* o = b.caption[0] ? kit::captionButton(holder, b.name, {0, 0}, {140, 120}, b.sprite, b.caption, b.click)
                                 : kit::button(b.name, holder, {0, 0}, {140, 120}, b.sprite, b.click);
        // Only captioned buttons have this child. The size drops from the 40 that captionButton
        // sets to 22, as these buttons are just 140 wide.
        if (Object* l = o->findChild("Label")) l->getComponent<eng::Text>()->fontSize = 22;
        o->setActive(false);
        // Places are pushed in the same order as the holder's children, so index i of
        // buttonsPosition belongs to child i. A button added without its place would shift the
        // pairing for those after it.
        ui->buttonsPosition.push_back(kit::node(std::string("Place") + b.name, screen, {290.0f + 160.0f * i, 980, 0}, {0, 0}));
        ++i;
    }
    // Found by the names used in the table, so renaming a row there must be repeated here; the
    // results are used without a null check.
    Object* soundB = holder->findChild("Sound");
    Object* musicB = holder->findChild("Music");
    ui->sound = soundB->getComponent<eng::Image>();
    ui->music = musicB->getComponent<eng::Image>();
    // Index 0 is the sound-on picture and index 1 the mute picture. The label pairs below use the
    // same order, On then Off, so one index serves both.
    ui->soundImages = {eng::Sprite{"sound"}, eng::Sprite{"mute"}};
    ui->musicImages = {eng::Sprite{"music"}, eng::Sprite{"mute"}};
    ui->soundOnOf = {kit::label(soundB, "On", {0, 40}, {140, 40}, "On", 26)->gameObject(),
                     kit::label(soundB, "Off", {0, 40}, {140, 40}, "Off", 26)->gameObject()};
    ui->musicOnOf = {kit::label(musicB, "On", {0, 40}, {140, 40}, "On", 26)->gameObject(),
                     kit::label(musicB, "Off", {0, 40}, {140, 40}, "Off", 26)->gameObject()};
}

// Builds two dialogues for two owners: the quit question reports to MainMenuUI and the rating
// request to MainMenu.
void buildExitAndRate(MainMenuUI* ui, MainMenu* mm, Object* dialogues) {
    Object* exit = backdropped("ExitDialogue", dialogues, {1000, 560}, "Quit the game?");
    ui->exitDialogue = exit;
    kit::captionButton(exit, "Stay", {-220, 160}, {360, 110}, "button_green", "No", [ui] { ui->clickOnPlayOn(); });
    kit::captionButton(exit, "Quit", {220, 160}, {360, 110}, "button_red", "Exit", [ui] { ui->clickOnQuitButton(); });

    Object* rate = backdropped("RateUs", dialogues, {1000, 560}, "Enjoying the game?");
    rate->setActive(true);
    // MainMenu holds the backdrop here, whereas exitDialogue above is the panel. The recolouring
    // in buildMenuScene therefore looks up the "RateUs" child first.
    mm->RateUs = rate->parent();
    kit::label(rate, "Text", {0, -30}, {900, 120}, "Rate us in the store.", 44);
    kit::captionButton(rate, "Yes", {-220, 160}, {360, 110}, "button_green", "Yes", [mm] { mm->OnRateUSYesClicked(); });
    kit::captionButton(rate, "No", {220, 160}, {360, 110}, "button_grey", "No", [mm] { mm->OnRateUSNoClicked(); });
}

// The popup has two states on one panel: first the question with Accept and Privacy policy, then
// the thanks with OK. The objects of both states go to the popup's component and also to
// MainMenuUI, so a change to either set must be made twice.
GDRPPopupCallbacks* buildConsentPopup(MainMenuUI* ui, Object* parent) {
    Object* back = fullScreen("GDPRPopup", parent, "panel_dim", false);
    auto* popup = back->addComponent<GDRPPopupCallbacks>();
    ui->GDPRPopup = back;
    Object* panel = kit::dialogue("Panel", back, {0, 0}, {1200, 720}, "Your privacy", -300, 60);
    panel->setActive(true);
    kit::label(panel, "Text", {0, -90}, {1100, 220},
               "We would like to count how you play and show ads picked for you. Accept to allow it.", 40);
    Object* accept = kit::captionButton(panel, "Accept", {-220, 200}, {360, 110}, "button_green", "Accept",
                                        [popup] { popup->AcceptedButtonClicked(); });
    Object* privacy = kit::captionButton(panel, "PrivacyPolicy", {220, 200}, {360, 110}, "button_grey", "Privacy policy",
                                         [popup] { popup->OnPrivacyButtonClicked(); });
    Object* thanks = kit::label(panel, "Thanks", {0, 60}, {1000, 80}, "Thank you. Tap OK to go on.", 44, false)->gameObject();
    Object* ok = kit::captionButton(panel, "OK", {0, 200}, {360, 110}, "button_green", "OK",
                                    [popup] { popup->OnOkButtonClicked(); });
    // captionButton has no visibility argument, so OK is hidden afterwards. It spans x -180 to 180
    // and Accept spans -400 to -40 on the same row, so the two states would overlap if shown
    // together.
    ok->setActive(false);
    kit::button("Close", panel, {560, -320}, {90, 90}, "button_cross", [popup] { popup->OnCloseButtonClicked(); });
    popup->AccetptButton = accept;
    // Despite its name, this field holds the privacy policy button; the button captioned OK is in
    // AfterOk.
    popup->OkButton = privacy;     // the first state's second button
    popup->AfterAccetpt = thanks;
    popup->AfterOk = ok;
    ui->AccetptButton = accept;
    ui->OkButton = privacy;
    ui->AfterAccetpt = thanks;
    ui->AfterOk = ok;
    return popup;
}

// The panel is built with an empty heading and text and with its three buttons hidden. The Consent
// component on the backdrop holds all of them, and the caller receives the backdrop, still
// inactive.
Object* buildConsentPanel(Object* parent) {
    Object* back = fullScreen("ConsentPanel", parent, "panel_dim", false);
    auto* c = back->addComponent<Consent>();
    Object* panel = kit::dialogue("Panel", back, {0, 0}, {1400, 820}, "", -340, 60);
    panel->setActive(true);
    // kit::dialogue makes its "Title" label even for an empty string, so this lookup finds one to
    // use as the heading.
    c->Heading = panel->findChild("Title")->getComponent<eng::Text>();
    c->mText = kit::label(panel, "Text", {0, -60}, {1300, 380}, "", 38);
    c->AcceptButton = kit::captionButton(panel, "Accept", {-400, 280}, {340, 110}, "button_green", "Accept",
                                         [c] { c->ConsentAccepted(); });
    c->DeclineButton = kit::captionButton(panel, "Decline", {0, 280}, {340, 110}, "button_red", "Decline",
                                          [c] { c->ConsentDeclined(); });
    c->PrivacyPolicyButton = kit::captionButton(panel, "PrivacyPolicy", {400, 280}, {340, 110}, "button_grey",
                                                "Privacy policy", [c] { c->PrivacyPolicy(); });
    // Has to follow the three assignments above, as it goes through the stored references.
    for (auto* b : {c->AcceptButton.get(), c->DeclineButton.get(), c->PrivacyPolicyButton.get()}) b->setActive(false);
    return back;
}

// Unlike the other screens built by these helpers, the chooser starts visible, so whoever does not
// want it at start has to hide it.
Object* buildLanguageChooser(MainMenuUI* ui, Object* parent) {
    Object* chooser = fullScreen("LanguageChooser", parent, "panel_loading", true);
    kit::label(chooser, "Title", {0, -380}, {1200, 110}, "Choose your language", 64);
    // Each language is written in its own script. The entries are matched by index to
    // LocalizationManager::languages(), so both lists must keep the same order, and this one must
    // be at least as long.
    const char* names[] = {"English", "日本語", "한국어", "Bahasa Indonesia", "ไทย", "Türkçe", "Русский"};
    const auto& langs = LocalizationManager::languages();
    for (size_t i = 0; i < langs.size(); ++i) {
        // Three columns 500 apart and rows 170 apart, filled row by row. Index 4 is column 1 of
        // row 1, so x = 0 and y = 10; index 6 starts the third row at x = -500, y = 180.
        const float x = -500.0f + 500.0f * static_cast<float>(i % 3);
        const float y = -160.0f + 170.0f * static_cast<float>(i / 3);
        // A copy owned by the click lambda, so the button does not depend on the list entry after
        // this function returns.
        const std::string file = langs[i].fileName;
        kit::captionButton(chooser, std::string("Language_") + langs[i].resource, {x, y, 0}, {440, 130}, "button_green",
                           names[i], [ui, file] { ui->SetLanguge(file); });
    }
    return chooser;
}

// Every text of the menu that the language files carry follows the chosen language.
void localizeKnownTexts(Object* root) {
    // The set of keys is read once, on the first call, and kept for later builds of the scene. If
    // the resource can't be loaded the set is empty and no label is given a LocalizedText here.
    static const std::set<std::string> known = [] {
        std::set<std::string> keys;
        if (auto text = eng::resources::loadText("localizedText_en")) {
            try {
                // Parsing and the two at() calls throw on malformed JSON or a missing field, and a
                // key that is not a string throws too. The handler then drops the keys already
                // collected, so the result is all or nothing.
                const nlohmann::json file = nlohmann::json::parse(*text);
                for (const auto& item : file.at("items")) keys.insert(item.at("key").get<std::string>());
            } catch (const std::exception&) {
                keys.clear();   // an unreadable file: the texts stay in English
            }
        }
        return keys;
    }();
    // A label's current string is itself the lookup key, so the captions must still be in English
    // at this point. Labels that already have a LocalizedText, such as those of the upgrade
    // screen, are passed over to avoid a second one.
    eng::world().forEachObject([&](Object* o) {
        auto* t = o->getComponent<eng::Text>();
        if (t && known.count(t->text) && !o->has<LocalizedText>() && o->isChildOf(root)) o->addComponent<LocalizedText>();
    }, true);
}

// Returns null when the dialogue is not set; darkTexts accepts that and does nothing.
Object* achPanelOf(MainMenuUI* ui) { return ui->achievementsDialogue ? ui->achievementsDialogue->findChild("Panel") : nullptr; }

} // namespace

// Each step uses objects made by the steps before it, and the order of creation among siblings is
// also the drawing order, so moving a block can change both wiring and layering.
void buildMenuScene() {
    // Lower numbers run sooner, and these are set before the first component is added so that the
    // order already applies when they wake.
    eng::world().setExecutionOrder<UnlockLevelManager>(-300);
    eng::world().setExecutionOrder<MainMenuUI>(-200);
    eng::world().setExecutionOrder<MainMenu>(-150);
    // The first-run energy comes before the map's first-run start.
    eng::world().setExecutionOrder<EnergyHandler>(-50);

    // The root sits at the origin, so its children can use screen coordinates directly.
    Object* root = kit::node("Menu", nullptr, {0, 0}, {0, 0});
    auto* unlock = kit::node("UnlockLevelManager", root, {0, 0}, {0, 0})->addComponent<UnlockLevelManager>();
    Object* controller = kit::node("MainMenu", root, {0, 0}, {0, 0});
    auto* ui = controller->addComponent<MainMenuUI>();
    auto* mm = controller->addComponent<MainMenu>();
    // The two controllers share one object and point at each other, so either can call the other
    // once both exist.
    ui->mainMenu = mm;
    mm->maineMenuUI = ui;

    // Back to front: the two screens, the top bar, the dialogues, the chooser,
    // the consent panel and popup, the loading screen, the overlay.
    Object* background = fullScreen("Background", root, "wall_0", true);
    // fullScreen makes a picture that takes taps; the wallpaper is decoration, so that is undone
    // here.
    background->getComponent<eng::Image>()->raycastTarget = false;
    Object* menuScreen = kit::node("MainMenuScreen", root, {0, 0}, {0, 0});
    ui->mainMenuScreen = menuScreen;
    Object* menuButtons = kit::node("MenuButtons", menuScreen, {0, 0}, {0, 0});
    kit::label(menuButtons, "Title", {kScreenW / 2, 300, 0}, {1400, 170}, "Kitchen Rush", 130)->color = {0.35f, 0.2f, 0.1f};
    kit::captionButton(menuButtons, "Play", {kScreenW / 2, 600, 0}, {460, 170}, "button_green", "Play",
                       [mm] { mm->clickOnPlayButton(); })
        ->findChild("Label")->getComponent<eng::Text>()->fontSize = 72;
    kit::captionButton(menuButtons, "FreeCoins", {kScreenW / 2, 800, 0}, {420, 110}, "button_green", "Free 10 coins",
                       [ui] { ui->clickOnGetFreeCoins(); });

    // Created empty now and filled by buildLevelMap later. Its early place among the root's
    // children keeps the map below the panels, although the panels are built first.
    Object* mapLayer = kit::node("MapLayer", root, {0, 0}, {0, 0});
    Object* panelsLayer = kit::node("PanelsLayer", root, {0, 0}, {0, 0});
    menu::MenuPanelSet panels = menu::buildMenuPanels(panelsLayer);
    Object* bar = panels.bar;
    ui->textForCoins = panels.coinsText;
    ui->textForGems = panels.gemsText;
    ui->energyHandler = panels.energy;
    mm->shop = panels.shop->gameObject();
    // The map's manager is looked up on every call rather than captured, because it does not exist
    // yet here. The comma joins both refreshes into the one guarded statement.
    panels.shop->refreshCounters = [] {
        if (LevelManager::instance) LevelManager::instance->showCoins(), LevelManager::instance->showGems();
    };
    // The wheel and the energy handler get callbacks to the controller's counters, so spending or
    // winning there can refresh the coins and gems on the bar.
    panels.wheel->showCoins = [ui] { ui->showCoins(); };
    panels.wheel->showGems = [ui] { ui->showGems(); };
    panels.energy->showGems = [ui] { ui->showGems(); };
    // On the menu's own screen: the map's world buttons take the bottom row.
    Object* version = kit::node("Version", menuScreen, {kScreenW - 140, kScreenH - 40, 0}, {240, 50});
    ui->gameVersion = kit::label(version, "Text", {0, 0}, {240, 50}, "", 30);

    Object* dialogues = kit::node("Dialogues", root, {0, 0}, {0, 0});
    // The upgrade screen, opened from the target screen on the window of the level's kitchen.
    UpgradeItemsManager* upgrades = buildUpgradeScreen(dialogues);
    mm->UAIOP = upgrades->gameObject()->getComponent<UpgradeAllImagesOnPlay>();
    // Without a level manager the upgrade screen is told level 0.
    upgrades->levelNumberOfMap = [] { return LevelManager::instance ? LevelManager::instance->levelNumber : 0; };
    upgrades->showCoinsOfMap = [] { if (LevelManager::instance) LevelManager::instance->showCoins(); };

    // The level map; it brings the loading screen and its world bar.
    levelmap::Wiring wiring;
    wiring.menu = ui;
    wiring.upgrades = upgrades;
    wiring.profile = panels.profile;
    wiring.shop = panels.shop->gameObject();
    wiring.dialogues = panels.dialogues;
    // Receives ui through the wiring. The level selection screen and the loading object read from
    // ui below are not set in this function, so those reads must stay after this call.
    levelmap::Built built = levelmap::buildLevelMap(mapLayer, LevelMapTable::load(), wiring);
    mm->levelSelection = ui->levelSelectionScreen;
    unlock->LM = built.map;
    // The Home button hangs under the child named "MapBar", so that name has to match the one the
    // map builder uses.
    kit::captionButton(built.map->gameObject()->findChild("MapBar"), "Home", {120, 160, 0}, {200, 90}, "button_green",
                       "Home", [ui] { ui->clickOnHomeButton(); });
    if (ui->loading) ui->LoadingAnimator = ui->loading->addComponent<eng::Animation>();
    // A restaurant named in downloads.json comes from its server: a level of
    // its kitchen opens the download screen first, which then opens the target screen.
    if (!AssetsLoadingScript::instance) {
        // An existing instance is kept, so the configuration is read only when there is none, and
        // no downloader is created when it lists no bundles.
        AssetsLoadingScript::Config downloads = AssetsLoadingScript::readConfig();
        if (!downloads.assetBundleNames.empty()) AssetsLoadingScript::create(downloads);
    }
    // Set on every build, even without a downloader. It captures nothing and finds the level
    // manager at the time of the call, so it never holds on to one from an earlier scene.
    AssetsLoadingScript::showTargetScreen = [] { if (LevelManager::instance) LevelManager::instance->showTargetScreen(); };

    buildSettings(ui, menuScreen, dialogues);
    buildExitAndRate(ui, mm, dialogues);

    Object* chooser = buildLanguageChooser(ui, root);
    Object* consent = buildConsentPanel(root);
    GDRPPopupCallbacks* popup = buildConsentPopup(ui, root);
    // Needs the consent panel and the chooser, so it stands after both are built. The menu buttons
    // and the top bar come first in the list.
    ui->Objectsforchqange = {menuButtons, bar, consent, chooser};

    // Visible from the start and made after the other screens, so it covers them and takes their
    // taps until it is hidden.
    Object* overlay = fullScreen("SplashLoading", root, "panel_loading", true);
    kit::label(overlay, "Title", {0, -120}, {1200, 140}, "Kitchen Rush", 110);
    auto* fill = kit::picture(kit::node("Filler", overlay, {0, 150}, {900, 50}), "bar_fill");
    fill->filled = true;
    fill->gameObject()->addComponent<eng::Animation>();
    auto* splash = overlay->addComponent<splashloadingScript>();
    // The splash script and the consent popup share this one overlay and filler, so either of them
    // can drive the same loading bar.
    splash->Splash_Loading = overlay;
    splash->filler = fill;
    popup->Splash_Loading = overlay;
    popup->filler = fill;

    // The list mixes panels and backdrops. Both work because darkTexts descends through all
    // children, skips buttons and ignores null.
    for (Object* d : {ui->exitDialogue.get(), mm->RateUs->findChild("RateUs"), dialogues->findChild("AboutUsBackdrop"),
                      ui->gamecenterDialogue.get(), achPanelOf(ui), ui->SettingsPopup.get(),
                      ui->GDPRPopup->findChild("Panel"), consent->findChild("Panel")})
        kit::darkTexts(d);

    // Visits only what exists now, so every builder whose texts should follow the language must
    // run above this line.
    localizeKnownTexts(root);

    // The menu's pointing hand, over everything; active at load.
    levelmap::buildMenuTutorial(root);

    // A copy of the long-lived manager sets up this scene's panels on waking,
    // then goes (top level: the first one made is kept with its own object only).
    eng::newObject("LocalizationManager")->addComponent<LocalizationManager>();
}
