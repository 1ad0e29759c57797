#pragma once
// A small scene of our own for trying the window before the game's scenes exist.
namespace app {
void registerDemoScene(int buildIndex);
}
