// The composition root: binds every shared service of the application container in six groups, and makes the
// persistent objects from their templates.
#pragma once

#include <boost/describe/class.hpp>

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/assets/TemplateRef.h"
#include "engine/inject/Installer.h"
#include "engine/render/ShaderVariantCollection.h"

namespace engine {
class World;
}

namespace root {

class PersistentObjects;

/// Every binding is a single instance. The templates' objects are made while the bindings are installed, as roots of
/// the persistent scene named "[Loading Curtain]" and so on, and their components are what those bindings give;
/// they survive every scene change and are destroyed with the container. The container's hooks then drive the
/// services bound with their interfaces.
class RootInstaller final : public engine::Installer {
public:
    /// The catalogue address of the references below.
    static constexpr std::string_view ContentAddress = "Root Installer";

    /// Reads the templates and the shader variants from the world's catalogue; a content error names the file and
    /// the field. `dataFolder` holds the saves, the preferences and the local services' files.
    static std::unique_ptr<RootInstaller> FromContent(engine::World& world, std::filesystem::path dataFolder);

    RootInstaller(engine::World& world, std::filesystem::path dataFolder);

    void InstallBindings(engine::Container& container) override;

private:
    /// What the six groups stand on: the device, the preferences store and the local stand-ins of the online
    /// services. Bound first, so that the analytics link and the persistent objects are disposed last.
    void BindDeviceAndStandIns(engine::Container& container);
    void BindRootStateMachine(engine::Container& container);
    void BindCoreServices(engine::Container& container);
    void BindCoreBehaviors(engine::Container& container);
    void BindGameplayServices(engine::Container& container);
    void BindGameplayBehaviors(engine::Container& container);
    void BindInfrastructureServices(engine::Container& container);
    /// Gives the template objects' components what they are injected with, once everything is bound.
    void InjectBehaviors(engine::Container& container);

    /// A copy of the template made now as a root of the persistent scene, given `objectName`; its component T.
    template <typename T>
    T& FromTemplate(const engine::TemplateRef& reference, std::string_view field, std::string_view objectName);

    engine::World* _world;
    std::filesystem::path _dataFolder;
    std::string _contentFile;               // How errors name the file the references came from.
    PersistentObjects* _objects = nullptr;  // The container's, while bindings are installed.

    // Set in content, in this order.
    engine::TemplateRef _routineRunner;
    engine::TemplateRef _inputModule;
    engine::TemplateRef _loadingCurtain;
    engine::TemplateRef _mainUI;
    engine::TemplateRef _lootBoxPresenter;
    engine::TemplateRef _bankLoader;
    engine::TemplateRef _eventEmitter;
    engine::TemplateRef _attributionService;
    engine::ShaderVariantCollection _shadersToPrewarm;

    BOOST_DESCRIBE_CLASS(RootInstaller, (), (), (),
                         (_routineRunner, _inputModule, _loadingCurtain, _mainUI, _lootBoxPresenter, _bankLoader,
                          _eventEmitter, _attributionService, _shadersToPrewarm))
};

}  // namespace root
