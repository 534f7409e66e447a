// The base of nodes and components: a checked identity and a lifetime that ends when the object is destroyed.
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Handle.h"

namespace engine {

class Object {
public:
    Object() : _cell(new ObjectCell) { RetainCell(_cell); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        _cell->Alive = false;
        ReleaseCell(_cell);
    }

    /// False once destruction has been asked for; the memory stays valid until the end of the frame.
    bool Alive() const { return _cell->Alive; }
    /// Ends when the object is destroyed, before any memory is freed. Work owned by the object attaches here.
    Lifetime& Life() { return _life; }
    ObjectCell* Cell() const { return _cell; }

protected:
    /// Marks the object destroyed and stops the work it owns.
    void EndLife() {
        _cell->Alive = false;
        _life.End();
    }

private:
    ObjectCell* _cell;
    Lifetime _life;
};

}  // namespace engine
