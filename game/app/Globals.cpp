/*
 * Defines the integers the scenes share and a reset for them.
 */
#include "game/app/Globals.h"

int HINTS = 15;
int MUSIC = 1;
int Score1 = 0;

namespace game {

// Repeats the initial values above by hand, so a changed start value must be changed in both
// places.
void resetProcessState() {
    HINTS = 15;
    MUSIC = 1;
    Score1 = 0;
}

}  // namespace game
