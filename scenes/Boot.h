#pragma once
// Scene registration and the way in: build index 0 is the splash (first-run
// popup, 3 s, the menu), build index 1 the menu scene "Main Menu".

// Registers every scene of the game.
void registerAllScenes();
// A job the splash opens straight away (--level N --job J); level 0: none.
void setStartLevel(int level, int job);
// Reads "--level N" and "--job J" and calls setStartLevel (level 0 when there
// is no --level; job 1 when there is no --job); other arguments are left
// alone. False when a value is missing or not a number.
bool applyStartArgs(int argc, char** argv);
int startLevel();
int startJob();
