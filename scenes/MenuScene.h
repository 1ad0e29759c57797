#pragma once
// The menu scene "Main Menu" (build index 1), built in code: the main menu,
// the level map face, the top bar, the settings fold-out with its dialogues,
// the language chooser, the consent panel and popup, the loading screen and
// the loading overlay, with the energy, wheel, shop, profile, boosts and
// upgrade screens.
void buildMenuScene();
