#!/usr/bin/python3
"""Writes the idle drive's HUD templates: the "Idle UI" screen, its tuning items and its bonus buttons.

    /usr/bin/python3 tools/art/idle_hud.py

The layout is made for the 540 x 960 reference screen (y up, units), in the palette and button style of the main
HUD: chunky rounded buttons with a darker lip below the face and a soft highlight along its top, an icon on every
button, white bold labels with a thin dark outline. Nothing here is read at run time; the JSON it writes is.

The main HUD keeps the top bar (88 units), the project panel (down to 188 from the top), the speedometer (x 96..328,
y 196..428 from the bottom) and the heat gauge (x 352..468, y 206..322). The idle HUD fits around them:

    top, under the project panel   the distance to the next chest
    left column                    tuning, garage, race               bottom-anchored, y 440..756
    right column                   power, stamina, income upgrades    bottom-anchored, y 336..652
    bottom row                     the three rewarded bonuses, the heat bar above them
    middle                         the hold-to-drive hint (takes no touches)
    bottom sheet                   the tuning panel, over all of the above while it is open
"""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "templates", "Idle")

# The main HUD's palette.
NAVY_PANEL = [0.05, 0.07, 0.18, 0.74]
NAVY_SHEET = [0.1, 0.13, 0.27, 0.97]
NAVY_CARD = [0.17, 0.22, 0.42, 1]
NAVY_CARD_EDGE = [0.08, 0.1, 0.22, 1]
OUTLINE = [0.05, 0.06, 0.14, 1]
WHITE = [1, 1, 1, 1]
PALE = [0.66, 0.73, 0.92, 1]
YELLOW = [1.0, 0.83, 0.22, 1]
DIM = [0.02, 0.03, 0.08, 0.55]

BLUE = ([0.21, 0.55, 1, 1], [0.13, 0.34, 0.62, 1])
VIOLET = ([0.49, 0.4, 0.98, 1], [0.29, 0.22, 0.62, 1])
GOLD = ([1.0, 0.66, 0.14, 1], [0.7, 0.38, 0.04, 1])
POWER = ([0.98, 0.42, 0.2, 1], [0.64, 0.22, 0.1, 1])
STAMINA = ([0.16, 0.7, 0.95, 1], [0.08, 0.42, 0.62, 1])
INCOME = ([0.2, 0.76, 0.38, 1], [0.12, 0.48, 0.24, 1])
BONUS = ([0.62, 0.32, 0.92, 1], [0.38, 0.16, 0.6, 1])
GREEN_PILL = [0.13, 0.56, 0.27, 1]


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), size=(100, 100), pos=(0, 0)):
    return {
        "Type": "RectTransform",
        "AnchorMin": list(anchor_min),
        "AnchorMax": list(anchor_max if anchor_max is not None else anchor_min),
        "Pivot": list(pivot),
        "SizeDelta": list(size),
        "AnchoredPosition": list(pos),
    }


def stretch(inset=0, pos=(0, 0)):
    return rect((0, 0), (1, 1), (0.5, 0.5), (-2 * inset, -2 * inset), pos)


def image(color, sprite=None, sliced=False, touch=False, aspect=False, **extra):
    c = {"Type": "Image", "Color": color}
    if sprite:
        c["Sprite"] = sprite
    if sliced:
        c["Kind"] = "Sliced"
    c["RaycastTarget"] = touch
    if aspect:
        c["PreserveAspect"] = True
    c.update(extra)
    return c


def label(text, size, color=WHITE, h="Center", v="Middle", fit=None, outline=1.5, wrap=False):
    c = {"Type": "Label", "Text": text, "FontSize": size, "Color": color, "Horizontal": h, "Vertical": v,
         "Wrap": wrap}
    if fit:
        c.update({"AutoSize": True, "MinFontSize": fit, "MaxFontSize": size})
    if outline:
        c.update({"OutlineWidth": outline, "OutlineColor": OUTLINE})
    return c


