// Makes the pop-up windows from their templates, as children of the HUD's window parent.
#pragma once

#include <fmt/format.h>

#include <stdexcept>

#include "common/data/configs/WindowType.h"
#include "common/data/staticdata/IStaticDataService.h"
#include "engine/assets/Prototype.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/EnumNames.h"
#include "engine/inject/Deps.h"
#include "engine/inject/MethodInjection.h"
#include "engine/inject/TypeName.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace game::shared {

/// The templates come from "Window Config" through the static data; the copies belong to the parent's tree. Made
/// by a container, it gives each window with a `Construct` method the services that method names.
class WindowFactory final {
public:
    using Inject = engine::Deps<const common::IStaticDataService&, engine::Container&>;
    WindowFactory(const common::IStaticDataService& staticData, engine::Container& container)
        : _staticData(&staticData), _container(&container) {}
    /// Injects nothing: the windows' `Construct` is left to the caller.
    explicit WindowFactory(const common::IStaticDataService& staticData) : _staticData(&staticData) {}

    /// Where the next windows are made; the parent must outlive their use.
    void SetWindowsParent(engine::Node& parent) { _windowsParent = &parent; }
    engine::Node* WindowsParent() const { return _windowsParent.Get(); }

    /// Throws "Window prefab for type {0} does not exist" for a kind without one.
    const engine::TemplateRef& TemplateFor(common::WindowType type) const { return _staticData->GetWindowByType(type); }

    /// A copy of the kind's template, as the last child of the window parent, awake and enabled, then injected.
    /// Throws std::logic_error without a parent, and std::runtime_error, copying nothing, when the template's root
    /// does not carry T.
    template <typename T>
    T& CreateWindow(common::WindowType type) {
        engine::Node* parent = _windowsParent.Get();
        if (!parent) throw std::logic_error("The window factory has no window parent");
        const engine::TemplateRef& reference = TemplateFor(type);
        const engine::Prototype& prototype = reference.Load(engine::TemplateLibrary::Of(parent->GetWorld()));
        if (!prototype.Root().GetComponent<T>())
            throw std::runtime_error(fmt::format("Window template {} for type {} has no {}", reference.Address,
                                                 engine::EnumName(type), engine::TypeName<T>()));
        T& window = *reference.Instantiate(*parent).GetComponent<T>();
        if constexpr (requires { &T::Construct; })
            if (_container) engine::InjectMethod(*_container, window, &T::Construct);
        return window;
    }

private:
    const common::IStaticDataService* _staticData;
    engine::Container* _container = nullptr;
    engine::Handle<engine::Node> _windowsParent;
};

}  // namespace game::shared
