#pragma once
// The furnishings the search scenes are built from, drawn straight onto a
// scene canvas it borrows. Boxes are in picture pixels (y down); pieces that
// stand on the floor take the floor line as their box's bottom. Colours of
// small details (book spines, bottles) come from the seed, so a scene looks
// the same on every run.

#include <cstdint>

#include "Canvas.h"

namespace assetpack {

class FurniturePainter {
public:
    explicit FurniturePainter(Canvas& canvas) : canvas_(canvas) {}

    void bookshelf(const Box& box, const Rgba& wood, int shelves, std::uint32_t seed);
    void table(const Box& box, const Rgba& wood, const Rgba* cloth = nullptr);
    void desk(const Box& box, const Rgba& wood);
    void sofa(const Box& box, const Rgba& fabric);
    void armchair(const Box& box, const Rgba& fabric);
    void bed(const Box& box, const Rgba& frame, const Rgba& blanket);
    void cabinet(const Box& box, const Rgba& wood, int drawers);
    void window(const Box& box, const Rgba& frame, bool night, const Rgba* curtains = nullptr);
    void roundWindow(Vec2 centre, float radius, const Rgba& frame);
    void blinds(const Box& box, const Rgba& slats);
    void door(const Box& box, const Rgba& wood);
    void painting(const Box& box, std::uint32_t seed);
    void portrait(const Box& box, const Rgba& backdrop);
    void clock(Vec2 centre, float radius, const Rgba& rim);
    void floorLamp(float x, float floor, float height, const Rgba& shade);
    void hangingLamp(float x, float length, const Rgba& shade);
    void plant(float x, float floor, float size, const Rgba& pot);
    void rug(Vec2 centre, float radiusX, float radiusY, const Rgba& colour);
    void fireplace(const Box& box, const Rgba& stone);
    void crate(const Box& box, const Rgba& wood);
    void barrel(const Box& box, const Rgba& wood);
    void counter(const Box& box, const Rgba& cupboard, const Rgba& top);
    // A plank shelf on the wall with jars and bottles on it.
    void wallShelf(const Box& box, const Rgba& wood, std::uint32_t seed);
    void pipe(Vec2 from, Vec2 to, float radius, const Rgba& metal);
    void trunk(const Box& box, const Rgba& leather);
    void stool(float x, float floor, float height, const Rgba& seat);
    void pillar(const Box& box, const Rgba& stone);
    void filingCabinet(const Box& box, const Rgba& metal);
    void skirting(float floor, const Rgba& wood);
    // Darkens the edges, so the eye settles on the middle of the room.
    void vignette(float strength);
    void lightPool(Vec2 centre, float radius, const Rgba& light);

private:
    void softShadow(const Box& box, float opacity);
    void woodBox(const Box& box, const Rgba& wood, float corner = 2.0f);

    Canvas& canvas_;
};

}  // namespace assetpack