def node(name, *components, children=(), active=True):
    n = {"Name": name}
    if not active:
        n["Active"] = False
    n["Components"] = list(components)
    if children:
        n["Children"] = list(children)
    return n


def icon(name, sprite, size, anchor=(0.5, 0.5), pos=(0, 0), color=WHITE, pivot=(0.5, 0.5)):
    return node(name, rect(anchor, anchor, pivot, (size, size), pos),
                image(color, f"{sprite}@{size}", aspect=True))


def text(name, value, font, anchor, pivot, size, pos, **kw):
    return node(name, rect(anchor, anchor, pivot, size, pos), label(value, font, **kw))


def face(colors, radius=18, lip=5, mask=False, extra_face=(), touch=True):
    """The two layers of a chunky button: its lip, and its face with a highlight along the top. The face is what
    touches land on; a card that is not a button passes them through."""
    face_color, edge_color = colors
    face_components = [stretch(), image(face_color, f"rounded:{radius}", sliced=True, touch=touch)]
    if mask:
        face_components.append({"Type": "Mask", "Mode": "Stencil"})
    return [
        node("Edge", stretch(pos=(0, -lip)), image(edge_color, f"rounded:{radius}", sliced=True)),
        node("Face", *face_components,
             children=[node("Highlight", rect((0, 1), (1, 1), (0.5, 1), (-16, 8), (0, -5)),
                            image([1, 1, 1, 0.2], "rounded:4", sliced=True)), *extra_face]),
    ]


def button_component(path):
    """A button whose node is at `path` from the template's root ("" for the root), tinting its face."""
    return {"Type": "Button", "TargetGraphic": f"{path}/Face" if path else "Face"}


def block_view(radius=18, lock=34):
    """Dims a blocked button and shows a padlock on it."""
    return node("Blocked", stretch(), image(DIM, f"rounded:{radius}", sliced=True),
                children=[icon("Lock", "Icons/Lock.svg", lock, color=[1, 1, 1, 0.9])], active=False)


def badge(path, pos=(-6, -6)):
    """A mark that fades in when something new waits behind the button; starts hidden."""
    return node("Badge", rect((1, 1), (1, 1), (0.5, 0.5), (30, 30), pos),
                image([1, 1, 1, 0], "Icons/Badge.svg@30", aspect=True),
                {"Type": "NotifyLabel", "_image": f"{path}/Badge"})


# ---------------------------------------------------------------------------------------------------------------------
# The HUD.

UPGRADES_ROOT = "Upgrades"
LEFT_ROOT = "LeftButtons"


def upgrade_button(name, caption, sprite, colors, y):
    path = f"{UPGRADES_ROOT}/{name}"
    return node(
        name,
        rect((0, 0), (0, 0), (0.5, 0.5), (152, 100), (76, y)),
        button_component(path),
        {"Type": "TweenButtonScale", "_scale": 0.06},
        {
            "Type": "IdleUpgradeButton",
            "Button": path,
            "_labelText": f"{path}/Caption",
            "_levelText": f"{path}/Level",
            "_infoText": f"{path}/Info",
            "_priceText": f"{path}/Price/Text",
            "_notEnoughCurrencyPriceBackView": f"{path}/Price/Short",
            "_blockView": f"{path}/Blocked",
        },
        children=[
            *face(colors),
            node("IconBack", rect((0, 1), (0, 1), (0.5, 0.5), (40, 40), (28, -26)),
                 image([0, 0, 0, 0.2], "circle:20")),
            icon("Icon", sprite, 28, (0, 1), (28, -26)),
            text("Caption", caption, 21, (0, 1), (0, 0.5), (92, 24), (52, -17), h="Left", fit=14),
            text("Level", "LEVEL 1", 15, (0, 1), (0, 0.5), (92, 18), (53, -38), color=[1, 1, 1, 0.88], h="Left",
                 fit=11, outline=1),
            text("Info", "", 17, (0.5, 1), (0.5, 0.5), (136, 20), (0, -59), fit=11, outline=1.2),
            node("Price", rect((0, 0), (1, 0), (0.5, 0), (-14, 26), (0, 7)),
                 image([0, 0, 0, 0.26], "rounded:13", sliced=True),
                 children=[
                     node("Short", stretch(), image([0.62, 0.1, 0.12, 0.7], "rounded:13", sliced=True),
                          active=False),
                     node("Text", stretch(), label("$ 0", 19, fit=12, outline=1.2)),
                 ]),
            block_view(),
        ],
    )


