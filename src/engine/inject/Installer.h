// A group of bindings, such as the application's services or one scene's.
#pragma once

namespace engine {

class Container;

/// Fills a container; `Container::Install` runs it. Bindings keep the order in which it makes them.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine
