// A whole screen made with the toolkit, drawn at every supported shape: nothing clipped or overlapping, every
// control big enough and reachable. MILEPOST_UI_SAMPLE names a PNG (its shape is added to the name) to look at.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <cstdlib>

#include "engine/ScratchFolder.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/FloatingTextPool.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// The one palette.
const glm::vec4 Panel{0.10f, 0.13f, 0.27f, 0.97f};
const glm::vec4 PanelHeader{0.16f, 0.21f, 0.42f, 1};
const glm::vec4 Row{0.17f, 0.22f, 0.43f, 1};
const glm::vec4 Orange{1.0f, 0.55f, 0.13f, 1};
const glm::vec4 Green{0.20f, 0.76f, 0.38f, 1};
const glm::vec4 Blue{0.21f, 0.55f, 1.0f, 1};
const glm::vec4 Yellow{1.0f, 0.83f, 0.22f, 1};
const glm::vec4 Muted{0.66f, 0.73f, 0.92f, 1};
// Also the default tint for icons, whose shapes are filled with white so that a tint shows as its
// own colour.
const glm::vec4 White{1, 1, 1, 1};
const glm::vec4 Ink{0.05f, 0.06f, 0.14f, 1};

// Pairs of an icon's name and the inside of its SVG, drawn for a 100 by 100 view box; SetUp adds
// the element around it. Finer details are black at low opacity, which darkens whatever tint the
// icon gets. A body must not contain a closing bracket followed by a double quote, because that
// would end the raw string.
const char* const Icons[][2] = {
    {"gear",
     R"(<path fill-rule="evenodd" d="M43 6h14l3 12 9 4 11-6 10 10-6 11 4 9 12 3v14l-12 3-4 9 6 11-10 10-11-6-9 4-3 12H43l-3-12-9-4-11 6-10-10 6-11-4-9-12-3V43l12-3 4-9-6-11 10-10 11 6 9-4z M50 33a17 17 0 1 0 0.01 0z"/>)"},
    {"coin",
     R"(<circle cx="50" cy="50" r="46"/><circle cx="50" cy="50" r="34" fill="none" stroke="#000" stroke-opacity="0.25" stroke-width="7"/><path fill="#000" fill-opacity="0.25" d="M44 28h12v44H44z"/>)"},
    {"gem", R"(<path d="M26 12h48l22 26-46 52L4 38z"/><path fill="#000" fill-opacity="0.2" d="M4 38h92L50 90z"/>)"},
    {"play", R"(<path d="M26 10c0-6 6-9 11-6l56 40c5 3 5 9 0 12L37 96c-5 3-11 0-11-6z"/>)"},
    {"home", R"(<path d="M50 6l46 40h-12v46H60V64H40v28H16V46H4z"/>)"},
    {"bolt", R"(<path d="M58 2L14 58h28l-8 40 46-58H52z"/>)"},
    {"wheel",
     R"(<circle cx="50" cy="50" r="39" fill="none" stroke="#fff" stroke-width="14"/><circle cx="50" cy="50" r="11"/><path d="M46 16h8v68h-8z M16 46h68v8H16z"/>)"},
    {"shield", R"(<path d="M50 4l40 14v28c0 26-18 42-40 50C28 88 10 72 10 46V18z"/>)"},
    {"star", R"(<path d="M50 4l13 30 33 3-25 22 8 33-29-17-29 17 8-33L4 37l33-3z"/>)"},
    {"music", R"(<path d="M36 14l52-10v62a14 12 0 1 1-8-11V24L44 31v45a14 12 0 1 1-8-11z"/>)"},
    {"vibrate",
     R"(<path d="M34 8h32a6 6 0 0 1 6 6v72a6 6 0 0 1-6 6H34a6 6 0 0 1-6-6V14a6 6 0 0 1 6-6z"/><path d="M8 34h8v32H8z M84 34h8v32h-8z"/>)"},
};

// Holds the icon files and the helpers that BuildScreen puts the screen together with. The helpers
// add nodes and components and return references to them, so callers adjust the result in place.
// Children are drawn in the order they are added, so what lies behind must be created first.
class UiShowcaseTest : public RenderFixture {
protected:
    // Writes the icon files but opens no world: the test does that once for each shape. The files
    // must be there before the first call to Icon.
    void SetUp() override {
        for (const auto& icon : Icons)
            _folder.Write(std::string(icon[0]) + ".svg",
                          std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" fill="#fff">)") +
                              icon[1] + "</svg>");
    }

    // The key carries the folder's path, so the library's own directory is left alone. The size at
    // its end is in canvas units.
    std::shared_ptr<Sprite> Icon(const char* name, int units) {
        return SpriteLibrary::Find(fmt::format("{}/{}.svg@{}", _folder.Path().string(), name, units));
    }

    // Where the two anchors agree on an axis, the size is the rect's own; where they span the
    // parent, it is added to that span. The card's -48 on a canvas 540 wide gives 492. The
    // position moves the pivot away from the anchor.
    static RectTransform& Rect(Node& parent, const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                               glm::vec2 pivot, glm::vec2 size, glm::vec2 position) {
        RectTransform& rect = parent.CreateChild(name).AddComponent<RectTransform>();
        rect.AnchorMin = anchorMin;
        rect.AnchorMax = anchorMax;
        rect.Pivot = pivot;
        rect.SizeDelta = size;
        rect.AnchoredPosition = position;
        return rect;
    }
    // Spans the whole parent, less the inset. Several callers then call SetOffsets to make room
    // for an icon beside the text.
    static RectTransform& Fill(Node& parent, const std::string& name, float inset = 0) {
        RectTransform& rect = parent.CreateChild(name).AddComponent<RectTransform>();
        rect.Stretch(inset);
        return rect;
    }
    // Sliced, so the corners keep their radius at any size of rect. It adds its image to the
    // rect's own node, so pass a node that has none yet.
    static UiImage& Rounded(RectTransform& rect, glm::vec4 color, float radius) {
        UiImage& image = rect.GetNode().AddComponent<UiImage>();
        image.Sprite = SpriteLibrary::RoundedRect(radius);
        image.Kind = ImageKind::Sliced;
        image.Color = color;
        return image;
    }
    // Wrapping is off, so a text that is too wide can't slip onto a second line and has to fit its
    // rect as it is.
    static Label& Text(RectTransform& rect, const std::string& text, float size, glm::vec4 color,
                       HorizontalAlignment align = HorizontalAlignment::Center) {
        Label& label = rect.GetNode().AddComponent<Label>();
        label.Text = text;
        label.FontSize = size;
        label.Color = color;
        label.Horizontal = align;
        label.Wrap = false;
        return label;
    }
    // One point serves as both anchors and the pivot is in the middle, so the icon keeps its size
    // and the position gives its centre.
    UiImage& IconImage(Node& parent, const char* icon, glm::vec2 anchor, float size, glm::vec2 position,
                       glm::vec4 color = White) {
        RectTransform& rect =
            Rect(parent, std::string("Icon") + icon, anchor, anchor, {0.5f, 0.5f}, {size, size}, position);
        UiImage& image = rect.GetNode().AddComponent<UiImage>();
        // The sprite's size drops the fraction: an icon of 33.6 units asks for a 33 unit sprite,
        // which the rect then draws at 33.6.
        image.Sprite = Icon(icon, int(size));
        image.PreserveAspect = true;
        image.Color = color;
        // An icon often lies on a button's face, and must not take the touch meant for the button.
        image.RaycastTarget = false;
        return image;
    }
    /// A raised, rounded button: a darker edge under its face, an icon and (when given) a caption.
    Button& MakeButton(RectTransform& place, const std::string& name, glm::vec4 color, const char* icon,
                       const std::string& caption, float captionSize = 34, glm::vec4 iconColor = White) {
        // Replaces the name the rect was made with, which is why callers can pass an empty one to
        // Rect.
        place.GetNode().SetName(name);
        Button& button = place.GetNode().AddComponent<Button>();
        RectTransform& edge = Fill(place.GetNode(), "Edge");
        // Five units lower than the face, and added before it, so just a strip along the bottom
        // shows. Its colour is the face's at 0.62, with alpha set back to 1.
        edge.AnchoredPosition.y = -5;
        Rounded(edge, glm::vec4(glm::vec3(color) * 0.62f, 1), 20);
        RectTransform& face = Fill(place.GetNode(), "Face");
        face.SetOffsets({0, 0}, {0, 0});
        UiImage& faceImage = Rounded(face, color, 20);
        // The button gets the face as its graphic, not the edge below it.
        button.TargetGraphic = &faceImage;
        // A soft highlight along the top of the face.
        RectTransform& shine = Rect(face.GetNode(), "Shine", {0, 1}, {1, 1}, {0.5f, 1}, {-16, 10}, {0, -6});
        Rounded(shine, {1, 1, 1, 0.22f}, 5).RaycastTarget = false;
        // SizeDelta.y is the height only while both vertical anchors are equal, as they are for
        // each caller here. A vertically stretched place would give a difference instead, and the
        // icon and caption would be sized from that.
        const float height = place.SizeDelta.y;
        if (caption.empty()) {
            IconImage(face.GetNode(), icon, {0.5f, 0.5f}, height * 0.56f, {0, 0}, iconColor);
        } else {
            // In the race button, 96 high, the icon is 48 wide and centred 52.8 from the left, so
            // it ends at 76.8. The caption begins at 91.2 and stops 12 short of the right side,
            // which leaves 164.8 of the 268 for the word.
            IconImage(face.GetNode(), icon, {0, 0.5f}, height * 0.5f, {height * 0.55f, 0}, iconColor);
            RectTransform& label = Fill(face.GetNode(), "Caption");
            label.SetOffsets({height * 0.95f, 0}, {-12, 0});
            Label& text = Text(label, caption, captionSize, White);
            text.OutlineWidth = 2;
            text.OutlineColor = glm::vec4(glm::vec3(color) * 0.45f, 1);
        }
        return button;
    }

    // Builds the whole screen under one new node in the current world, so Open must come first.
    // The order of the blocks is the drawing order: sky, counters, title, card, bottom buttons,
    // and the popup on top.
    void BuildScreen() {
        Node& root = _world->Active().CreateNode("Garage");
        root.AddComponent<RectTransform>();
        root.AddComponent<CanvasScaler>();
        root.AddComponent<GraphicRaycaster>();
        root.AddComponent<Canvas>().SortOrder = 100;

        // A dusk sky behind, as the city would be.
        Image sky{1, 64, {}};
        for (int y = 0; y < 64; ++y) {
            // Divides by 63, not 64, so the last row gets exactly the bottom colour. One column is
            // enough, as the image is stretched across the screen.
            const float t = float(y) / 63;
            const glm::vec3 top(0.16f, 0.32f, 0.66f), bottom(0.62f, 0.36f, 0.55f);
            const glm::u8vec4 c(glm::vec4(glm::mix(top, bottom, t) * 255.0f, 255));
            sky.Pixels.insert(sky.Pixels.end(), {c.r, c.g, c.b, c.a});
        }
        RawImage& background = Fill(root, "Sky").GetNode().AddComponent<RawImage>();
        background.Texture = std::make_shared<Texture>("Sky", sky);
        background.RaycastTarget = false;

        // Counters along the top, and the settings button.
        const auto counter = [&](const char* name, const char* icon, glm::vec4 tint, const std::string& amount,
                                 float x) {
            // A pill is 168 wide, so the first runs from 18 to 186 and the second starts 12
            // further on, at 198. Inside, the icon covers 6 to 50 and the amount starts at 54.
            RectTransform& pill = Rect(root, name, {0, 1}, {0, 1}, {0, 1}, {168, 52}, {x, -22});
            Rounded(pill, {0.05f, 0.07f, 0.18f, 0.72f}, 26);
            IconImage(pill.GetNode(), icon, {0, 0.5f}, 44, {28, 0}, tint);
            RectTransform& value = Fill(pill.GetNode(), "Amount");
            value.SetOffsets({54, 0}, {-14, 0});
            Text(value, amount, 30, White, HorizontalAlignment::Right);
        };
        counter("CoinCounter", "coin", Yellow, "12 450", 18);
        counter("GemCounter", "gem", {0.45f, 0.92f, 1.0f, 1}, "85", 198);
        // The empty caption picks the icon-only form, with the gear in the middle of the face.
        MakeButton(Rect(root, "", {1, 1}, {1, 1}, {1, 1}, {60, 60}, {-18, -18}), "SettingsButton", Blue, "gear", "");

        // The title's rect goes from 90 to 174 below the top, and the rating pill starts at 170.
        // The boxes meet by four units, which is allowed because the test compares the ink of
        // labels, not their rects.
        RectTransform& title = Rect(root, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {-40, 84}, {0, -90});
        Label& titleText = Text(title, "GARAGE", 60, White);
        titleText.OutlineWidth = 4;
        titleText.OutlineColor = Ink;

        RectTransform& rating = Rect(root, "Rating", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {220, 46}, {0, -170});
        Rounded(rating, {0.05f, 0.07f, 0.18f, 0.72f}, 23);
        IconImage(rating.GetNode(), "star", {0, 0.5f}, 34, {30, 0}, Yellow);
        RectTransform& ratingText = Fill(rating.GetNode(), "Value");
        ratingText.SetOffsets({52, 0}, {-16, 0});
        Text(ratingText, "RATING <color=#FFD23A>128</color>", 26, White);

        // The card: a soft shadow, the panel, its header.
        RectTransform& shadow = Rect(root, "CardShadow", {0, 1}, {1, 1}, {0.5f, 1}, {-28, 572}, {0, -236});
        // The shadow is made before the card so that it lies under it. It is 10 units wider on
        // each side, starts 4 lower and ends 24 lower, so it shows mostly below the card.
        UiImage& shadowImage = shadow.GetNode().AddComponent<UiImage>();
        shadowImage.Sprite = SpriteLibrary::Shadow(30, 18);
        shadowImage.Kind = ImageKind::Sliced;
        shadowImage.Color = {0, 0, 0, 0.45f};
        shadowImage.RaycastTarget = false;
        // Ends 784 below the top. On a canvas 960 high the bottom buttons begin at 824, so a
        // taller card would soon run into them.
        RectTransform& card = Rect(root, "Card", {0, 1}, {1, 1}, {0.5f, 1}, {-48, 552}, {0, -232});
        Rounded(card, Panel, 30);
        // The card's 552 units are shared out by fixed offsets: the header takes 8 to 72, the list
        // 84 to 396, the music row 408 to 472 and the vibration row 474 to 538. Changing one
        // height means moving what follows.
        RectTransform& header = Rect(card.GetNode(), "Header", {0, 1}, {1, 1}, {0.5f, 1}, {-16, 64}, {0, -8});
        Rounded(header, PanelHeader, 24);
        IconImage(header.GetNode(), "wheel", {0, 0.5f}, 36, {36, 0}, Orange);
        RectTransform& headerText = Fill(header.GetNode(), "Caption");
        headerText.SetOffsets({66, 0}, {-16, 0});
        Text(headerText, "TUNING", 36, White, HorizontalAlignment::Left);

        // A scrolling list of upgrades, cut off by its viewport.
        RectTransform& view = Rect(card.GetNode(), "List", {0, 1}, {1, 1}, {0.5f, 1}, {-24, 312}, {0, -84});
        UiImage& viewImage = view.GetNode().AddComponent<UiImage>();
        // Invisible, but unlike the decorative images it stays a raycast target, so a drag that
        // starts in a gap between rows still lands on the list.
        viewImage.Color = {0, 0, 0, 0};
        view.GetNode().AddComponent<Mask>();
        ScrollRect& scroll = view.GetNode().AddComponent<ScrollRect>();
        // Anchored and pivoted at the top, so the content grows downwards when its height is set
        // and the first row stays in view.
        RectTransform& content = Rect(view.GetNode(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        scroll.Content = &content;
        VerticalLayoutGroup& column = content.GetNode().AddComponent<VerticalLayoutGroup>();
        column.Spacing = 10;
        // The group sets the rows' width and height itself, taking the height from each row's
        // LayoutElement, so the stretch that Fill gives them does not last.
        column.ControlChildWidth = column.ForceExpandWidth = column.ControlChildHeight = true;
        // Four rows of 86 and three gaps of 10 come to 374, more than the view's 312. The last row
        // is therefore cut, which the test has to allow for.
        content.GetNode().AddComponent<ContentSizeFitter>().VerticalFit = FitMode::PreferredSize;
        struct Upgrade {
            const char* Name;
            const char* Icon;
            glm::vec4 Tint;
            const char* Level;
            const char* Price;
        };
        const Upgrade upgrades[] = {
            {"ENGINE", "bolt", Orange, "LEVEL 5", "1 200"},
            {"TYRES", "wheel", Blue, "LEVEL 3", "850"},
            {"ARMOR", "shield", Green, "LEVEL 8", "4 300"},
            {"NITRO", "bolt", Yellow, "LEVEL 1", "300"},
        };
        for (const Upgrade& upgrade : upgrades) {
            RectTransform& row = Fill(content.GetNode(), std::string(upgrade.Name) + "Row");
            row.GetNode().AddComponent<LayoutElement>().PreferredHeight = 86;
            Rounded(row, Row, 20);
            // 64 in a row of 86 leaves 11 above and below, the same as the margin on its left. It
            // ends at 75, and the texts start at 88.
            RectTransform& tile = Rect(row.GetNode(), "Tile", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {64, 64}, {11, 0});
            Rounded(tile, glm::vec4(glm::vec3(upgrade.Tint) * 0.35f, 1), 16);
            IconImage(tile.GetNode(), upgrade.Icon, {0.5f, 0.5f}, 42, {0, 0}, upgrade.Tint);
            // On a canvas 540 wide the row is 468 wide, so the name runs from 88 to 316, exactly
            // where the buy button begins. The -240 therefore has to change along with the
            // button's width or margin.
            RectTransform& name = Rect(row.GetNode(), "Name", {0, 0.5f}, {1, 0.5f}, {0, 0}, {-240, 36}, {88, -2});
            Text(name, upgrade.Name, 30, White, HorizontalAlignment::Left).Vertical = VerticalAlignment::Bottom;
            RectTransform& level = Rect(row.GetNode(), "Level", {0, 0.5f}, {1, 0.5f}, {0, 1}, {-240, 28}, {88, -4});
            // The name sits on the bottom of its rect and the level hangs from the top of its own,
            // so the two lines stay close together at the row's middle whatever their font sizes.
            Text(level, upgrade.Level, 22, Muted, HorizontalAlignment::Left).Vertical = VerticalAlignment::Top;
            RectTransform& buy = Rect(row.GetNode(), "", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {140, 60}, {-12, 2});
            // Puts the upgrade's name in front, so the four buttons can be told apart in a
            // failure's path.
            MakeButton(buy, std::string(upgrade.Name) + "BuyButton", Green, "coin", upgrade.Price, 26, Yellow);
        }

        // Settings under the list: a slider and a switch, each with its icon and caption.
        const auto settingRow = [&](const char* name, const char* icon, const char* caption,
                                    float y) -> RectTransform& {
            // Makes the part both settings have in common, at a given distance below the card's
            // top. It returns the row so the caller can put its control at the right end.
            RectTransform& row = Rect(card.GetNode(), name, {0, 1}, {1, 1}, {0.5f, 1}, {-24, 64}, {0, y});
            IconImage(row.GetNode(), icon, {0, 0.5f}, 34, {26, 0}, Muted);
            RectTransform& label = Rect(row.GetNode(), "Caption", {0, 0}, {0, 1}, {0, 0.5f}, {170, 0}, {54, 0});
            Text(label, caption, 28, White, HorizontalAlignment::Left);
            return row;
        };
        RectTransform& music = settingRow("MusicRow", "music", "MUSIC", -408);
        RectTransform& track =
            Rect(music.GetNode(), "MusicSlider", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {236, 48}, {-14, 0});
        Slider& slider = track.GetNode().AddComponent<Slider>();
        UiImage& trackHit = track.GetNode().AddComponent<UiImage>();
        // The groove is 16 high but the track is 48. This unseen image gives touches the full
        // height to land on.
        trackHit.Color = {0, 0, 0, 0};
        RectTransform& groove = Rect(track.GetNode(), "Groove", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-24, 16}, {0, 0});
        Rounded(groove, {0.04f, 0.06f, 0.15f, 1}, 8);
        RectTransform& fillArea =
            Rect(track.GetNode(), "FillArea", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-24, 16}, {0, 0});
        // The fill and the knob are anchored by fractions of FillArea, which is as wide as the
        // groove: 236 - 24 = 212. At 0.7 the fill is 148.4 wide. The anchors at 0.5 are just a
        // starting point.
        RectTransform& fill = Rect(fillArea.GetNode(), "Fill", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0});
        Rounded(fill, Orange, 8);
        RectTransform& knob =
            Rect(fillArea.GetNode(), "Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {44, 44}, {0, 0});
        UiImage& knobImage = knob.GetNode().AddComponent<UiImage>();
        knobImage.Sprite = SpriteLibrary::Circle(22);
        slider.FillRect = &fill;
        slider.HandleRect = &knob;
        slider.TargetGraphic = &knobImage;
        // The value comes after the rects, so the slider already knows the fill and knob it has to
        // place.
        slider.SetValue(0.7f, false);

        RectTransform& vibration = settingRow("VibrationRow", "vibrate", "VIBRATION", -474);
        RectTransform& switchRect =
            Rect(vibration.GetNode(), "VibrationToggle", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {96, 52}, {-20, 0});
        Toggle& toggle = switchRect.GetNode().AddComponent<Toggle>();
        UiImage& switchTrack = Rounded(switchRect, White, 26);
        RectTransform& switchKnob =
            Rect(switchRect.GetNode(), "Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {42, 42}, {0, 0});
        switchKnob.GetNode().AddComponent<UiImage>().Sprite = SpriteLibrary::Circle(21);
        toggle.Track = &switchTrack;
        toggle.TargetGraphic = &switchTrack;
        toggle.Knob = &switchKnob;
        // The knob is 42 in a track 96 by 52, which leaves 5 above and below. Moving 44 from end
        // to end leaves the same 5 at the sides: 96 - 42 - 44 = 10.
        toggle.KnobTravel = 44;
        toggle.SetIsOn(true, false);

        // The two ways on, along the bottom.
        MakeButton(Rect(root, "", {0, 0}, {0, 0}, {0, 0}, {200, 96}, {24, 40}), "CityButton", Blue, "home", "CITY");
        // On a canvas 540 wide this starts at 248, and the city button ends at 224, so the gap
        // equals the 24 unit margins at the sides.
        MakeButton(Rect(root, "", {1, 0}, {1, 0}, {1, 0}, {268, 96}, {-24, 40}), "RaceButton", Orange, "play", "RACE",
                   44);

        // A rating gain on its way up, half through its flight.
        RectTransform& popups = Fill(root, "Popups");
        FloatingTextPool& pool = popups.GetNode().AddComponent<FloatingTextPool>();
        FloatingText& gain = pool.Show("+25", {178, 4}, &rating);
        gain.Text()->Color = Yellow;
        // The test runs half a second of frames before it looks, which is 0.005 of a flight this
        // long, so the popup is still very near where it was shown. With no pop, its size is
        // settled from the start.
        gain.Seconds = 100;
        gain.PopSeconds = 0;
    }

    // A member, so one set of icon files serves all four shapes.
    testing::ScratchFolder _folder;
};

TEST_F(UiShowcaseTest, AGarageScreenFitsEveryShapeWithNothingClippedAndEveryControlReachable) {
    struct Shape {
        const char* Name;
        glm::ivec2 Size;
    };
    const Shape shapes[] = {{"9x16", {540, 960}}, {"9x20", {432, 960}}, {"3x4", {720, 960}}, {"wide", {1280, 800}}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.Name);
        // Opens a fresh world at this size, so BuildScreen starts from an empty scene each time.
        Open(shape.Size, AntiAliasing::None);
        BuildScreen();
        // Half a second of frames, so that nested layout, the fitter and the scroll list have
        // settled before anything is measured.
        for (int i = 0; i < 30; ++i) _world->RunFrame(1.0 / 60);
        _renderer->RenderFrame();
        const Image frame = _renderer->ReadPixels();
        if (const char* sample = std::getenv("MILEPOST_UI_SAMPLE")) {
            std::string path = sample;
            // Goes in before the last dot, so out.png becomes out-9x16.png. The path given needs
            // an extension.
            path.insert(path.rfind('.'), std::string("-") + shape.Name);
            frame.SavePng(path);
        }
        EXPECT_LE(_renderer->Stats().DrawCalls, 4) << "the screen is batched";

        // The checks below convert through this one canvas, which holds as long as the garage is
        // the topmost.
        const Canvas& canvas = *UiSystem::Of(*_world).CanvasesTopFirst().front();
        std::vector<UiNodeInfo> nodes = UiQuery::VisibleNodes(*_world);
        // Points into nodes, so that vector must not grow or be reordered while this is in use.
        std::vector<std::pair<const UiNodeInfo*, UiRect>> inks;
        for (const UiNodeInfo& node : nodes) {
            if (const Label* label = node.Target->GetComponent<Label>()) {
                EXPECT_TRUE(label->Metrics().Fits) << node.Path << " is cut";
                // Its ink on screen, cut as the node is by its masks.
                const UiRect& ink = label->InkRect();
                const glm::mat4 toCanvas = canvas.NodeToCanvas(*node.Target);
                const glm::vec2 low = canvas.CanvasToScreen(glm::vec3(toCanvas * glm::vec4(ink.Min, 0, 1)));
                const glm::vec2 high = canvas.CanvasToScreen(glm::vec3(toCanvas * glm::vec4(ink.Max(), 0, 1)));
                // The node's rect counts down from the top as x, y, width and height, while the
                // ink counts up from the bottom. On a screen 960 high, a rect at y 100 and 50 high
                // has its lower edge at 810.
                const UiRect shown{{node.Rect.x, float(shape.Size.y) - node.Rect.y - node.Rect.w},
                                   {node.Rect.z, node.Rect.w}};
                // Without this cut the last row's level text, hidden by the list's mask, would
                // seem to lie over the MUSIC caption: it is 419 to 447 below the card's top, and
                // that row covers 408 to 472.
                inks.emplace_back(&node, UiRect::FromCorners(low, high).Intersect(shown));
            }
            if (!node.Control) continue;
            // Buttons in the scrolled list may lie under its edge; the others must all be reachable.
            const UiRect whole = canvas.ScreenRect(*node.Target->GetComponent<RectTransform>());
            // Compares heights alone, since the list scrolls up and down. Half a pixel is allowed
            // for rounding, so a control shown whole is not taken for a cut one.
            const bool hidden = node.Rect.w < whole.Size.y - 0.5f;
            if (!hidden) EXPECT_TRUE(node.Reachable) << node.Path;
            // The limit is 44 canvas units, turned into pixels by the scale. It uses the whole
            // rect, so a button cut by the list is judged by its real size.
            EXPECT_GE(std::min(whole.Size.x, whole.Size.y), 44 * canvas.ScaleFactor()) << node.Path << " is small";
        }
        // Takes each pair once. Inks that merely touch pass, as long as their intersection counts
        // as empty.
        for (std::size_t a = 0; a < inks.size(); ++a)
            for (std::size_t b = a + 1; b < inks.size(); ++b)
                EXPECT_TRUE(inks[a].second.Intersect(inks[b].second).Empty())
                    << inks[a].first->Path << " overlaps " << inks[b].first->Path;
    }
}

}  // namespace
}  // namespace engine