def left_button(name, caption, sprite, colors, y, widget, extra_children=(), extra_components=(), mask=False,
                extra_face=()):
    path = f"{LEFT_ROOT}/{name}"
    return node(
        name,
        rect((0, 0), (0, 0), (0.5, 0.5), (112, 100), (56, y)),
        button_component(path),
        {"Type": "TweenButtonScale", "_scale": 0.06},
        *widget(path),
        *extra_components,
        children=[
            *face(colors, mask=mask, extra_face=extra_face),
            icon("Icon", sprite, 44, (0.5, 1), (0, -30)),
            text("Caption", caption, 19, (0.5, 0), (0.5, 0), (104, 22), (0, 24), fit=12),
            *extra_children,
            block_view(),
            badge(path),
        ],
    )


def left_column():
    def notify(path):
        return [{"Type": "IdleNotifyButton", "Button": path, "_blockView": f"{path}/Blocked",
                 "_notifyLabel": f"{path}/Badge"}]

    def tuning(path):
        return [*notify(path), {"Type": "TuningPanelOpenButton", "NotifyButton": path,
                                "_tuningProgress": f"{path}/Progress"}]

    def race(path):
        return [{"Type": "RaceStartButton", "Button": path, "_image": f"{path}/Face",
                 "_raceProgress": f"{path}/Progress", "_raceLabel": f"{path}/Caption", "_label": f"{path}/Badge",
                 "_blockView": f"{path}/Blocked", "_shineTweenAnimator": path}]

    progress = lambda value: text("Progress", value, 14, (0.5, 0), (0.5, 0), (100, 16), (0, 7),
                                  color=[1, 1, 1, 0.9], fit=10, outline=1)
    shine_path = f"{LEFT_ROOT}/RaceButton/Face/Glint"
    race_shine = {
        "Type": "ShineTweenAnimator", "_renderer": shine_path, "_shineTime": 1.1, "_ease": "InOutSine",
        "_startAngle": 18, "_maxAngle": 26, "_startWidth": 0.16, "_maxWidth": 0.3, "_startGlow": 0.25,
        "_maxGlow": 0.7,
        "_color": {"ColorKeys": [{"Color": [1, 1, 0.85], "Time": 0}, {"Color": [1, 1, 1], "Time": 1}],
                   "AlphaKeys": [{"Alpha": 0, "Time": 0}, {"Alpha": 1, "Time": 0.3}, {"Alpha": 1, "Time": 0.7},
                                 {"Alpha": 0, "Time": 1}]},
    }
    glint = node("Glint", stretch(), {"Type": "ShineImage", "Color": [1, 1, 1, 0.9]})
    return node(
        LEFT_ROOT,
        rect((0, 0), (0, 0), (0, 0), (136, 316), (12, 440)),
        children=[
            left_button("TuningButton", "TUNING", "Icons/Wrench.svg", BLUE, 266, tuning,
                        [progress("0 / 0")]),
            left_button("GarageButton", "GARAGE", "Icons/Garage.svg", VIOLET, 158, notify),
            left_button("RaceButton", "RACE", "Icons/Flag.svg", GOLD, 50, race, [progress("1/1")],
                        [race_shine], mask=True, extra_face=[glint]),
        ],
    )


