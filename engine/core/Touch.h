#pragma once
// One finger's event as the dispatcher hands it to listeners. Locations are in
// window points, origin bottom-left, y upwards: the space of node positions.

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Touch {
public:
    Touch(int id, Point location, Point start) : id_(id), location_(location), start_(start) {}
    int getId() const { return id_; }
    Point getLocation() const { return location_; }
    Point getStartLocation() const { return start_; }

private:
    int id_;
    Point location_;
    Point start_;
};

// The engine event that goes with a touch; handlers of this game ignore it.
class Event {
public:
    explicit Event(TouchPhase phase) : phase_(phase) {}
    TouchPhase phase() const { return phase_; }

private:
    TouchPhase phase_;
};

}  // namespace engine
