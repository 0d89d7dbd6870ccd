#pragma once
// The application base: launch, background and foreground handlers and the GL
// context attributes request. Exactly one per engine: constructing one
// registers it with the current engine, which holds it from then on.

namespace engine {

struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    friend bool operator==(const GLContextAttrs&, const GLContextAttrs&) = default;
};

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void initGLContextAttrs() = 0;

    // The engine's operation that sets the attributes for the view it will
    // make; reports "attributes R G B A DEPTH STENCIL" to the trace channel "app".
    static void setGLContextAttrs(const GLContextAttrs& attrs);
};

}  // namespace engine
