/*
 * Builds the showcase's heads-up display as a tree of UI nodes under one canvas, with fixed sample
 * amounts in it. BuildHud makes the root, then the top bar, the upgrade panel, the drive button
 * and the popup layer, and hands back pointers to the parts that callers change later. Small
 * helpers do the work in two steps: one places a rectangle under a parent, another puts a picture
 * or a text on it. Icons, pills and the fade are drawn in code as white or grey sprites, and the
 * images that show them supply the tint. ShowGain needs the Hud that BuildHud returned, since it
 * takes its texts from that popup layer.
 */
#include "showcase/Hud.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/FloatingTextPool.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace showcase {
namespace {

using engine::HorizontalAlignment;
using engine::Label;
using engine::Node;
using engine::RectTransform;
using engine::Sprite;
using engine::SpriteLibrary;
using engine::UiImage;

// The palette: deep navy cards under a warm sky, orange and gold for what matters.
const glm::vec4 Card{0.07f, 0.10f, 0.22f, 0.93f};
const glm::vec4 RowColor{0.13f, 0.18f, 0.36f, 1};
// The alpha below 1 lets the scene show through the counters.
const glm::vec4 PillColor{0.05f, 0.07f, 0.17f, 0.78f};
// The same value as Ink, but kept apart: this one fills the tracks of bars, while Ink colours
// outlines and the nitro badge.
const glm::vec4 Groove{0.04f, 0.05f, 0.13f, 1};
const glm::vec4 Orange{1.0f, 0.50f, 0.12f, 1};
const glm::vec4 Green{0.22f, 0.78f, 0.36f, 1};
const glm::vec4 Blue{0.20f, 0.54f, 1.0f, 1};
const glm::vec4 Gold{1.0f, 0.82f, 0.20f, 1};
const glm::vec4 Cyan{0.42f, 0.90f, 1.0f, 1};
const glm::vec4 Muted{0.64f, 0.71f, 0.90f, 1};
// As a tint this changes nothing, so a sprite with colours of its own, such as the nitro fill,
// shows them as drawn.
const glm::vec4 White{1, 1, 1, 1};
const glm::vec4 Ink{0.04f, 0.05f, 0.13f, 1};

// Icons on a 100 × 100 grid, drawn white and tinted by their images.
const std::map<std::string, std::string, std::less<>> IconShapes = {
    {"coin",
     R"(<circle cx="50" cy="50" r="47"/><circle cx="50" cy="50" r="35" fill="none" stroke="#000" stroke-opacity="0.2" stroke-width="6"/><path fill="#000" fill-opacity="0.22" d="M50 24l9 18 20 3-15 14 4 20-18-10-18 10 4-20-15-14 20-3z"/>)"},
    {"gem",
     R"(<path d="M28 10h44l24 28-46 54L4 38z"/><path fill="#000" fill-opacity="0.18" d="M4 38h92L50 92z"/><path fill="#000" fill-opacity="0.1" d="M28 10l10 28h24l10-28z"/>)"},
    {"gear",
     R"(<path fill-rule="evenodd" d="M42 4h16l3 13 10 5 12-7 11 11-7 12 5 10 13 3v16l-13 3-5 10 7 12-11 11-12-7-10 5-3 13H42l-3-13-10-5-12 7L6 83l7-12-5-10-13-3V42l13-3 5-10-7-12L17 6l12 7 10-5z M50 32a18 18 0 1 0 0.01 0z"/>)"},
    {"play", R"(<path d="M28 12c0-6 6-9 11-6l52 38c5 3 5 9 0 12L39 94c-5 3-11 0-11-6z"/>)"},
    {"bolt", R"(<path d="M60 2L12 58h30l-8 40 50-60H54z"/>)"},
    {"wheel",
     R"(<circle cx="50" cy="50" r="38" fill="none" stroke="#fff" stroke-width="13"/><circle cx="50" cy="50" r="12"/><path d="M45 50h10v38H45z M14 44l34 2v8l-34 2z M86 44l-34 2v8l34 2z"/>)"},
    {"tyre",
     R"(<circle cx="50" cy="50" r="35" fill="none" stroke="#fff" stroke-width="22"/><circle cx="50" cy="50" r="35" fill="none" stroke="#000" stroke-opacity="0.25" stroke-width="22" stroke-dasharray="8 8"/><circle cx="50" cy="50" r="11"/>)"},
    {"engine",
     R"(<path d="M22 28h40l8 10h10v-6h12v36H80v-6H70l-8 10H28l-8-10H8V40h14z"/><path d="M34 16h22v10H34z"/>)"},
    {"shield", R"(<path d="M50 4l40 14v28c0 26-18 42-40 50C28 88 10 72 10 46V18z"/>)"},
    {"flame",
     R"(<path d="M52 4c8 20 34 30 34 58a36 34 0 0 1-72 0c0-16 8-26 14-36 3 10 8 15 14 17C44 30 42 18 52 4z"/>)"},
    {"star", R"(<path d="M50 4l13 29 32 4-24 22 7 32-28-16-28 16 7-32L5 37l32-4z"/>)"},
};

/// An icon drawn at `units` canvas units (twice that in texels, for dense screens); made once per name and size.
std::shared_ptr<Sprite> Icon(const std::string& name, int units) {
    // The map holds shared pointers, so a sprite once made stays alive until the program ends.
    // Nothing guards the map against use from several threads at once.
    static std::map<std::string, std::shared_ptr<Sprite>> made;
    const std::string key = fmt::format("showcase/{}@{}", name, units);
    if (auto found = made.find(key); found != made.end()) return found->second;
    const int texels = int(float(units) * SpriteLibrary::TexelsPerUnit);
    // Only width and height follow the size; the viewBox stays at 100, so one set of paths serves
    // every size. Shapes without a fill of their own inherit the white, and their translucent
    // black parts come out as darker shades of the tint. A name that is not in IconShapes makes
    // at() throw std::out_of_range.
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 100 100" fill="#fff">{1}</svg>)",
        texels, IconShapes.at(name));
    auto sprite = SpriteLibrary::FromImage(key, engine::Image::Decode(svg.data(), svg.size(), key), {},
                                           SpriteLibrary::TexelsPerUnit);
    made.emplace(key, sprite);
    return sprite;
}

/// A pill `size` units large, lit from above: white at the top shading to `bottom` grey, to be tinted. Sliced along
/// x only, so its rounded ends keep their shape at any width of the same height. With `across`, it also runs from
/// `across`'s first colour on the left to its second on the right, for bars shown whole.
std::shared_ptr<Sprite> Pill(glm::vec2 size, float radius, float bottom, const glm::vec4* across = nullptr) {
    const glm::ivec2 texels(size * SpriteLibrary::TexelsPerUnit);
    const float r = radius * SpriteLibrary::TexelsPerUnit;
    // Four bytes a texel, red, green, blue and alpha, stored row by row with the top row first.
    engine::Image image{texels.x, texels.y, std::vector<std::uint8_t>(std::size_t(texels.x * texels.y) * 4)};
    for (int y = 0; y < texels.y; ++y)
        for (int x = 0; x < texels.x; ++x) {
            // Distance outside the rounded rect, in texels, for a soft edge one texel wide.
            const glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
            // The nearest point of the rectangle left after taking r off each side. Inside that
            // rectangle the distance is 0, and beyond it the distance is measured from a corner's
            // centre or a straight edge. The radius must not be more than half of either side, or
            // the clamp's lower bound would pass its upper one.
            const glm::vec2 inner = glm::clamp(p, glm::vec2(r), glm::vec2(texels) - r);
            const float outside = glm::length(p - inner) - r;
            // In a 20 × 20 image with r = 10, the corner texel lies 13.4 from its inner point, so
            // outside is 3.4 and alpha 0. The texel in the middle of the left edge has outside
            // -0.49 and alpha 0.99.
            const float alpha = std::clamp(0.5f - outside, 0.0f, 1.0f);
            const float down = float(y) / float(std::max(texels.y - 1, 1));
            // A bright band near the top, then an even fall to the bottom.
            const float light = glm::mix(1.0f, bottom, down) + (down < 0.32f ? 0.06f * (1 - down / 0.32f) : 0.0f);
            // The bright band can lift the light above 1. With bottom = 0.78 the top row comes to
            // 1.06, so about the first 15% of the height is held at full white; without the limit
            // the byte conversion below would overflow.
            glm::vec3 color(std::min(light, 1.0f));
            if (across) {
                // The max keeps an image one texel wide from dividing by zero, as it does for the
                // height above.
                const float t = float(x) / float(std::max(texels.x - 1, 1));
                color *= glm::mix(glm::vec3(across[0]), glm::vec3(across[1]), t);
            }
            std::uint8_t* pixel = image.Pixels.data() + (std::size_t(y) * std::size_t(texels.x) + std::size_t(x)) * 4;
            pixel[0] = std::uint8_t(std::lround(color.r * 255));
            pixel[1] = std::uint8_t(std::lround(color.g * 255));
            pixel[2] = std::uint8_t(std::lround(color.b * 255));
            pixel[3] = std::uint8_t(std::lround(alpha * 255));
        }
    // One texel less than half leaves two rows in the middle to stretch. A pill 92 units high has
    // 184 rows at two texels a unit, so the borders take 91 each.
    const float half = float(texels.y) * 0.5f - 1;
    // A pill with a left to right gradient gets no borders, since slicing would stretch the middle
    // and leave the ends, bending the run of colour.
    const glm::vec4 border = across ? glm::vec4(0.0f) : glm::vec4(r, half, r, half);
    return SpriteLibrary::FromImage(fmt::format("showcase/pill:{}x{}:{}", size.x, size.y, bottom), image, border,
                                    SpriteLibrary::TexelsPerUnit);
}

/// White, transparent at the top and opaque at the bottom.
std::shared_ptr<Sprite> Fade() {
    engine::Image image{1, 32, {}};
    for (int y = 0; y < image.Height; ++y) {
        const float t = float(y) / float(image.Height - 1);
        // The curve is flat at both ends, so neither edge of the fade shows as a line. Row 0 gives
        // alpha 0, row 8 gives 42 and row 31 gives 255.
        image.Pixels.insert(image.Pixels.end(), {255, 255, 255, std::uint8_t(std::lround(255 * t * t * (3 - 2 * t)))});
    }
    return SpriteLibrary::FromImage("showcase/fade", image);
}

// The size is added to the span between the anchors. Where the two anchors meet it is the plain
// size; where they span the parent, a negative value shrinks: -28 across leaves 14 free on each
// side with a centred pivot. The position moves the pivot, with y growing upwards.
RectTransform& Rect(Node& parent, const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                    glm::vec2 size, glm::vec2 position = glm::vec2(0.0f)) {
    RectTransform& rect = parent.CreateChild(name).AddComponent<RectTransform>();
    rect.AnchorMin = anchorMin;
    rect.AnchorMax = anchorMax;
    rect.Pivot = pivot;
    rect.SizeDelta = size;
    rect.AnchoredPosition = position;
    return rect;
}

/// Anchored at one point of the parent, with the pivot there too.
RectTransform& At(Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                  glm::vec2 position = glm::vec2(0.0f)) {
    // With the pivot on the anchor, offsets are measured from the matching edge or corner: {-16,
    // -14} at {1, 1} leaves gaps of 16 at the right and 14 at the top.
    return Rect(parent, name, anchor, anchor, anchor, size, position);
}

// For parts that must follow their parent's size; the inset is kept free on all four sides.
RectTransform& Stretched(Node& parent, const std::string& name, float inset = 0) {
    RectTransform& rect = parent.CreateChild(name).AddComponent<RectTransform>();
    rect.Stretch(inset);
    return rect;
}

// A null sprite with a clear colour is allowed, and is used here for areas that show nothing
// themselves. The reference lets a caller set one more field in the same statement.
UiImage& Image(RectTransform& rect, std::shared_ptr<Sprite> sprite, glm::vec4 color,
               engine::ImageKind kind = engine::ImageKind::Simple) {
    UiImage& image = rect.GetNode().AddComponent<UiImage>();
    image.Sprite = std::move(sprite);
    image.Kind = kind;
    image.Color = color;
    return image;
}

UiImage& Rounded(RectTransform& rect, glm::vec4 color, float radius) {
    return Image(rect, SpriteLibrary::RoundedRect(radius), color, engine::ImageKind::Sliced);
}

UiImage& IconAt(Node& parent, const std::string& icon, glm::vec2 anchor, float size, glm::vec2 position,
                glm::vec4 color = White) {
    RectTransform& rect = Rect(parent, "Icon", anchor, anchor, {0.5f, 0.5f}, {size, size}, position);
    // The sprite is made for the whole part of the size while the rectangle keeps the fraction:
    // the gear at 62 × 0.58 = 35.96 uses the 35 unit sprite.
    UiImage& image = Image(rect, Icon(icon, int(size)), color);
    image.PreserveAspect = true;
    // An icon sits on top of buttons and tiles, so it must not take the touch meant for what lies
    // under it.
    image.RaycastTarget = false;
    return image;
}

Label& Text(RectTransform& rect, const std::string& text, float size, glm::vec4 color,
            HorizontalAlignment align = HorizontalAlignment::Center, float outline = 0) {
    Label& label = rect.GetNode().AddComponent<Label>();
    label.Text = text;
    label.FontSize = size;
    label.Color = color;
    label.Horizontal = align;
    label.Wrap = false;
    label.OutlineWidth = outline;
    label.OutlineColor = Ink;
    return label;
}

/// A raised button: a darker base under a face lit from above, an icon, and a caption unless it is empty.
engine::Button& MakeButton(RectTransform& place, glm::vec4 color, const std::string& icon, const std::string& caption,
                           float captionSize = 34, glm::vec4 iconColor = White) {
    // Read as the real width and height, so the place needs anchors that meet in one point. On a
    // stretched rectangle this would be only a difference from the parent.
    const glm::vec2 size = place.SizeDelta;
    // Half the height gives full round ends, but 22 is the limit: buttons 44 or more units high
    // all get 22.
    const float radius = std::min(size.y * 0.5f, 22.0f);
    engine::Button& button = place.GetNode().AddComponent<engine::Button>();
    RectTransform& base = Stretched(place.GetNode(), "Base");
    // Six units lower than the face, so a dark strip of the base shows below it and gives the
    // button its thickness. It hangs outside the place's own rectangle, which callers must leave
    // room for.
    base.AnchoredPosition.y = -6;
    Rounded(base, glm::vec4(glm::vec3(color) * 0.55f, 1), radius);
    RectTransform& face = Stretched(place.GetNode(), "Face");
    UiImage& faceImage = Image(face, Pill({size.x, size.y}, radius, 0.78f), color, engine::ImageKind::Sliced);
    button.TargetGraphic = &faceImage;
    if (caption.empty()) {
        IconAt(face.GetNode(), icon, {0.5f, 0.5f}, size.y * 0.58f, {0, 0}, iconColor);
        return button;
    }
    // The icon and caption together, centred.
    const float iconSize = size.y * 0.5f;
    RectTransform& row = At(face.GetNode(), "Content", {0.5f, 0.5f}, {size.x - 24, size.y});
    // For the drive button, 300 × 92, the icon is 46 wide with its centre 29 from the row's left,
    // so it covers 6 to 52. The caption's area starts at 56.
    IconAt(row.GetNode(), icon, {0, 0.5f}, iconSize, {iconSize * 0.5f + 6, 2}, iconColor);
    RectTransform& text = Stretched(row.GetNode(), "Caption");
    text.SetOffsets({iconSize + 10, 0}, {0, 0});
    // The outline is a dark shade of the button's own colour and replaces the Ink that Text sets.
    Text(text, caption, captionSize, White, HorizontalAlignment::Center, 2.5f).OutlineColor =
        glm::vec4(glm::vec3(color) * 0.4f, 1);
    return button;
}

/// A dark pill with an icon at its left and an amount at its right.
Label& Counter(Node& parent, const std::string& name, const std::string& icon, glm::vec4 tint,
               const std::string& amount, glm::vec2 size, glm::vec2 position) {
    RectTransform& pill = Rect(parent, name, {0, 1}, {0, 1}, {0, 1}, size, position);
    Rounded(pill, PillColor, size.y * 0.5f);
    // At a height of 54 the icon is 48 wide and centred at 27, which leaves 3 around it inside the
    // round end. The amount then starts at 58 and stops 16 short of the right end.
    IconAt(pill.GetNode(), icon, {0, 0.5f}, size.y - 6, {size.y * 0.5f, 0}, tint);
    RectTransform& value = Stretched(pill.GetNode(), "Amount");
    value.SetOffsets({size.y + 4, 0}, {-16, 0});
    return Text(value, amount, 30, White, HorizontalAlignment::Right, 2);
}

void TopBar(Node& root, Hud& hud) {
    hud.Coins = &Counter(root, "Coins", "coin", Gold, "12,450", {184, 54}, {16, -18});
    // The coins pill ends at 16 + 184 = 200, so 214 leaves a gap of 14; a wider coins pill has to
    // push this one along.
    Counter(root, "Gems", "gem", Cyan, "85", {128, 54}, {214, -18});
    RectTransform& settings = At(root, "SettingsButton", {1, 1}, {62, 62}, {-16, -14});
    MakeButton(settings, Blue, "gear", "");

    RectTransform& title = At(root, "Title", {0.5f, 1}, {500, 64}, {0, -88});
    Text(title, "DOWNTOWN <color=#FFD23A>7</color>", 54, White, HorizontalAlignment::Center, 4);

    // Stars won on this stage: plain images, the last still to earn.
    RectTransform& stars = At(root, "Stars", {0.5f, 1}, {150, 44}, {0, -152});
    // Offsets run -48, 0 and 48, with the middle star larger and 4 units higher. IconAt calls
    // every node Icon, so each is renamed to be told apart.
    for (int i = 0; i < 3; ++i) {
        const bool won = i < 2;
        const float size = i == 1 ? 44.0f : 36.0f;
        UiImage& star = IconAt(stars.GetNode(), "star", {0.5f, 0.5f}, size, {float(i - 1) * 48, i == 1 ? 4.0f : 0.0f},
                               won ? Gold : glm::vec4(0.10f, 0.12f, 0.24f, 0.7f));
        star.GetNode().SetName(fmt::format("Star{}", i + 1));
    }

    // The nitro bar: a bolt badge, a dark groove and a warm fill over two thirds of it.
    RectTransform& bar = At(root, "Nitro", {0.5f, 1}, {330, 40}, {0, -206});
    // Inside the bar of 330 × 40 this gives a groove of 300 × 28. Moving it 15 to the right lines
    // up its right end with the bar's and leaves 30 at the left for the badge.
    RectTransform& groove = Rect(bar.GetNode(), "Track", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-30, -12}, {15, 0});
    hud.NitroTrack = &Rounded(groove, Groove, 14);
    // The groove's size less the fill's inset of 4 on each side, so 292 × 20. Change it together
    // with the groove or the inset, or the picture gets stretched.
    const glm::vec2 fillSize(300 - 8, 28 - 8);
    RectTransform& fill = Stretched(groove.GetNode(), "Fill", 4);
    const glm::vec4 warm[2] = {{1.0f, 0.36f, 0.10f, 1}, {1.0f, 0.84f, 0.22f, 1}};
    hud.NitroFill = &Image(fill, Pill(fillSize, fillSize.y * 0.5f, 0.72f, warm), White, engine::ImageKind::Filled);
    hud.NitroFill->FillAmount = 0.68f;
    hud.NitroFill->RaycastTarget = false;
    // It spans -6 to 38 while the groove starts at 30, so it covers the first 8 units of the
    // groove.
    RectTransform& badge = At(bar.GetNode(), "Badge", {0, 0.5f}, {44, 44}, {-6, 0});
    Image(badge, SpriteLibrary::Circle(22), Ink);
    IconAt(badge.GetNode(), "bolt", {0.5f, 0.5f}, 30, {0, 0}, Gold);
}

/// One upgrade: its icon on a tile, its name and level, and a price button.
void UpgradeRow(Node& content, const std::string& name, const std::string& icon, glm::vec4 tint, int level,
                const std::string& price) {
    RectTransform& row = Stretched(content, name);
    // The list's column sets the width and height of its rows, and takes the height from here.
    row.GetNode().AddComponent<engine::LayoutElement>().PreferredHeight = 74;
    Rounded(row, RowColor, 18);
    RectTransform& tile = Rect(row.GetNode(), "Tile", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {58, 58}, {8, 0});
    Rounded(tile, glm::vec4(glm::vec3(tint) * 0.3f, 1), 14);
    IconAt(tile.GetNode(), icon, {0.5f, 0.5f}, 40, {0, 0}, tint);
    // The text starts at 78, 12 past the tile's right edge at 66. Being 230 narrower than the row,
    // it ends 152 from the right, 10 before the price button.
    RectTransform& title = Rect(row.GetNode(), "Name", {0, 0.5f}, {1, 0.5f}, {0, 0}, {-230, 34}, {78, -2});
    Text(title, name, 28, White, HorizontalAlignment::Left).Vertical = engine::VerticalAlignment::Bottom;
    // Level pips under the name.
    for (int i = 0; i < 5; ++i) {
        // A step of 26 with a width of 22 leaves gaps of 4, and the fifth pip ends at 80 + 104 +
        // 22 = 206.
        RectTransform& pip = Rect(row.GetNode(), fmt::format("Pip{}", i + 1), {0, 0.5f}, {0, 0.5f}, {0, 1}, {22, 9},
                                  {80 + float(i) * 26, -8});
        // Level 3 lights the pips with i from 0 to 2; a level of 5 or more lights all five.
        Rounded(pip, i < level ? tint : glm::vec4(0.06f, 0.08f, 0.18f, 1), 4).RaycastTarget = false;
    }
    // The face is raised by 3 because the base hangs 6 below it: together they reach from -30 to
    // 30 around the row's middle. The row's name in front keeps the button names distinct.
    RectTransform& buy = Rect(row.GetNode(), name + "Buy", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {132, 54}, {-10, 3});
    MakeButton(buy, Green, "coin", price, 26, Gold);
}

void UpgradePanel(Node& root) {
    // It reaches 8 past the card at each side and at the top, but 12 at the bottom, so it seems to
    // fall downwards. The card covers 130 to 456, the shadow 118 to 464.
    RectTransform& shadow = Rect(root, "PanelShadow", {0, 0}, {1, 0}, {0.5f, 0}, {-12, 346}, {0, 118});
    Image(shadow, SpriteLibrary::Shadow(28, 16), {0, 0, 0, 0.42f}, engine::ImageKind::Sliced).RaycastTarget = false;
    RectTransform& card = Rect(root, "Panel", {0, 0}, {1, 0}, {0.5f, 0}, {-28, 326}, {0, 130});
    Rounded(card, Card, 28);

    RectTransform& header = Rect(card.GetNode(), "Header", {0, 1}, {1, 1}, {0.5f, 1}, {-28, 46}, {0, -10});
    IconAt(header.GetNode(), "wheel", {0, 0.5f}, 34, {18, 0}, Orange);
    RectTransform& caption = Stretched(header.GetNode(), "Caption");
    caption.SetOffsets({44, 0}, {0, 0});
    Text(caption, "UPGRADES", 32, White, HorizontalAlignment::Left);
    // It covers the same area as the caption; the two stay apart only because one is aligned left
    // and the other right.
    RectTransform& count = Stretched(header.GetNode(), "Owned");
    Text(count, "<color=#FFD23A>11</color>/20", 26, Muted, HorizontalAlignment::Right);

    // The list scrolls under a mask; its last row waits below the edge.
    RectTransform& view = Rect(card.GetNode(), "List", {0, 1}, {1, 1}, {0.5f, 1}, {-28, 176}, {0, -62});
    Image(view, nullptr, {0, 0, 0, 0});
    view.GetNode().AddComponent<engine::Mask>();
    engine::ScrollRect& list = view.GetNode().AddComponent<engine::ScrollRect>();
    // The height starts at 0 and the fitter sets it from the rows. The pivot at the top makes the
    // content grow downwards from the view's upper edge.
    RectTransform& content = Rect(view.GetNode(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0});
    list.Content = &content;
    auto& column = content.GetNode().AddComponent<engine::VerticalLayoutGroup>();
    column.Spacing = 8;
    column.ControlChildWidth = column.ForceExpandWidth = column.ControlChildHeight = true;
    content.GetNode().AddComponent<engine::ContentSizeFitter>().VerticalFit = engine::FitMode::PreferredSize;
    UpgradeRow(content.GetNode(), "ENGINE", "engine", Orange, 4, "1,200");
    UpgradeRow(content.GetNode(), "TYRES", "tyre", Cyan, 3, "850");
    UpgradeRow(content.GetNode(), "NITRO", "flame", Gold, 2, "2,400");
    UpgradeRow(content.GetNode(), "ARMOUR", "shield", Green, 5, "MAX");
    // The card's colour fading in over the list's lower edge, so the next row shows as more to scroll to.
    RectTransform& fade = Rect(card.GetNode(), "ListFade", {0, 1}, {1, 1}, {0.5f, 1}, {-28, 30}, {0, -62 - 176 + 30});
    // Touches on this strip have to reach the list below it.
    Image(fade, Fade(), Card).RaycastTarget = false;

    // A slider and a switch on one line under the list.
    RectTransform& controls = Rect(card.GetNode(), "Controls", {0, 0}, {1, 0}, {0.5f, 0}, {-28, 62}, {0, 14});
    RectTransform& steerCaption = Rect(controls.GetNode(), "SteerCaption", {0, 0}, {0, 1}, {0, 0.5f}, {96, 0}, {4, 0});
    Text(steerCaption, "STEER", 26, Muted, HorizontalAlignment::Left);
    RectTransform& track = Rect(controls.GetNode(), "Steering", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {200, 48}, {96, 0});
    engine::Slider& slider = track.GetNode().AddComponent<engine::Slider>();
    // The clear image covers the full 200 × 48, a taller area than the 14 units of the visible
    // groove.
    Image(track, nullptr, {0, 0, 0, 0});
    Rounded(Rect(track.GetNode(), "Groove", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-20, 14}), Groove, 7);
    // Ten units in from each end of the track, the same as the groove, and parent to both fill and
    // knob so that they share one scale: 180 units from end to end.
    RectTransform& fillArea = Rect(track.GetNode(), "FillArea", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-20, 14});
    RectTransform& fill = Rect(fillArea.GetNode(), "Fill", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0});
    Rounded(fill, Orange, 7);
    RectTransform& knob = At(fillArea.GetNode(), "Knob", {0.5f, 0.5f}, {40, 40});
    UiImage& knobImage = Image(knob, SpriteLibrary::Circle(20), White);
    Image(At(knob.GetNode(), "Dot", {0.5f, 0.5f}, {14, 14}), SpriteLibrary::Circle(7), Orange).RaycastTarget = false;
    slider.FillRect = &fill;
    slider.HandleRect = &knob;
    slider.TargetGraphic = &knobImage;
    // Called after the fill and the knob are assigned, so the slider already has the parts that
    // show its value.
    slider.SetValue(0.62f, false);

