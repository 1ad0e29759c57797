#pragma once
// Scene registration and the development start: build index 0 takes the level
// and job to play, loads it into the economy and opens its kitchen scene;
// build index 1 is a placeholder menu that goes back to it.

// Registers every scene of the game.
void registerAllScenes();
// The level and job (1-based) the start scene opens.
void setStartLevel(int level, int job);
// Reads "--level N" and "--job J" (defaults 1 and 1) and calls setStartLevel;
// other arguments are left alone. False when a value is missing or not a number.
bool applyStartArgs(int argc, char** argv);
int startLevel();
// The start scene could not load the chosen level and job (and asked the app to quit).
bool startLevelFailed();
int startJob();