def upgrades_column():
    return node(
        UPGRADES_ROOT,
        rect((1, 0), (1, 0), (1, 0), (152, 316), (-12, 336)),
        children=[
            upgrade_button("PowerButton", "POWER", "Icons/Bolt.svg", POWER, 266),
            upgrade_button("StaminaButton", "STAMINA", "Icons/Stamina.svg", STAMINA, 158),
            upgrade_button("IncomeButton", "INCOME", "Icons/Income.svg", INCOME, 50),
        ],
    )


def distance_view():
    """The miles driven and the next chest sliding in along a track toward the car as they add up."""
    return node(
        "Distance",
        rect((0.5, 1), (0.5, 1), (0.5, 1), (236, 44), (0, -198)),
        image(NAVY_PANEL, "rounded:22", sliced=True),
        children=[
            text("Miles", "0 mi", 17, (0, 0.5), (0, 0.5), (62, 24), (14, 0), color=PALE, h="Left", fit=11,
                 outline=0),
            icon("Car", "Icons/Car.svg", 26, (0, 0.5), (92, 0), color=YELLOW),
            node("Track", rect((0, 0.5), (0, 0.5), (0, 0.5), (104, 8), (110, 0)),
                 image([1, 1, 1, 0.16], "rounded:4", sliced=True),
                 children=[node("Chest", rect((1, 0.5), (1, 0.5), (0.5, 0.5), (32, 32), (0, 0)),
                                image(WHITE, "Icons/Chest.svg@32", aspect=True))]),
        ],
    )


def heat_bar():
    return node(
        "Heat",
        rect((0.5, 0), (0.5, 0), (0.5, 0), (264, 24), (0, 154)),
        image(NAVY_PANEL, "rounded:12", sliced=True),
        children=[
            icon("Icon", "hud/Thermo.svg", 20, (0, 0.5), (16, 0), color=[1, 0.66, 0.3, 1]),
            node("Back", rect((0, 0.5), (1, 0.5), (0.5, 0.5), (-44, 10), (12, 0)),
                 image([1, 1, 1, 0.14], "rounded:5", sliced=True),
                 children=[node("Fill", stretch(),
                                image(WHITE, "rounded:5", Kind="Filled", Fill="Horizontal", FillAmount=0))]),
        ],
    )


def hold_hint():
    return node(
        "HoldHint",
        rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (232, 112), (0, 40)),
        {"Type": "CanvasGroup", "Alpha": 0, "BlocksRaycasts": False, "Interactable": False},
        children=[
            # The finger bobs about the middle of its slot.
            node("FingerSlot", rect((0.5, 1), (0.5, 1), (0.5, 0.5), (64, 64), (0, -32)), children=[
                node("Finger", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (64, 64), (0, 0)),
                     {"Type": "FloatingTransform", "_floatingType": "UpDown", "_radius": 6, "_speed": 24,
                      "_ease": "InOutSine"},
                     children=[node("Hand", stretch(), image(WHITE, "hud/Finger.svg@64", aspect=True))]),
            ]),
            text("Text", "HOLD TO DRIVE", 24, (0.5, 0), (0.5, 0), (228, 34), (0, 4), fit=14, outline=2),
        ],
    )


def bonus_row():
    return node("Bonuses", rect((0.5, 0), (0.5, 0), (0.5, 0), (508, 132), (0, 14)),
                {"Type": "HorizontalLayoutGroup", "Spacing": 14, "Alignment": "MiddleCenter"})


def tuning_panel():
    panel = "TuningPanel"
    content = f"{panel}/List/Viewport/Content"
    return node(
        panel,
        rect((0, 0), (1, 0), (0.5, 0), (0, 540), (0, 0)),
        {"Type": "CanvasGroup"},
        children=[
            node("Sheet", rect((0, 0), (1, 1), (0.5, 0.5), (0, 40), (0, -20)),
                 image(NAVY_SHEET, "rounded:30", sliced=True, touch=True)),
            node("Header", rect((0, 1), (1, 1), (0.5, 1), (0, 92), (0, 0)), children=[
                icon("Icon", "Icons/Wrench.svg", 36, (0, 0.5), (38, 10), color=YELLOW),
                text("Title", "TUNING", 32, (0, 0.5), (0, 0.5), (170, 40), (64, 10), color=YELLOW, h="Left",
                     fit=20, outline=0),
                node("Bar", rect((0, 0.5), (1, 0.5), (0.5, 0.5), (-174, 12), (-63, -26)),
                     image([1, 1, 1, 0.12], "rounded:6", sliced=True),
                     children=[node("Fill", stretch(),
                                    image(YELLOW, "rounded:6", Kind="Filled", Fill="Horizontal", FillAmount=0))]),
                text("Percent", "0%", 20, (1, 0.5), (1, 0.5), (60, 26), (-88, -26), color=PALE, h="Right",
                     fit=12, outline=0),
                node("TuningBackButton", rect((1, 0.5), (1, 0.5), (0.5, 0.5), (64, 64), (-46, 2)),
                     button_component(f"{panel}/Header/TuningBackButton"),
                     children=[*face(BLUE), icon("Icon", "Icons/Back.svg", 34)]),
            ]),
            node("List", rect((0, 0), (1, 1), (0.5, 0), (-16, -100), (0, 8)),
                 {"Type": "ScrollRect", "Content": content, "Viewport": f"{panel}/List/Viewport",
                  "Horizontal": False, "Vertical": True},
                 children=[node("Viewport", stretch(), {"Type": "Image", "Color": [1, 1, 1, 0.001],
                                                          "RaycastTarget": True},
                                {"Type": "Mask", "Mode": "Rect", "ShowGraphic": False},
                                children=[node("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)),
                                               {"Type": "GridLayoutGroup", "CellSize": [160, 168],
                                                "Spacing": [10, 12], "Padding": [6, 6, 4, 12],
                                                "Alignment": "UpperCenter"},
                                               {"Type": "ContentSizeFitter", "VerticalFit": "PreferredSize"})])]),
        ],
    )


def idle_ui():
    root = "Idle UI"
    hud = node(
        root,
        stretch(),
        {"Type": "CanvasScaler"},
        {"Type": "GraphicRaycaster"},
        {"Type": "Canvas", "SortOrder": 200},
        {
            "Type": "IdleGameUI",
            "Canvas": "",
            "TuningButtonRoot": "TuningPanel/List/Viewport/Content",
            "BonusButtonRoot": "Bonuses",
            "UpgradeButtonsRoot": UPGRADES_ROOT,
            "LeftButtonsRoot": LEFT_ROOT,
            "DistanceText": "Distance/Miles",
            "_raycaster": "",
            "_staminaUpgradeButton": f"{UPGRADES_ROOT}/StaminaButton",
            "_powerUpgradeButton": f"{UPGRADES_ROOT}/PowerButton",
            "_incomeUpgradeButton": f"{UPGRADES_ROOT}/IncomeButton",
            "_garageButton": f"{LEFT_ROOT}/GarageButton",
            "_raceButton": f"{LEFT_ROOT}/RaceButton",
            "_tuningButton": f"{LEFT_ROOT}/TuningButton",
            "_staminaBar": "Heat/Back/Fill",
            "_staminaObject": "Heat",
            "_tuningUI": "TuningPanel",
            "_tuningBar": "TuningPanel/Header/Bar/Fill",
            "_tuningPercentText": "TuningPanel/Header/Percent",
            "_tuningLayoutGroup": "TuningPanel/List/Viewport/Content",
            "_tuningBackButton": "TuningPanel/Header/TuningBackButton",
            "_objectsToHideOnTuning": [LEFT_ROOT, UPGRADES_ROOT, "Bonuses", "HoldHint"],
            "_ratingAddNumberRoot": "RatingGain",
            "_ratingAddNumberTemplate": "RatingGain",
            "_distanceShowView": "Distance",
            "_boxParent": "Distance/Track",
            "_boxIcon": "Distance/Track/Chest",
            "_tapNHoldGroup": "HoldHint",
        },
        children=[
            distance_view(),
            hold_hint(),
            heat_bar(),
            bonus_row(),
            left_column(),
            upgrades_column(),
            node("RatingGain", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (10, 10), (0, 150)),
                 {"Type": "FloatingTextPool", "Template": "RatingGain/Number"},
                 children=[node("Number", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (220, 64), (0, 0)),
                                {"Type": "CanvasGroup", "BlocksRaycasts": False},
                                {"Type": "FloatingText", "Seconds": 3, "Rise": 40, "FadeShare": 0.2},
                                children=[icon("Star", "hud/Star.svg", 40, (0, 0.5), (40, 0), color=YELLOW),
                                          node("Text", rect((0, 0), (1, 1), (0.5, 0.5), (-70, 0), (30, 0)),
                                               label("+0", 44, YELLOW, h="Left", outline=3))],
                                active=False)]),
            tuning_panel(),
        ],
    )
    return hud


