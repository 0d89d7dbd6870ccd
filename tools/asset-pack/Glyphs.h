#pragma once
// The symbols on the game's buttons and HUD icons, as shapes centred on
// `c` and reaching about `r` pixels out from it, so one set serves every
// button size.

#include "Shape.h"

namespace assetpack {

class Glyphs {
public:
    static Shape play(Vec2 c, float r);
    static Shape pause(Vec2 c, float r);
    static Shape house(Vec2 c, float r);
    // Three quarters of a circle ending in an arrow head: "start again".
    static Shape restart(Vec2 c, float r);
    // Pointing right, or left when `left`.
    static Shape arrow(Vec2 c, float r, bool left);
    static Shape speaker(Vec2 c, float r);
    static Shape soundWaves(Vec2 c, float r);
    static Shape cross(Vec2 c, float r, float halfWidth);
    static Shape bulb(Vec2 c, float r);
    static Shape clockFace(Vec2 c, float r);
    static Shape clockHands(Vec2 c, float r);
    static Shape star(Vec2 c, float r);
};

}  // namespace assetpack
