// The hooks a container calls on the single instances bound with their interfaces.
#pragma once

namespace engine {

/// Called once by `Container::Initialize`, in binding order, after every hooked service exists.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// Called every frame by `Container::Tick`, in binding order.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// Called every frame after the frame hooks by `Container::LateTick`, in binding order.
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

/// Called every physics step by `Container::FixedTick`, in binding order.
class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

/// Called once by `Container::Dispose`, in reverse binding order, before the instances are destroyed. Other owners
/// may call it too, so it must be harmless the second time.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine
