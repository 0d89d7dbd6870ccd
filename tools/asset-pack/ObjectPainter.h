#pragma once
// The hidden objects and their bar icons. Every object of a level has its
// own outline and its own hue, and its icon is the same drawing made small,
// so a player can match one to the other at a glance. The looks are shuffled
// from level to level by fixed steps, chosen so that level 6, which borrows
// level 4's fourth object, still shows ten different ones.

#include "Canvas.h"

namespace assetpack {

enum class ObjectOutline { Circle, Square, Triangle, Star, Diamond, Ring, Cross, Heart, Hexagon, Moon };

struct ObjectLook {
    ObjectOutline outline;
    Rgba colour;
};

class ObjectPainter {
public:
    static constexpr int lookCount = 10;

    // level and object count from 1.
    static ObjectLook lookOf(int level, int object);
    static Canvas paint(const ObjectLook& look, int side);

private:
    static Shape outlineShape(ObjectOutline outline, Vec2 c, float r);
};

}  // namespace assetpack
