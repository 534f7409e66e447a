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
#include "engine/inject/TypeName.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace game::shared {

/// The templates come from "Window Config" through the static data; the copies belong to the parent's tree.
class WindowFactory final {
public:
    using Inject = engine::Deps<const common::IStaticDataService&>;
    explicit WindowFactory(const common::IStaticDataService& staticData) : _staticData(&staticData) {}

    /// Where the next windows are made; the parent must outlive their use.
    void SetWindowsParent(engine::Node& parent) { _windowsParent = &parent; }
    engine::Node* WindowsParent() const { return _windowsParent.Get(); }

    /// Throws "Window prefab for type {0} does not exist" for a kind without one.
    const engine::TemplateRef& TemplateFor(common::WindowType type) const { return _staticData->GetWindowByType(type); }

    /// A copy of the kind's template, as the last child of the window parent, awake and enabled. Throws
    /// std::logic_error without a parent, and std::runtime_error, copying nothing, when the template's root does not
    /// carry T.
    template <typename T>
    T& CreateWindow(common::WindowType type) {
        engine::Node* parent = _windowsParent.Get();
        if (!parent) throw std::logic_error("The window factory has no window parent");
        const engine::TemplateRef& reference = TemplateFor(type);
        const engine::Prototype& prototype = reference.Load(engine::TemplateLibrary::Of(parent->GetWorld()));
        if (!prototype.Root().GetComponent<T>())
            throw std::runtime_error(fmt::format("Window template {} for type {} has no {}", reference.Address,
                                                 engine::EnumName(type), engine::TypeName<T>()));
        return *reference.Instantiate(*parent).GetComponent<T>();
    }

private:
    const common::IStaticDataService* _staticData;
    engine::Handle<engine::Node> _windowsParent;
};

}  // namespace game::shared