    RectTransform& autoCaption = Rect(controls.GetNode(), "AutoCaption", {1, 0}, {1, 1}, {1, 0.5f}, {90, 0}, {-100, 0});
    Text(autoCaption, "AUTO", 26, Muted, HorizontalAlignment::Right);
    RectTransform& switchRect = At(controls.GetNode(), "AutoGear", {1, 0.5f}, {88, 48}, {-2, 0});
    engine::Toggle& toggle = switchRect.GetNode().AddComponent<engine::Toggle>();
    UiImage& switchTrack = Rounded(switchRect, White, 24);
    RectTransform& switchKnob = At(switchRect.GetNode(), "Knob", {0.5f, 0.5f}, {38, 38});
    Image(switchKnob, SpriteLibrary::Circle(19), White);
    toggle.Track = &switchTrack;
    toggle.TargetGraphic = &switchTrack;
    toggle.Knob = &switchKnob;
    // Half of 40 to either side puts the 38 unit knob within 39 of the centre. The track reaches
    // 44, so 5 stays free at the ends, as much as above and below.
    toggle.KnobTravel = 40;
    toggle.OnColor = Green;
    toggle.SetIsOn(true, false);
}

}  // namespace

// The scene owns the nodes; the returned pointers are valid only as long as those nodes and their
// components exist.
Hud BuildHud(engine::Scene& scene) {
    Hud hud;
    Node& root = scene.CreateNode("Hud");
    root.AddComponent<RectTransform>();
    root.AddComponent<engine::CanvasScaler>();
    root.AddComponent<engine::GraphicRaycaster>();
    root.AddComponent<engine::Canvas>().SortOrder = 100;

    TopBar(root, hud);
    UpgradePanel(root);
    // The button spans 24 to 116 from the bottom, just under the panel's shadow at 118. A taller
    // button means moving the panel up.
    RectTransform& drive = At(root, "DriveButton", {0.5f, 0}, {300, 92}, {0, 24});
    hud.Drive = &MakeButton(drive, Orange, "play", "DRIVE", 46);

    // Made last and stretched over the whole canvas, so gains can appear anywhere on it, in front
    // of the other parts.
    RectTransform& popups = Stretched(root, "Popups");
    hud.Popups = &popups.GetNode().AddComponent<engine::FloatingTextPool>();
    return hud;
}

// The look is set on every call, after the pool has handed out a text, so it does not depend on
// how that text was styled before. The caller gets the text back and can still adjust it.
engine::FloatingText& ShowGain(const Hud& hud, const std::string& text, const glm::vec3& world,
                               const engine::Camera& camera) {
    engine::FloatingText& gain = hud.Popups->ShowAtWorld(text, world, camera);
    Label& label = *gain.Text();
    label.Color = Gold;
    label.FontSize = 52;
    label.OutlineWidth = 4;
    label.OutlineColor = Ink;
    gain.Rise = 80;
    gain.Seconds = 1.3f;
    return gain;
}

}  // namespace showcase
