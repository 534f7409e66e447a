// What the idle HUD tests share: the main HUD with the "Idle UI" template over it, its tuning items and bonus
// buttons made by the HUD factory from the shipped configs, and a check of a drawn frame.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/data/DataTestSupport.h"
#include "common/data/assets/AssetProvider.h"
#include "common/data/configs/IdleBonusConfig.h"
#include "common/data/configs/PlayerCarProjectsConfig.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiQuery.h"
#include "game/idle/IdleComponents.h"
#include "game/idle/hud/IdleBonusButton.h"
#include "game/idle/hud/IdleGameUI.h"
#include "game/idle/hud/IdleUIFactory.h"
#include "game/shared/hud/HudTestKit.h"
#include "game/shared/hud/IdleTuningButton.h"

namespace game::idle::testing {

/// The idle HUD in the active scene of a world that already holds the main HUD (`BuildMainUI`), with the tuning
/// items of the first car project and the bonus buttons of the shipped bonus list.
struct IdleHud {
    explicit IdleHud(engine::World& world)
        : Catalogue(&engine::Catalogue::Of(world)),
          Provider(*Catalogue),
          Ui(*engine::TemplateLibrary::Of(world).Instantiate("Idle UI", world.Active()).GetComponent<IdleGameUI>()),
          Factory(Provider, Ui) {
        common::testing::Complete(world, Provider.InitializeAsync());
        const auto projects = Catalogue->Load<common::PlayerCarProjectsConfig>("Player Projects Config");
        const auto bonuses = Catalogue->Load<common::IdleBonusConfig>("Idle Bonus Config");
        Tunings = projects->Projects.front().Tunings;
        TuningButtons = common::testing::Complete(world, Factory.CreateTuningButtons(Tunings));
        BonusButtons = common::testing::Complete(world, Factory.CreateBonusButtons(*bonuses));
        Ui.Setup(TuningButtons, BonusButtons);
    }

    engine::Catalogue* Catalogue;
    common::AssetProvider Provider;
    IdleGameUI& Ui;
    IdleUIFactory Factory;
    std::vector<common::TuningConfig> Tunings;
    std::vector<engine::Handle<shared::IdleTuningButton>> TuningButtons;
    std::vector<engine::Handle<IdleBonusButton>> BonusButtons;
};

/// The main HUD's world set-up, with the idle mode's components known too.
inline shared::MainUI& BuildHuds(engine::World& world) {
    shared::MainUI& main = shared::testing::BuildMainUI(world);
    RegisterIdleComponents(engine::ComponentRegistry::Of(world));
    return main;
}

/// Over the frame as last laid out: every text fits its rect and none overlaps another, every control is at least 44
/// units across, and every interactable one in full view is reachable. Only canvases from `topOrder` up are checked.
inline void CheckLaidOutFrame(engine::World& world, glm::ivec2 size, int topOrder = 0) {
    std::vector<std::pair<std::string, engine::UiRect>> inks;
    for (const engine::UiNodeInfo& node : engine::UiQuery::VisibleNodes(world)) {
        const engine::Canvas& canvas = *engine::Canvas::Of(*node.Target);
        if (canvas.SortOrder < topOrder) continue;
        if (const auto* label = node.Target->GetComponent<engine::Label>()) {
            EXPECT_TRUE(label->Metrics().Fits) << node.Path << " is cut: \"" << label->Text << "\"";
            const engine::UiRect& ink = label->InkRect();
            const glm::mat4 toCanvas = canvas.NodeToCanvas(*node.Target);
            const glm::vec2 low = canvas.CanvasToScreen(glm::vec3(toCanvas * glm::vec4(ink.Min, 0, 1)));
            const glm::vec2 high = canvas.CanvasToScreen(glm::vec3(toCanvas * glm::vec4(ink.Max(), 0, 1)));
            const engine::UiRect shown{{node.Rect.x, float(size.y) - node.Rect.y - node.Rect.w},
                                       {node.Rect.z, node.Rect.w}};
            inks.emplace_back(node.Path, engine::UiRect::FromCorners(low, high).Intersect(shown));
        }
        if (!node.Control) continue;
        const engine::UiRect whole = canvas.ScreenRect(*node.Target->GetComponent<engine::RectTransform>());
        // A list's item half scrolled out of view, or a control switched off, need not take the touch.
        const auto* control = node.Target->GetComponent<engine::Selectable>();
        const auto* list = node.Target->GetComponentInParent<engine::ScrollRect>();
        const bool inView = !list || !list->Viewport || canvas.ScreenRect(*list->Viewport).Intersect(whole) == whole;
        if (control && control->IsInteractable() && inView) EXPECT_TRUE(node.Reachable) << node.Path;
        EXPECT_GE(std::min(whole.Size.x, whole.Size.y), 44 * canvas.ScaleFactor() - 0.5f) << node.Path;
    }
    for (std::size_t a = 0; a < inks.size(); ++a)
        for (std::size_t b = a + 1; b < inks.size(); ++b)
            EXPECT_TRUE(inks[a].second.Intersect(inks[b].second).Empty())
                << inks[a].first << " overlaps " << inks[b].first;
}

}  // namespace game::idle::testing
