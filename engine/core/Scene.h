#pragma once
// The root of what the scene manager runs. A scene's name is the class name of
// the scene it shows (its layer's class), used by the trace.

#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace engine {

class Scene : public Node {
public:
    static std::unique_ptr<Scene> create();
    Scene();

    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

}  // namespace engine