# ---------------------------------------------------------------------------------------------------------------------
# The items.

def tuning_item():
    return node(
        "Idle Tuning Button",
        rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (160, 168), (0, 0)),
        button_component(""),
        {
            "Type": "IdleTuningButton",
            "Button": "",
            "_icon": "Icon",
            "_price": "Price/Text",
            "_stat": "Stat",
            "_name": "Name",
            "_unlockCondition": "Locked/Condition",
            "_purchasedView": "Owned",
            "_notEnoughCurrencyView": "Short",
            "_lockedView": "Locked",
            "_priceView": "Price",
        },
        children=[
            *face((NAVY_CARD, NAVY_CARD_EDGE), radius=20),
            node("IconBack", rect((0.5, 1), (0.5, 1), (0.5, 0.5), (76, 76), (0, -50)),
                 image([1, 1, 1, 0.08], "circle:38")),
            icon("Icon", "Icons/Wrench.svg", 60, (0.5, 1), (0, -50)),
            text("Name", "Tuning", 19, (0.5, 1), (0.5, 0.5), (148, 24), (0, -102), fit=12),
            text("Stat", "", 15, (0.5, 1), (0.5, 0.5), (148, 18), (0, -123), color=YELLOW, fit=10, outline=1),
            node("Short", stretch(), image([0.9, 0.2, 0.2, 0.9], "outline:20:3", sliced=True),
                 active=False),
            node("Price", rect((0, 0), (1, 0), (0.5, 0), (-20, 28), (0, 9)),
                 image([0.02, 0.03, 0.1, 0.72], "rounded:14", sliced=True),
                 children=[node("Text", stretch(), label("$ 0", 19, [0, 1, 0, 1], fit=12, outline=1.2))]),
            node("Owned", stretch(), children=[
                node("Pill", rect((0, 0), (1, 0), (0.5, 0), (-20, 28), (0, 9)),
                     image(GREEN_PILL, "rounded:14", sliced=True),
                     children=[icon("Check", "Icons/Check.svg", 18, (0, 0.5), (18, 0)),
                               node("Text", rect((0, 0), (1, 1), (0.5, 0.5), (-34, 0), (10, 0)),
                                    label("OWNED", 16, fit=10, outline=1))]),
            ], active=False),
            node("Locked", stretch(), image(DIM, "rounded:20", sliced=True), children=[
                icon("Lock", "Icons/Lock.svg", 30, (0.5, 1), (0, -50), color=[1, 1, 1, 0.92]),
                node("Condition", rect((0, 0), (1, 0), (0.5, 0), (-16, 36), (0, 8)),
                     label("", 14, PALE, fit=9, outline=1, wrap=True)),
            ], active=False),
        ],
    )


