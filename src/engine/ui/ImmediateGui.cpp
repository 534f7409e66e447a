/*
 * Buttons live for one frame: ReadTouches runs in the Input phase and turns touches into presses
 * and releases, Button calls then test against those and collect items in _declared, and EndFrame
 * in the Layout phase moves the items to _shown. Draw and Covers read only _shown, so they see a
 * complete frame and never a half-declared one. Rects are kept in pixels from the bottom left, the
 * space they are compared with touches in.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/TouchScreen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

ImmediateGui::ImmediateGui(World& world) : _world(world) {
    TouchScreen::Of(world);
    _inputHook = world.Hooks(Phase::Input).Add([this] { ReadTouches(); });
    _layoutHook = world.Hooks(Phase::Layout).Add([this] { EndFrame(); });
}

ImmediateGui::~ImmediateGui() {
    // Both hooks capture this, so they must go before the object does. The renderer is looked up
    // again because it may no longer be in the world.
    _world.Hooks(Phase::Input).Remove(_inputHook);
    _world.Hooks(Phase::Layout).Remove(_layoutHook);
    if (_inRenderer)
        if (Renderer* renderer = _world.FindSystem<Renderer>()) renderer->RemoveLayer(*this);
}

ImmediateGui& ImmediateGui::Of(World& world) {
    if (auto* gui = world.FindSystem<ImmediateGui>()) return *gui;
    return world.AddSystem<ImmediateGui>(world);
}

void ImmediateGui::ReadTouches() {
    // A release lasts until the next read, which gives the Button calls in between one chance to
    // see it.
    _released.clear();
    const TouchScreen* screen = _world.FindSystem<TouchScreen>();
    if (!screen) return;
    for (const Touch& touch : screen->Touches()) {
        const auto down = std::ranges::find_if(_down, [&](const Press& p) { return p.FingerId == touch.FingerId; });
        if (touch.Phase == TouchPhase::Began) {
            // The position stored is where the finger went down and is not updated as it moves;
            // Button needs it to tell a press that began inside from one that slid in.
            if (down == _down.end()) _down.push_back({touch.FingerId, touch.Position});
        } else if (touch.Phase == TouchPhase::Ended && down != _down.end()) {
            _released.push_back({down->Position, touch.Position});
            _down.erase(down);
        } else if (touch.Phase == TouchPhase::Canceled && down != _down.end()) {
            // A canceled touch is dropped without a release, so it can't click.
            _down.erase(down);
        }
    }
}

void ImmediateGui::EndFrame() {
    _shown = std::move(_declared);
    // A moved-from vector has no guaranteed content, hence the explicit clear. A frame without
    // Button calls leaves _shown empty too, and the buttons disappear.
    _declared.clear();
    // Joining the renderer is tried each frame until one exists, and done once.
    if (!_inRenderer)
        if (Renderer* renderer = _world.FindSystem<Renderer>()) {
            renderer->AddLayer(*this);
            _inRenderer = true;
        }
}

bool ImmediateGui::Button(const glm::vec4& rect, std::string_view label, float fontSize) {
    const float height = float(UiSystem::Of(_world).ScreenSize().y);
    // Flips y from top-down to bottom-up: on a screen 1080 high, a button at y 30 and 60 high gets
    // its bottom edge at 1080 - 30 - 60 = 990. With no font size given its label is set at 60 *
    // 0.4 = 24.
    Item item{{{rect.x, height - rect.y - rect.w}, {rect.z, rect.w}},
              std::string(label),
              fontSize > 0 ? fontSize : rect.w * 0.4f};
    const TouchScreen* screen = _world.FindSystem<TouchScreen>();
    if (screen)
        for (const Touch& touch : screen->Touches()) {
            const bool held = touch.Phase != TouchPhase::Ended && touch.Phase != TouchPhase::Canceled;
            const bool pressedHere = std::ranges::any_of(
                _down, [&](const Press& p) { return p.FingerId == touch.FingerId && item.Rect.Contains(p.Position); });
            // Sliding off the button ends the highlight, and sliding back restores it, as the
            // press itself is still remembered.
            if (held && pressedHere && item.Rect.Contains(touch.Position)) item.Pressed = true;
        }
    // Must come before the item is moved into _declared, since the test reads its rect.
    const bool clicked = std::ranges::any_of(
        _released, [&](const Release& r) { return item.Rect.Contains(r.From) && item.Rect.Contains(r.To); });
    _declared.push_back(std::move(item));
    return clicked;
}

bool ImmediateGui::Covers(glm::vec2 screen) const {
    return std::ranges::any_of(_shown, [&](const Item& item) { return item.Rect.Contains(screen); });
}

void ImmediateGui::Draw(Renderer& renderer) {
    if (_shown.empty()) return;
    _mesh.Clear();
    const glm::vec2 frame(renderer.FrameSize());
    UiPainter painter(_mesh, frame);
    glm::mat4 toClip = glm::translate(glm::mat4(1.0f), glm::vec3(-1.0f, -1.0f, 0.0f));
    // Together with the translation this maps pixels to clip space as 2 * p / frame - 1: in a
    // frame 1920 wide, x = 960 becomes 0.
    toClip = glm::scale(toClip, glm::vec3(2.0f / frame, 0.0f));
    painter.Begin(toClip, 1.0f, {-1e9f, -1e9f, 1e9f, 1e9f});
    const std::shared_ptr<Sprite> panel = SpriteLibrary::RoundedRect(8);
    // Grows but never shrinks, so the text blocks survive frames with fewer buttons.
    if (_texts.size() < _shown.size()) _texts.resize(_shown.size());
    for (std::size_t index = 0; index < _shown.size(); ++index) {
        const Item& item = _shown[index];
        const glm::vec4 fill =
            item.Pressed ? glm::vec4(0.32f, 0.36f, 0.44f, 0.92f) : glm::vec4(0.10f, 0.12f, 0.16f, 0.82f);
        // The rounded sprite drawn as nine quads by hand: corners keep their size.
        const glm::vec2 texels(panel->Region().z, panel->Region().w);
        // Capped at half the button so that opposite corners can't overlap. If a button 10 high
        // cuts a border of 8 to 5, the middle row has no height and is skipped below.
        const float border = std::min({panel->Border().x, item.Rect.Size.x * 0.5f, item.Rect.Size.y * 0.5f});
        const float xs[4] = {item.Rect.Min.x, item.Rect.Min.x + border, item.Rect.Max().x - border, item.Rect.Max().x};
        const float ys[4] = {item.Rect.Min.y, item.Rect.Min.y + border, item.Rect.Max().y - border, item.Rect.Max().y};
        // Taken from the uncapped border, so a shortened corner still shows the whole corner art.
        // The same fractions serve rows and columns, which relies on a square sprite with equal
        // borders.
        const float fractions[4] = {0, panel->Border().x / texels.x, 1 - panel->Border().x / texels.x, 1};
        const glm::vec2 uvLow = panel->UvTopLeft(), uvHigh = panel->UvBottomRight();
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                const UiRect cell = UiRect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
                if (cell.Empty()) continue;
                // Rows count upward from the bottom while uvLow is the sprite's top, so v runs
                // from uvHigh to uvLow and a cell's top edge takes the fraction of the next row.
                const glm::vec2 topLeft(uvLow.x + (uvHigh.x - uvLow.x) * fractions[column],
                                        uvHigh.y + (uvLow.y - uvHigh.y) * fractions[row + 1]);
                const glm::vec2 bottomRight(uvLow.x + (uvHigh.x - uvLow.x) * fractions[column + 1],
                                            uvHigh.y + (uvLow.y - uvHigh.y) * fractions[row]);
                painter.Quad(cell, topLeft, bottomRight, fill, {nullptr, panel->Page()});
            }
        TextSettings settings;
        settings.Font = UiFonts::Get();
        settings.AutoSize = true;
        // Raised to at least 8 so the auto-size range never has its maximum below its minimum.
        settings.MaxFontSize = std::max(item.FontSize, 8.0f);
        settings.MinFontSize = 8;
        settings.Horizontal = HorizontalAlignment::Center;
        settings.Vertical = VerticalAlignment::Middle;
        settings.Wrap = false;
        // Whole pixels keep the glyphs from being blurred by a fractional button position.
        const glm::vec2 origin = glm::round(item.Rect.Min);
        const LaidOutText& text = _texts[index].Update(item.Label, settings, item.Rect.Size, UiFonts::Atlas());
        for (const TextQuad& quad : text.Quads)
            painter.Quad(UiRect::FromCorners(origin + quad.Min, origin + quad.Max), quad.UvMin, quad.UvMax, quad.Color,
                         {}, quad.Page);
    }
    UiSystem::Of(_world).Painter().Draw(_mesh, renderer, UiFonts::Atlas());
}

}  // namespace engine
