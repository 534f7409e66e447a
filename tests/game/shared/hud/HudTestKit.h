// What the HUD tests share: the game's own "[Main UI]" template, built into a world with every component known.
#pragma once

#include <gtest/gtest.h>

#include "common/CommonComponents.h"
#include "common/platform/settings/ChangedSpeedUnitSignal.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/shared/SharedComponents.h"
#include "game/shared/hud/MainUI.h"

namespace game::shared::testing {

/// Builds the HUD as a persistent root of `world`, which gets the catalogue and the template library.
inline MainUI& BuildMainUI(engine::World& world) {
    engine::SpriteLibrary::SetDirectory(MILEPOST_ASSETS_DIR "/images");
    engine::Catalogue& catalogue = engine::Catalogue::Install(world, engine::Catalogue(MILEPOST_ASSETS_DIR));
    engine::ComponentRegistry& components = engine::ComponentRegistry::Of(world);
    engine::RegisterEngineComponents(components);
    common::RegisterCommonComponents(components);
    RegisterSharedComponents(components);
    auto& templates = world.AddSystem<engine::TemplateLibrary>(world, catalogue);
    engine::Node& root = templates.Instantiate("Main UI", world.Persistent());
    MainUI* ui = root.GetComponent<MainUI>();
    EXPECT_NE(ui, nullptr);
    return *ui;
}

inline std::unique_ptr<engine::SignalBus> HudBus() {
    auto bus = std::make_unique<engine::SignalBus>();
    bus->DeclareSignal<common::ChangedSpeedUnitSignal>(engine::NoSubscribers::Allow);
    return bus;
}

}  // namespace game::shared::testing