def bonus_item():
    def look(name, colors, children, active, components=()):
        return node(name, stretch(), *components, children=[*face(colors, touch=bool(components)), *children],
                    active=active)

    # The whole ready card is the take button; the other looks have none, so a running bonus cannot be asked for.
    ready = look("Ready", BONUS, [
        icon("Icon", "Icons/Bolt.svg", 46, (0.5, 1), (0, -36)),
        text("Label", "Bonus", 17, (0.5, 1), (0.5, 0.5), (140, 22), (0, -72), fit=10),
        node("Free", rect((0, 0), (1, 0), (0.5, 0), (-20, 32), (0, 10)),
             image(GREEN_PILL, "rounded:16", sliced=True),
             children=[icon("Video", "Icons/Video.svg", 22, (0, 0.5), (22, 0)),
                       node("Text", rect((0, 0), (1, 1), (0.5, 0.5), (-44, 0), (14, 0)),
                            label("FREE", 17, fit=10, outline=1.2))]),
    ], True, [button_component("Ready"), {"Type": "TweenButtonScale", "_scale": 0.06}])
    active = look("Active", INCOME, [
        icon("Icon", "Icons/Bolt.svg", 40, (0.5, 1), (0, -32)),
        text("Label", "Bonus", 15, (0.5, 1), (0.5, 0.5), (140, 20), (0, -62), fit=10),
        text("Time", "00:00", 26, (0.5, 0), (0.5, 0), (130, 32), (0, 12), color=WHITE, fit=14, outline=2),
    ], False)
    cooldown = look("Cooldown", ([0.3, 0.33, 0.45, 1], [0.17, 0.19, 0.28, 1]), [
        icon("Icon", "Icons/Bolt.svg", 40, (0.5, 1), (0, -32), color=[1, 1, 1, 0.5]),
        text("Label", "Bonus", 15, (0.5, 1), (0.5, 0.5), (140, 20), (0, -62), color=[1, 1, 1, 0.6], fit=10),
        icon("Clock", "Icons/Clock.svg", 20, (0, 0), (26, 28), color=PALE),
        text("Time", "00:00", 22, (0.5, 0), (0.5, 0), (92, 30), (12, 13), color=PALE, fit=12, outline=1),
    ], False)
    return node(
        "Idle Bonus Button",
        rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (152, 132), (0, 0)),
        {"Type": "LayoutElement", "PreferredWidth": 152, "PreferredHeight": 132},
        {
            "Type": "IdleBonusButton",
            "TakeButton": "Ready",
            "_enableToTakeView": "Ready",
            "_activeView": "Active",
            "_cooldownView": "Cooldown",
            "_labels": ["Ready/Label", "Active/Label", "Cooldown/Label"],
            "_icons": ["Ready/Icon", "Active/Icon", "Cooldown/Icon"],
            "_coolDownTimeLeft": "Cooldown/Time",
            "_activeTimeLeft": "Active/Time",
        },
        children=[ready, active, cooldown],
    )


# ---------------------------------------------------------------------------------------------------------------------

def write(name, tree):
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, f"{name}.json")
    with open(path, "w") as f:
        f.write(dumps(tree) + "\n")
    print("wrote", os.path.relpath(path, ROOT))


def dumps(value, indent=0):
    """JSON with 4-space indents, short lists of numbers on one line."""
    pad = " " * indent
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = [f'{pad}    {json.dumps(k)}: {dumps(v, indent + 4)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + f"\n{pad}}}"
    if isinstance(value, list):
        if all(isinstance(v, (int, float, str)) for v in value) and len(json.dumps(value)) < 90:
            return json.dumps(value)
        items = [f"{pad}    {dumps(v, indent + 4)}" for v in value]
        return "[\n" + ",\n".join(items) + f"\n{pad}]"
    if isinstance(value, float):
        return json.dumps(round(value, 4))
    return json.dumps(value)


if __name__ == "__main__":
    write("Idle UI", idle_ui())
    write("Idle Tuning Button", tuning_item())
    write("Idle Bonus Button", bonus_item())
