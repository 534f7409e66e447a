// Checked handles to nodes and components: they read as empty once the object is destroyed.
#pragma once

#include <cstdint>
#include <utility>

namespace engine {

/// Shared between an object and its handles; outlives the object while any handle holds it.
struct ObjectCell {
    std::uint32_t Refs = 0;
    bool Alive = true;
};

inline void RetainCell(ObjectCell* cell) {
    if (cell) ++cell->Refs;
}
inline void ReleaseCell(ObjectCell* cell) {
    if (cell && --cell->Refs == 0) delete cell;
}

/// A non-owning reference to an engine object (`Node` or a `Component`). Empty once the object is destroyed, even
/// though its memory lives until the end of the frame. Comparing handles compares the objects they were made from.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _cell(object ? object->Cell() : nullptr) { RetainCell(_cell); }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}
    Handle(const Handle& other) : _object(other._object), _cell(other._cell) { RetainCell(_cell); }
    Handle(Handle&& other) noexcept
        : _object(std::exchange(other._object, nullptr)), _cell(std::exchange(other._cell, nullptr)) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(_object, other._object);
        std::swap(_cell, other._cell);
        return *this;
    }
    ~Handle() { ReleaseCell(_cell); }

    T* Get() const { return _cell && _cell->Alive ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Handle(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* _object = nullptr;
    ObjectCell* _cell = nullptr;
};

}  // namespace engine
