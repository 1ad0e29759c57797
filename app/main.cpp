// Placeholder until the start scene exists.
#include "platform/World.h"
int main() { eng::world().frame(0); return 0; }
