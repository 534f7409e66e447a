// What the platform services ask of the main HUD: its settings panel and canvases, and the advert countdown view.
#pragma once

namespace common {

class SettingsView;

/// The game's main HUD controller implements it; the settings, update-offer and ads services hold it for the run.
class IMainUIController {
public:
    virtual ~IMainUIController() = default;

    /// The settings panel on the HUD, or null for a HUD without one. Lives as long as the HUD.
    virtual SettingsView* GetSettingsView() = 0;
    /// On: the settings canvas shows and is modal, every other main canvas stops taking touches. Off: the reverse.
    virtual void EnableSettingsUI(bool enable) = 0;
    /// Puts the window canvas over every other canvas, so that a window covers the boot scene.
    virtual void SetAsTopCanvas() = 0;
    /// The countdown shown before an interstitial advert.
    virtual void ShowADSView(bool show) = 0;
};

}  // namespace common
