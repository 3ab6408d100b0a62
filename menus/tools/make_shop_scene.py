#!/usr/bin/env python3
"""Writes the store: the template content/ShopScene.json (the screen the scene holds and the
battle opens over itself), content/Scenes/ShopScene.json around it, the chest screen
content/Prefab/OpenLootBox.json, the star-chest popup content/Awardedchest.json, the timed
gem offer content/Prefab/GetMoreGems.json, the store's sprites, sounds and texts. Run it
after a change:
    python3 menus/tools/make_shop_scene.py
Screen pixels, y up, laid out at 1280 x 720 in the battle HUD's style, whose helpers and
palette it shares (control/tools/make_hud_templates.py)."""
import importlib.util
import json
import os

HERE = os.path.dirname(__file__)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
_spec = importlib.util.spec_from_file_location("hud", os.path.join(ROOT, "control", "tools", "make_hud_templates.py"))
hud = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(hud)

rect, at, fill, image, text, icon, call, button, node, framed = (
    hud.rect, hud.at, hud.fill, hud.image, hud.text, hud.icon, hud.call, hud.button, hud.node, hud.framed)
PANEL, PANEL_EDGE, PARCHMENT, INK, GOLD, WHITE, CLEAR, WOOD, RED = (
    hud.PANEL, hud.PANEL_EDGE, hud.PARCHMENT, hud.INK, hud.GOLD, hud.WHITE, hud.CLEAR, hud.WOOD, hud.RED)
GREEN = [0.22, 0.42, 0.2, 1]
BROWN = [0.36, 0.25, 0.14, 1]
DARK = [0.13, 0.1, 0.08, 1]
BACKDROP = [0.2, 0.14, 0.1, 1]
GEM = [0.3, 0.75, 0.95, 1]
GEM_DARK = [0.1, 0.4, 0.7, 1]
BLUE = [0.2, 0.45, 0.7, 1]
PURPLE = [0.45, 0.25, 0.6, 1]
DIM = [0, 0, 0, 0.72]

S = "/ShopScene"  # the store's root, found by name from the scene top

with open(os.path.join(ROOT, "content", "Prefab", "ShopData.json"), encoding="utf-8") as f:
    SHOP = json.load(f)["components"][0]["fields"]
ITEM_NAMES = ["MINER_GOLD_RUSH", "BRANTOR_RAGE", "QUIVREL_RAIN", "PIKOVAR_MADNESS", "SPAWN_VELITH", "STATUE_TURRET",
              "GOLDEN_PIKOVAR", "THE_ELITE", "THE_ANCIENT_GIANT", "BASIC_LOOT_BOX", "LIGHTNING_STORM", "TRAINING_HASTE",
              "RAISE_GOLD", "SUMMON_DEAD_THROWER", "SUMMON_POUNCER", "SUMMON_STONE_GIANT", "SUMMON_GOLDEN_QUIVREL",
              "SUMMON_QETH", "HEAL"]
ITEMS = {ITEM_NAMES[row["item"]]: row for row in SHOP["items"]}
POWERS = [n for n in ITEM_NAMES if n != "BASIC_LOOT_BOX" and ITEMS[n].get("isInGameSpell", True)]


def write_json(path, data):
    full = os.path.join(ROOT, "content", path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def wrap_text(value, size, color=PARCHMENT, align="UPPER_LEFT", term=None, bold=False):
    t = text(value, size, color, align, bold, term)
    t["fields"]["wrap"] = True
    return t


def label_button(name, label, term, target, method, size, pos, color=BROWN, anchor=(0.5, 0.5), font=24, argument=None,
                 active=True, comps=(), face=None):
    """face: the path of its Face from the scene root, for a button that is switched off:
    the tint then greys the whole face, not only its thin rim."""
    kids = [node("Face", [fill(3), image(color, radius=12, raycast=False)]),
            node("Shine", [rect([0, 1], [1, 1], [0.5, 1], [-14, 3], [0, -5]), image([1, 1, 1, 0.16], "RECTANGLE", raycast=False)]),
            node("Label", [fill(), text(label, font, PARCHMENT, term=term)])]
    return node(name, [at(list(anchor), size, pos), image(PANEL_EDGE, radius=14),
                       button([call(target, method, argument)] if method else [], face=face,
                              disabledColor=[0.45, 0.42, 0.4, 0.55])] + list(comps), kids, active=active)


def gem_icon(name, size, pos, anchor=(0.5, 0.5)):
    return node(name, [at(list(anchor), [size, size], pos), image(WHITE, raycast=False, sprite="Gem")])


def canvas(children, name, order, comps=()):
    return node(name, [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [1280, 720], [0, 0]),
                       {"type": "Canvas", "fields": {"renderMode": "SCREEN_SPACE", "sortingLayer": "Loading",
                                                     "sortingOrder": order}},
                       {"type": "GraphicRaycaster"}] + list(comps), children)


# ---- the frame ------------------------------------------------------------------------------

TABS = [("ShopButton", "SHOP", "OpenItems", "1"), ("SkinButton", "SKINS", "OpenSkins", "2"),
        ("ChestsButton", "CHESTS", "OpenChests", "3"), ("PurchaseButton", "GEMS", "OpenPurchase", "4")]


def top_bar():
    tabs = []
    for i, (name, term, method, key) in enumerate(TABS):
        # The label keeps clear of the key badge, long Russian words included.
        tabs.append(node(name, [at([0.5, 1], [200, 54], [(i - 1.5) * 212, -112], [0.5, 1]),
                                image(WHITE, raycast=True, sprite="Shop/TabOff"), button([call(S, method)])], [
            node("Label", [rect([0, 0], [1, 1], [0.5, 0.5], [-50, 0], [19, 0]), text(term, 21, PARCHMENT, term=term)]),
            node("Key", [at([0, 0.5], [26, 26], [12, 0], [0, 0.5]), image([0, 0, 0, 0.35], "CIRCLE", raycast=False)], [
                node("Digit", [fill(), text(key, 16, PARCHMENT)])]),
        ]))
    return [
        node("TopBar", [rect([0, 1], [1, 1], [0.5, 1], [0, 96], [0, 0]), image(DARK, "RECTANGLE", raycast=False)], [
            node("Trim", [rect([0, 0], [1, 0], [0.5, 0], [0, 4], [0, 0]), image(PANEL_EDGE, "RECTANGLE", raycast=False)]),
            node("Title", [at([0.5, 0.5], [500, 70], [0, 0]), text("SHOP", 46, GOLD, term="SHOP")]),
            framed("Gems", at([1, 0.5], [230, 60], [-24, 0], [1, 0.5]), [
                gem_icon("Icon", 46, [10, 0], (0, 0.5)),
                node("GemsText", [rect([0, 0], [1, 1], [0.5, 0.5], [-70, 0], [20, 0]), text("0", 32, WHITE)], tag="gemsText"),
                node("GemsLandingPad", [at([0, 0.5], [10, 10], [33, 0])], tag="gemsLandingPad"),
            ], color=[0.08, 0.1, 0.14, 0.95], radius=14),
            label_button("BackButton", "Back", "Back", S, "BackButton", [150, 56], [24, 0], [0.45, 0.16, 0.12, 1],
                         anchor=(0, 0.5), font=26),
        ]),
    ] + tabs


# ---- items tab ------------------------------------------------------------------------------

CARD_W, CARD_H = 150, 118


def item_card(i, name="ItemCard", item=None, method=None):
    col, row = i % 5, i // 5
    pos = [12 + col * (CARD_W + 10), -8 - row * (CARD_H + 10)]
    g = f"Panels/ItemMenu/Grid/{name}"
    fields = {"gems": f"{g}/Price/Amount", "numberInInventory": f"{g}/Count/Number",
              "itemImage": f"{g}/Picture", "selectedImage": f"{g}/Selected"}
    if item:
        fields["item"] = item
        del fields["gems"]  # the chest card reads OPEN instead of a price
    calls = [call("/ShopScene/Panels/ItemMenu", method)] if method else []
    return node(name, [at([0, 1], [CARD_W, CARD_H], pos, [0, 1]), image(PANEL_EDGE, radius=14),
                       button(calls), {"type": "ShopItemCard", "fields": fields}], [
        node("Face", [fill(3), image([0.2, 0.15, 0.11, 1], radius=12, raycast=False)]),
        node("Selected", [fill(-3), image([1, 0.85, 0.3, 0.55], radius=16, raycast=False)], active=False),
        node("Picture", [at([0.5, 1], [64, 64], [0, -10], [0.5, 1]),
                         image(WHITE, raycast=False, sprite=f"Items/{item or POWERS[0]}")]),
        node("Count", [at([1, 1], [34, 30], [-6, -6], [1, 1]), image([0.1, 0.08, 0.06, 0.9], radius=10, raycast=False)], [
            node("Number", [fill(), text("0", 18, WHITE)])]),
        node("Price", [rect([0, 0], [1, 0], [0.5, 0], [-12, 30], [0, 7]), image([0.08, 0.1, 0.14, 0.9], radius=8,
                                                                             raycast=False)], [
            gem_icon("Gem", 22, [6, 0], (0, 0.5)),
            node("Amount", [rect([0, 0], [1, 1], [0.5, 0.5], [-30, 0], [12, 0]), text("0", 20, GEM)])]),
    ])


def item_menu():
    cards = [item_card(i, f"ItemCard{i}") for i in range(len(POWERS))]
    # The chest card comes last in the grid and opens the chest screen.
    chest = item_card(len(POWERS), "ChestCard", "BASIC_LOOT_BOX", "OpenLootBox")
    chest["children"][-1] = node("Open", [rect([0, 0], [1, 0], [0.5, 0], [-12, 30], [0, 7]),
                                          image(GREEN, radius=8, raycast=False)], [
        node("Label", [fill(), text("OPEN", 18, PARCHMENT, term="shop_open")])])
    D = "Panels/ItemMenu/Detail"
    fields = {"selectedTitleText": f"{D}/Title", "selectedDescriptionText": f"{D}/Description",
              "selectedGemCostText": f"{D}/Buy/Price", "selectedImage": f"{D}/Picture",
              "selectedBuyButton": f"{D}/Buy"}
    detail = framed("Detail", at([1, 1], [400, 520], [-14, 0], [1, 1]), [
        node("Title", [rect([0, 1], [1, 1], [0.5, 1], [-30, 50], [0, -16]), text("", 30, GOLD)]),
        node("Halo", [at([0.5, 1], [150, 150], [0, -70], [0.5, 1]), image([0.3, 0.22, 0.14, 1], "CIRCLE", raycast=False)]),
        node("Picture", [at([0.5, 1], [120, 120], [0, -85], [0.5, 1]), image(WHITE, raycast=False, sprite="Items/MINER_GOLD_RUSH")]),
        node("Description", [rect([0, 0], [1, 1], [0.5, 1], [-44, -330], [0, -236]), wrap_text("", 22, PARCHMENT, "UPPER_CENTER")]),
        node("Buy", [at([0.5, 0], [220, 64], [-60, 24], [0.5, 0]), image(PANEL_EDGE, radius=14),
                     button([call("/ShopScene/Panels/ItemMenu", "BuyItem")])], [
            node("Face", [fill(3), image(GREEN, radius=12, raycast=False)]),
            # "BUY" on the left, clear of the frame even as "ACHETER" or "COMPRAR"; the gem and then
            # the price share the rest side by side.
            node("Label", [rect([0, 0], [0.58, 1], [0.5, 0.5], [-12, 0], [6, 0]), text("BUY", 19, PARCHMENT, term="shop_buy")]),
            node("Gem", [rect([0.58, 0.5], [0.58, 0.5], [0, 0.5], [26, 26], [2, 0]), image(WHITE, raycast=False, sprite="Gem")]),
            node("Price", [rect([0.58, 0], [1, 1], [0.5, 0.5], [-34, 0], [15, 0]), text("0", 24, WHITE)]),
        ]),
        label_button("Details", "配置", "配置", S, "OpenItemParamsScreen", [120, 64], [130, 24], BROWN, (0.5, 0), font=17),
    ], color=[0.16, 0.12, 0.09, 0.96])
    grid = node("Grid", [at([0, 1], [5 * CARD_W + 4 * 10 + 24, 520], [14, 0], [0, 1]), image([0, 0, 0, 0.2], radius=16,
                                                                                          raycast=False)], cards + [chest])
    return node("ItemMenu", [rect([0, 0], [1, 1], [0.5, 0.5], [0, -180], [0, -90]), {"type": "ItemShop", "fields": fields}],
                [grid, detail])


def item_params_screen():
    rows = []
    for i, n in enumerate(POWERS):
        col, row = i // 9, i % 9
        d = ITEMS[n]
        # Nine rows fit the board; name, description, gem and price each keep their own column.
        rows.append(node(n, [at([0, 1], [590, 48], [14 + col * 612, -56 - row * 50], [0, 1]),
                             image([0.2, 0.15, 0.11, 0.95], radius=10, raycast=False)], [
            node("Picture", [at([0, 0.5], [40, 40], [6, 0], [0, 0.5]), image(WHITE, raycast=False, sprite=f"Items/{n}")]),
            node("Title", [at([0, 0.5], [176, 46], [52, 0], [0, 0.5]),
                           wrap_text(d["title"], 15, GOLD, "MIDDLE_LEFT", term=d["title"], bold=True)]),
            node("Description", [at([0, 0.5], [264, 46], [234, 0], [0, 0.5]),
                                 wrap_text(d["description"], 13, PARCHMENT, "MIDDLE_LEFT", term=d["description"])]),
            gem_icon("Gem", 20, [-58, 0], (1, 0.5)),
            node("Price", [at([1, 0.5], [50, 40], [-6, 0], [1, 0.5]), text(str(d["cost"]), 18, GEM, "MIDDLE_RIGHT")]),
        ]))
    return node("ItemParamsScreen", [rect([0, 0], [1, 1], [0.5, 0.5], [0, -180], [0, -90]), {"type": "ItemParamsScreen"}], [
        framed("Board", fill(10), rows + [
            node("Heading", [rect([0, 1], [1, 1], [0.5, 1], [0, 40], [0, -10]),
                             text("Every power, its price and what it does", 22, PARCHMENT, term="shop_params_heading")]),
            label_button("Close", "Back", "Back", S, "OpenItems", [120, 44], [-14, -8], [0.45, 0.16, 0.12, 1], (1, 1), font=20),
        ], color=[0.14, 0.11, 0.08, 0.97])], active=False)


# ---- gems tab -------------------------------------------------------------------------------

OFFERS = [("sku_chests", "CHEST_FOR_VIDEO", "Shop/OfferChest"), ("gems_video", "GEMS_FOR_VIDEOS", "Shop/OfferVideo"),
          ("pay_to_ads", "REMOVE_ADS", "Shop/OfferNoAds"), ("starter_pack", "STARTER_PACK", "Shop/OfferStarter"),
          ("gems_small", "GEMS_SMALL", "Shop/GemsSmall"), ("gems_medium", "GEMS_MEDIUM", "Shop/GemsMedium"),
          ("gems_large", "GEMS_LARGE", "Shop/GemsLarge")]


def purchase_card(sku, term, picture, line):
    row = next(p for p in SHOP["purchaseData"] if p["sku"] == sku)
    me = f"/ShopScene/Panels/PurchaseMenu/Offers/{line}/{sku}"
    reward = str(row["gems"] if row["gems"] > 0 else row["chests"])
    kids = [
        node("Face", [fill(3), image([0.16, 0.13, 0.12, 1], radius=16, raycast=False)]),
        node("Name", [rect([0, 1], [1, 1], [0.5, 1], [-16, 40], [0, -10]), text(term, 22, GOLD, term=term)]),
        node("Picture", [at([0.5, 1], [96, 96], [0, -52], [0.5, 1]), image(WHITE, raycast=False, sprite=picture)]),
        node("Reward", [at([0.5, 0], [200, 34], [0, 78], [0.5, 0])], active=sku != "pay_to_ads", children=[
            gem_icon("Gem", 26, [0, 0], (0, 0.5)) if row["gems"] > 0 else
            node("Chest", [at([0, 0.5], [30, 30], [0, 0], [0, 0.5]), image(WHITE, raycast=False, sprite="Chest")]),
            node("Amount", [rect([0, 0], [1, 1], [0.5, 0.5], [-36, 0], [18, 0]), text(reward, 26, WHITE)])]),
        node("VideoCount", [at([1, 1], [70, 28], [-10, -50], [1, 1]), text("(0/3)", 18, PARCHMENT)], active=False),

        node("MoneyButton", [at([0.5, 0], [180, 50], [0, 16], [0.5, 0]), image(PANEL_EDGE, radius=12),
                             button([call(me, "Purchase")])], [
            node("Face", [fill(3), image(GREEN, radius=10, raycast=False)]),
            node("Price", [fill(), text("0.99$", 24, PARCHMENT)])], active=row["type"] == 1),
        node("VideoButton", [at([0.5, 0], [180, 50], [0, 16], [0.5, 0]), image(PANEL_EDGE, radius=12),
                             button([call(me, "Purchase")])], [
            node("Face", [fill(3), image(BLUE, radius=10, raycast=False)]),
            node("Play", [at([0, 0.5], [26, 26], [14, 0], [0, 0.5]), icon("PLAY", PARCHMENT, PARCHMENT, False)]),
            node("Label", [rect([0, 0], [1, 1], [0.5, 0.5], [-40, 0], [16, 0]), text("WATCH", 19, PARCHMENT, term="shop_watch")])],
             active=row["type"] == 0),
    ]
    o = f"Panels/PurchaseMenu/Offers/{line}/{sku}"
    fields = {"sku": sku, "transactionName": f"{o}/Name", "gemsRewardText": f"{o}/Reward/Amount",
              "videoCountText": f"{o}/VideoCount", "ItemImage": f"{o}/Picture",
              "VideoIconImage": f"{o}/VideoIcon", "moneyButton": f"{o}/MoneyButton",
              "videoButton": f"{o}/VideoButton"}
    if row["type"] == 0:
        # The video badge: the Google Play channel marks its video offers.
        kids.insert(4, node("VideoIcon", [at([0, 1], [34, 26], [12, -52], [0, 1]),
                                          image(WHITE, raycast=False, sprite="Shop/VideoBadge")], active=False))
    else:
        del fields["VideoIconImage"]
    if sku == "pay_to_ads":
        del fields["gemsRewardText"]  # it grants no gems or chests: the card says what it does
        kids.append(node("Blurb", [at([0.5, 0], [240, 34], [0, 78], [0.5, 0]),
                                   text("Play without adverts", 18, PARCHMENT, bold=False, term="shop_no_ads_blurb")]))
    return node(sku, [at([0.5, 0.5], [280, 250], [0, 0]), image(PANEL_EDGE, radius=18, raycast=False),
                      {"type": "PurchaseCard", "fields": fields}], kids)


def purchase_menu():
    # Two rows that lay out their shown cards: an offer bought once ("No more ads") leaves no hole.
    def line(name, offers, y):
        return node(name, [rect([0, 0.5], [1, 0.5], [0.5, 0.5], [0, 250], [0, y]),
                           {"type": "HorizontalLayoutGroup", "fields": {"spacing": 20, "childAlignment": "MIDDLE_CENTER"}}],
                    [purchase_card(*o, name) for o in offers])
    return node("PurchaseMenu", [rect([0, 0], [1, 1], [0.5, 0.5], [0, -180], [0, -90])], [
        # Lifted so the lower row keeps a margin above the screen's bottom edge.
        node("Offers", [fill()], [line("Top", OFFERS[:4], 136), line("Bottom", OFFERS[4:], -124)])], active=False)


# ---- chests tab -----------------------------------------------------------------------------

def chests_menu():
    M = "/ShopScene/Panels/ChestsMenu"
    B = "Panels/ChestsMenu/Board"
    fields = {"lootBoxCount": f"{B}/Count", "openNextLootBox": [f"{B}/Open"], "buyChestsPanel": f"{B}/BuyChests"}
    return node("ChestsMenu", [rect([0, 0], [1, 1], [0.5, 0.5], [0, -180], [0, -90]), {"type": "LootBoxMenu", "fields": fields}], [
        framed("Board", at([0.5, 0.5], [760, 500], [0, 0]), [
            node("Glow", [at([0.5, 1], [260, 260], [0, -20], [0.5, 1]), image([0.32, 0.22, 0.12, 1], "CIRCLE", raycast=False)]),
            node("Chest", [at([0.5, 1], [210, 210], [0, -45], [0.5, 1]), image(WHITE, raycast=False, sprite="Chest")]),
            node("Count", [at([0.5, 0], [500, 50], [0, 176], [0.5, 0]), text("Chests: 0", 34, GOLD)]),
            label_button("Open", "Open a chest", "shop_open_chest", M, "OpenLootBox", [280, 70], [-150, 50], GREEN, (0.5, 0), 28,
                         face=f"{B}/Open/Face"),
            label_button("Collect", "Collect star chests", "shop_collect_chests", M, "CollectStarChests", [280, 70], [150, 50],
                         PURPLE, (0.5, 0), 24),
            # The hint ends against its button, read as one line: "... for a video. [gems]".
            node("BuyChests", [at([0.5, 0], [700, 40], [0, 128], [0.5, 0])], [
                node("Hint", [at([0.5, 0.5], [470, 40], [-115, 0]),
                              text("No chests yet: win stars or get some for a video.", 18, PARCHMENT, "MIDDLE_RIGHT",
                                   term="shop_no_chests", bold=False)]),
                label_button("GetChests", "GEMS", "GEMS", S, "OpenPurchase", [150, 40], [209, 0], BLUE, font=20),
            ], active=False),
        ], color=[0.15, 0.11, 0.08, 0.96]),
    ], active=False)


# ---- skins tab ------------------------------------------------------------------------------

UNITS = [("MINER", "Miner", "miner"), ("BRANTOR", "Soldier", "sword"), ("ARCHER", None, None), ("PIKOVAR", "Soldier", "spear"),
         ("ZORCANTH", None, None), ("GIANT", None, None)]
PAGE_W, PAGE_H = 300, 300
MAX_CARDS = 6
MAX_BOXES = 4


def unit_page(i, kind, skeleton, skin):
    kids = [node("Floor", [at([0.5, 0], [200, 30], [0, 38], [0.5, 0.5]), image([0, 0, 0, 0.25], "CIRCLE", raycast=False)]),
            node("SelectedStar", [at([0.5, 1], [30, 30], [0, -10], [0.5, 1]), image(WHITE, raycast=False, sprite="Star")])]
    if skeleton:
        kids.append(node("Preview", [at([0.5, 0], [200, 240], [0, 40], [0.5, 0]),
                                     {"type": "SkeletonGraphic", "fields": {"skeletonName": skeleton, "skinName": skin,
                                                                            "animationName": "Stand", "pixelsPerUnit": 130}}]))
    else:
        kids.append(node("Soon", [at([0.5, 0.5], [260, 80], [0, 10]), text("Coming soon", 28, [0.8, 0.7, 0.5, 1],
                                                                           term="Coming soon")]))
    page = f"Panels/SkinMenu/Strip/View/Content/Page{i}"
    fields = {"selectedStar": f"{page}/SelectedStar"}
    if skeleton:
        fields["skeleton"] = f"{page}/Preview"
    return node(f"Page{i}", [at([0, 0.5], [PAGE_W, PAGE_H], [i * PAGE_W, 0], [0, 0.5]),
                             {"type": "UnitSkinDisplay", "fields": fields}], kids)


def skin_card(i):
    col, row = i % 3, i // 3
    base = f"Panels/SkinMenu/Cards/SkinCard{i}"
    return node(f"SkinCard{i}", [at([0, 1], [110, 120], [col * 120, -row * 130], [0, 1]), image(PANEL_EDGE, radius=14),
                                 button([]), {"type": "SkinCard", "fields": {
                                     "skinImage": f"{base}/Picture", "glow": f"{base}/Glow", "checkBox": f"{base}/Check",
                                     "costDisplay": f"{base}/Cost", "gemCost": f"{base}/Cost/Amount"}}], [
        node("Face", [fill(3), image([0.2, 0.15, 0.11, 1], radius=12, raycast=False)]),
        node("Glow", [at([0.5, 0.5], [104, 104], [0, 10]), image([1, 0.85, 0.4, 0.45], raycast=False)], active=False),
        node("Picture", [at([0.5, 0.5], [84, 84], [0, 10]), image(WHITE, raycast=False)]),
        node("Check", [at([1, 1], [30, 30], [-4, -4], [1, 1]), image(GREEN, "CIRCLE", raycast=False)], [
            node("Tick", [fill(4), text("✓", 20, WHITE)])], active=False),
        node("Cost", [rect([0, 0], [1, 0], [0.5, 0], [-10, 26], [0, 5]), image([0.08, 0.1, 0.14, 0.9], radius=8, raycast=False)], [
            gem_icon("Gem", 18, [4, 0], (0, 0.5)),
            node("Amount", [rect([0, 0], [1, 1], [0.5, 0.5], [-24, 0], [10, 0]), text("0", 18, GEM)])]),
    ])


def skin_menu():
    P = "/ShopScene/Panels/SkinMenu"
    pages = [unit_page(i, *u) for i, u in enumerate(UNITS)]
    st = "Panels/SkinMenu/Strip"
    strip_fields = {"scrollTransformRect": f"{st}/View/Content", "baseRect": f"{st}/View", "spacing": 0, "durationFrame": 12,
                    "pageLastButton": f"{st}/Previous", "pageNextButton": f"{st}/Next", "mAxis": "Horizontal",
                    # Eases in and out: slow at both ends of the scroll.
                    "curve": [[0, 0], [0.5, 0.6], [1, 1]],
                    "scrollEvent": [call(P, "ChangeSelectSkin")]}
    strip = framed("Strip", at([0, 1], [PAGE_W + 40, 440], [14, -10], [0, 1]), [
        node("UnitTitle", [rect([0, 1], [1, 1], [0.5, 1], [0, 44], [0, -8]), text("Miner", 30, GOLD)]),
        node("View", [at([0.5, 0.5], [PAGE_W, PAGE_H], [0, -6]), image([0, 0, 0, 0.01], "RECTANGLE"), {"type": "RectMask2D"},
                      {"type": "ScrollRect", "fields": {"content": f"{st}/View/Content", "horizontal": True, "vertical": False,
                                                        "inertia": False, "movementType": "UNRESTRICTED"}},
                      {"type": "ScrollPageTool", "fields": strip_fields}], [
            node("Content", [rect([0, 0.5], [0, 0.5], [0, 0.5], [PAGE_W * len(UNITS), PAGE_H], [0, 0])], pages)]),
        label_button("Previous", "<", None, None, None, [56, 56], [8, -10], BROWN, (0, 0.5), 30),
        label_button("Next", ">", None, None, None, [56, 56], [-8, -10], BROWN, (1, 0.5), 30),
        node("Keys", [rect([0, 0], [1, 0], [0.5, 0], [0, 28], [0, 8]), text("Drag, wheel or ← → to page", 16, PARCHMENT, bold=False,
                                                                       term="shop_skin_keys")]),
    ], color=[0.15, 0.11, 0.08, 0.96])
    # The arrow buttons stand inside the strip's sides, clear of the screen's edge and of the
    # card grid beside the strip, with their anchors set as (0|1, 0.5).
    strip["children"][3]["components"][0] = at([0, 0.5], [44, 56], [6, -6], [0, 0.5])
    strip["children"][4]["components"][0] = at([1, 0.5], [44, 56], [-6, -6], [1, 0.5])
    cards = node("Cards", [at([0, 1], [350, 260], [372, -10], [0, 1])], [skin_card(i) for i in range(MAX_CARDS)])
    # Tall enough for three lines of the longest paragraph in any language.
    boxes = [node(f"Box{i}", [rect([0, 1], [1, 1], [0.5, 1], [0, 70], [0, 0]), image([0.1, 0.08, 0.06, 0.7], radius=10,
                                                                                    raycast=False),
                              {"type": "SkinDescriptionBox", "fields": {"description": f"Panels/SkinMenu/Detail/Descriptions/Box{i}/Text"}}], [
        node("Text", [fill(8), wrap_text("", 16, PARCHMENT, "MIDDLE_LEFT")])]) for i in range(MAX_BOXES)]
    D = "Panels/SkinMenu/Detail"
    panel_fields = {"title": f"{D}/Title", "descriptionTransform": f"{D}/Descriptions", "displayItemSkeleton": f"{D}/Preview",
                    "equipButton": f"{D}/Equip", "buyButton": f"{D}/Buy", "costDisplay": f"{D}/Buy/Price",
                    "cost": f"{D}/Buy/Price/Amount", "noEquipDuringActiveGame": f"{D}/Equipped"}
    detail = framed("Detail", at([1, 1], [530, 520], [-14, 0], [1, 1]), [
        # The skin's name heads the column of its descriptions (two lines for a long name).
        node("Title", [at([1, 1], [300, 72], [-14, -8], [1, 1]), wrap_text("", 26, GOLD, "MIDDLE_CENTER", bold=True)]),
        node("Floor", [at([0, 0], [180, 34], [110, 96], [0.5, 0.5]), image([0, 0, 0, 0.3], "CIRCLE", raycast=False)]),
        node("Preview", [at([0, 0], [200, 330], [110, 96], [0.5, 0]),
                         {"type": "SkeletonGraphic", "fields": {"skeletonName": "Miner", "skinName": "miner",
                                                                "animationName": "Stand", "pixelsPerUnit": 165}}]),
        node("Descriptions", [at([1, 1], [300, 300], [-14, -86], [1, 1]),
                              {"type": "VerticalLayoutGroup", "fields": {"spacing": 8, "childAlignment": "UPPER_CENTER"}}], boxes),
        node("Buy", [at([1, 0], [240, 64], [-44, 20], [1, 0]), image(PANEL_EDGE, radius=14), button([])], [
            node("Face", [fill(3), image(GREEN, radius=12, raycast=False)]),
            node("Label", [rect([0, 0], [0.5, 1], [0.5, 0.5], [0, 0], [0, 0]), text("BUY", 22, PARCHMENT, term="shop_buy")]),
            node("Price", [rect([0.5, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])], [
                gem_icon("Gem", 26, [0, 0], (0, 0.5)),
                node("Amount", [rect([0, 0], [1, 1], [0.5, 0.5], [-30, 0], [15, 0]), text("0", 24, WHITE)])])]),
        node("Equip", [at([1, 0], [240, 64], [-44, 20], [1, 0]), image(PANEL_EDGE, radius=14), button([])], [
            node("Face", [fill(3), image(BLUE, radius=12, raycast=False)]),
            node("Label", [fill(), text("EQUIP", 26, PARCHMENT, term="shop_equip")])], active=False),
        node("Equipped", [at([1, 0], [240, 64], [-44, 20], [1, 0]), image([0.1, 0.08, 0.06, 0.8], radius=14, raycast=False)], [
            node("Label", [fill(8), wrap_text("Worn in the next battle", 18, PARCHMENT, "MIDDLE_CENTER", term="shop_equipped")])],
             active=False),
    ], color=[0.15, 0.11, 0.08, 0.96],
        comps=[{"type": "SelectedSkinPanel", "fields": panel_fields}])
    soon = node("ComingSoon", [at([0, 1], [350, 120], [372, -100], [0, 1])], [
        node("Label", [fill(), text("Coming soon", 32, [0.8, 0.7, 0.5, 1], term="Coming soon")])], active=False)
    fields = {"selectedUnitTitle": f"{st}/UnitTitle", "selectedSkinPanel": "Panels/SkinMenu/Detail",
              "comingSoon": "Panels/SkinMenu/ComingSoon"}
    return node("SkinMenu", [rect([0, 0], [1, 1], [0.5, 0.5], [0, -180], [0, -90]), {"type": "SkinShop", "fields": fields}],
                [strip, cards, soon, detail], active=False)


# ---- small screens --------------------------------------------------------------------------

def gems_not_enough():
    G = "/ShopScene/GemsNotEnough"
    return node("GemsNotEnough", [fill(), image(DIM, "RECTANGLE"), {"type": "GemsNotEnoughScreen"}], [
        framed("Box", at([0.5, 0.5], [520, 300], [0, 0]), [
            gem_icon("Gem", 80, [0, -24], (0.5, 1)),
            node("Title", [rect([0, 1], [1, 1], [0.5, 1], [0, 44], [0, -112]), text("Not enough gems", 32, GOLD,
                                                                                     term="shop_not_enough")]),
            node("Text", [rect([0, 1], [1, 1], [0.5, 1], [-40, 40], [0, -156]),
                          text("Get more gems to buy this.", 20, PARCHMENT, bold=False, term="shop_not_enough_text")]),
            label_button("GetGems", "Get gems", "shop_get_gems", G, "OpenPurchaseShop", [200, 60], [-110, 24], BLUE, (0.5, 0)),
            label_button("Close", "Close", "shop_close", G, "CloseView", [200, 60], [110, 24], BROWN, (0.5, 0)),
        ], color=[0.15, 0.11, 0.08, 0.98]),
    ], active=False)


def shop_template():
    fields = {"gemsText": "Frame/TopBar/Gems/GemsText", "shopText": "Frame/TopBar/Title",
              "skinMenu": "Panels/SkinMenu", "itemMenu": "Panels/ItemMenu", "chestsMenu": "Panels/ChestsMenu",
              "purchaseMenu": "Panels/PurchaseMenu", "itemParamsScreen": "Panels/ItemParamsScreen",
              "gemsNotEnoughScreen": "GemsNotEnough", "openLootBoxScreen": "OpenLootBox",
              "shopButton": "Frame/ShopButton", "skinButton": "Frame/SkinButton", "chestsButton": "Frame/ChestsButton",
              "purchaseButton": "Frame/PurchaseButton", "buttonSelect": "Shop/TabOn", "buttonUnSelect": "Shop/TabOff"}
    backdrop = [node("Backdrop", [fill(), image(BACKDROP, "RECTANGLE")]),
                node("Vignette", [fill(), image(WHITE, "RECTANGLE", raycast=False, sprite="Shop/Backdrop")])]
    placed = {"template": "Prefab/OpenLootBox", "name": "OpenLootBox", "active": False}
    root = canvas(backdrop + [node("Frame", [fill()], top_bar()),
                              node("Panels", [fill()], [item_menu(), skin_menu(), chests_menu(), purchase_menu(),
                                                        item_params_screen()]),
                              placed, gems_not_enough()],
                  "ShopScene", 50, [{"type": "ShopMenu", "fields": fields}])
    return root


def shop_scene():
    camera = {"name": "Main Camera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": BACKDROP}}]}
    return {"name": "ShopScene", "objects": [camera, {"template": "ShopScene", "name": "ShopScene"}]}


# ---- chest screen ---------------------------------------------------------------------------

SKIN_UNITS = [("MINER", "Miner", "miner"), ("BRANTOR", "Soldier", "sword"), ("PIKOVAR", "Soldier", "spear")]


def chest_card(i):
    base = f"Open/Cards/Card{i}"
    x = (i - 1.5) * 230
    faces = [
        node("SkinOrItem", [fill(), {"type": "CanvasGroup"}], [
            node("Item", [fill()], [
                node("Picture", [at([0.5, 0.5], [120, 120], [0, 24]), image(WHITE, raycast=False, sprite="Items/HEAL")]),
                node("Amount", [at([0.5, 0], [120, 40], [0, 24], [0.5, 0]), text("1", 30, WHITE)])]),
            node("Skin", [fill()], [
                node("Skins", [fill()], [
                    node(kind, [at([0.5, 0], [160, 220], [0, 30], [0.5, 0]),
                                {"type": "SkeletonGraphic", "fields": {"skeletonName": sk, "skinName": skin,
                                                                       "animationName": "Stand", "pixelsPerUnit": 100}}],
                         active=False) for kind, sk, skin in SKIN_UNITS])], active=False),
        ], active=False),
        node("Gems", [fill()], [
            gem_icon("Gem", 110, [0, 30]),
            node("Amount", [at([0.5, 0], [160, 44], [0, 24], [0.5, 0]), text("0", 34, GEM)]),
        ], active=False),
        node("AlreadyOwned", [at([0.5, 1], [200, 34], [0, -12], [0.5, 1]), image([0.45, 0.16, 0.12, 0.95], radius=10,
                                                                             raycast=False)], [
            node("Label", [fill(), text("Already owned", 18, WHITE, term="shop_already_owned")])], active=False),
    ]
    fields = {"body": f"{base}/Body", "mainImage": f"{base}/Body/SkinOrItem/Item/Picture",
              "amount": f"{base}/Body/SkinOrItem/Item/Amount", "itemFace": f"{base}/Body/SkinOrItem/Item",
              "gemAmount": f"{base}/Body/Gems/Amount", "skinOrItemPanel": f"{base}/Body/SkinOrItem",
              "gemPanel": f"{base}/Body/Gems", "skinPanel": f"{base}/Body/SkinOrItem/Skin",
              "alreadyOwnedText": f"{base}/Body/AlreadyOwned", "skinParentTransform": f"{base}/Body/SkinOrItem/Skin/Skins"}
    return node(f"Card{i}", [at([0.5, 0.5], [210, 290], [x, 10]), {"type": "ChestItemCard", "fields": fields}], [
        node("Body", [fill()], [
            node("Rays", [at([0.5, 0.5], [260, 260], [0, 10]), image([1, 0.85, 0.4, 0.18], "CIRCLE", raycast=False)]),
            framed("Frame", fill(), [], color=[0.18, 0.13, 0.1, 0.97], radius=18),
        ] + faces)], active=False)


def reveal_states():
    tracks = []
    for i in range(4):
        t0 = 0.1 + i * 0.3
        tracks.append({"target": f"Open/Cards/Card{i}", "property": "ACTIVE", "keys": [[0, 0], [t0, 1]]})
        tracks.append({"target": f"Open/Cards/Card{i}", "property": "SCALE",
                       "keys": [[0, 0.2, 0.2], [t0, 0.2, 0.2], [t0 + 0.15, 1.12, 1.12], [t0 + 0.3, 1, 1]]})
    idle = [{"target": f"Open/Cards/Card{i}", "property": "ACTIVE", "keys": [[0, 0]]} for i in range(4)]
    return {"type": "Animator", "fields": {
        "defaultState": "Idle", "updateMode": "UNSCALED_TIME",
        "states": [{"name": "Idle", "length": 1, "loop": True, "tracks": idle},
                   {"name": "OpenLootBox", "length": 1.4, "tracks": tracks}]}}


def open_loot_box():
    O = "/OpenLootBox"
    fields = {"inventoryCountOnMainLootBoxMenu": "Panel/Count", "openMenu": "Open", "itemList": "Open/Cards",
              "buttonList": "Open/Buttons", "lootBoxAni": "Open/Chest"}
    panel = framed("Panel", at([0.5, 0.5], [560, 420], [0, 0]), [
        node("Title", [rect([0, 1], [1, 1], [0.5, 1], [0, 50], [0, -14]), text("CHESTS", 36, GOLD, term="CHESTS")]),
        node("Chest", [at([0.5, 0.5], [170, 170], [0, 20]), image(WHITE, raycast=False, sprite="Chest")]),
        node("Count", [at([1, 1], [70, 50], [-20, -20], [1, 1]), text("0", 32, WHITE)]),
        label_button("OpenOne", "Open a chest", "shop_open_chest", O, "OpenLootBox", [240, 64], [-130, 24], GREEN, (0.5, 0)),
        label_button("Close", "Close", "shop_close", O, "Close", [200, 64], [130, 24], BROWN, (0.5, 0)),
    ], color=[0.15, 0.11, 0.08, 0.98])
    opening = node("Open", [fill()], [
        node("Shade", [fill(), image([0.07, 0.05, 0.03, 1], "RECTANGLE")]),
        node("Glow", [at([0.5, 0.5], [520, 520], [0, 20]), image([0.45, 0.32, 0.12, 0.45], "CIRCLE", raycast=False)]),
        node("Chest", [at([0.5, 0.5], [300, 300], [0, -90]),
                       {"type": "SkeletonGraphic", "fields": {"skeletonName": "Chest", "pixelsPerUnit": 150}}]),
        node("Cards", [fill()], [chest_card(i) for i in range(4)], active=False),
        node("Buttons", [rect([0, 0], [1, 0], [0.5, 0], [0, 90], [0, 20])], [
            label_button("Next", "Open next", "shop_open_next", O, "OpenLootBox", [220, 64], [-250, 0], GREEN),
            label_button("Buy", "More chests", "shop_more_chests", O, "BuyLootBoxes", [220, 64], [0, 0], BLUE),
            label_button("Close", "Close", "shop_close", O, "Close", [220, 64], [250, 0], BROWN),
        ], active=False),
    ], active=False)
    return canvas([node("Dim", [fill(), image(DIM, "RECTANGLE")]), panel, opening], "OpenLootBox", 80,
                  [{"type": "OpenLootBoxScreen", "fields": fields}, reveal_states()])


def awarded_chest():
    anim = {"type": "Animator", "fields": {"defaultState": "Award", "updateMode": "UNSCALED_TIME", "states": [
        {"name": "Award", "length": 2.6, "tracks": [
            {"target": "Box", "property": "SCALE", "keys": [[0, 0.3, 0.3], [0.25, 1.1, 1.1], [0.4, 1, 1], [2.2, 1, 1], [2.6, 0.6, 0.6]]},
            {"target": "Box", "property": "ALPHA", "keys": [[0, 0], [0.2, 1], [2.2, 1], [2.6, 0]]}]}]}}
    return canvas([
        framed("Box", at([0.5, 1], [420, 130], [0, -120], [0.5, 1]), [
            node("Chest", [at([0, 0.5], [96, 96], [16, 0], [0, 0.5]), image(WHITE, raycast=False, sprite="Chest")]),
            node("Label", [rect([0, 0.5], [1, 1], [0.5, 0.5], [-140, 0], [60, 0]), text("You earned a chest!", 26, GOLD,
                                                                                       term="shop_earned_chest")]),
            label_button("Open", "Open", "shop_open", "/Awardedchest", "OpenChests", [150, 44], [60, 14], GREEN, (0.5, 0), 20),
        ], color=[0.15, 0.11, 0.08, 0.97], comps=[{"type": "CanvasGroup"}]),
    ], "Awardedchest", 90, [{"type": "AwardedChestPopup"}, anim])


def get_more_gems():
    G = "/GetMoreGems"
    return canvas([
        node("Dim", [fill(), image(DIM, "RECTANGLE")]),
        framed("Box", at([0.5, 0.5], [520, 330], [0, 0]), [
            node("Title", [rect([0, 1], [1, 1], [0.5, 1], [0, 50], [0, -16]), text("Free gems!", 34, GOLD, term="shop_free_gems")]),
            gem_icon("Gem", 90, [-60, 10]),
            node("Gold", [at([0.5, 0.5], [160, 60], [50, 10]), text("300", 44, GEM)]),
            label_button("Watch", "Watch a video", "shop_watch_video", G, "VideoHandle", [240, 60], [-120, 24], BLUE, (0.5, 0)),
            label_button("Close", "No thanks", "shop_no_thanks", G, "CloseView", [200, 60], [130, 24], BROWN, (0.5, 0)),
        ], color=[0.15, 0.11, 0.08, 0.98]),
    ], "GetMoreGems", 95, [{"type": "GetMoreGemsScreen", "fields": {"goldText": "Box/Gold", "gold": 300}}])


# ---- pictures, sounds and texts -------------------------------------------------------------

def sprite(shapes, w=64, h=64):
    return {"width": w, "height": h, "shapes": shapes}


def rr(x, y, w, h, color):
    return {"shape": "rectangle", "rect": [x, y, w, h], "color": color}


def gem_shape(cx, cy, r, light=GEM, dark=GEM_DARK):
    return [{"shape": "polygon", "points": [[cx - r, cy - r * 0.2], [cx - r * 0.5, cy - r * 0.8], [cx + r * 0.5, cy - r * 0.8],
                                            [cx + r, cy - r * 0.2], [cx, cy + r]], "color": dark},
            {"shape": "polygon", "points": [[cx - r * 0.6, cy - r * 0.2], [cx - r * 0.3, cy - r * 0.6], [cx + r * 0.3, cy - r * 0.6],
                                            [cx + r * 0.6, cy - r * 0.2], [cx, cy + r * 0.7]], "color": light}]


def write_sprites():
    tab = lambda face, edge: sprite([{"shape": "capsule", "from": [30, 27], "to": [160, 27], "radius": 26, "color": edge},
                                     {"shape": "capsule", "from": [30, 27], "to": [160, 27], "radius": 22, "color": face},
                                     {"shape": "capsule", "from": [34, 16], "to": [156, 16], "radius": 6,
                                      "color": [1, 1, 1, 0.15]}], 190, 54)
    write_json("Sprites/Shop/TabOn.json", tab([0.72, 0.5, 0.16, 1], [1, 0.85, 0.4, 1]))
    write_json("Sprites/Shop/TabOff.json", tab([0.28, 0.2, 0.14, 1], [0.55, 0.42, 0.22, 1]))
    # A warm glow in the middle of the store's wooden backdrop, dark at the edges.
    write_json("Sprites/Shop/Backdrop.json", sprite(
        [rr(0, 0, 128, 72, [0.12, 0.08, 0.06, 1]),
         {"shape": "circle", "center": [64, 40], "radius": 58, "color": [0.2, 0.14, 0.1, 1]},
         {"shape": "circle", "center": [64, 40], "radius": 40, "color": [0.25, 0.17, 0.11, 1]},
         {"shape": "circle", "center": [64, 40], "radius": 22, "color": [0.28, 0.19, 0.12, 1]}], 128, 72))
    video = [rr(10, 16, 44, 32, [0.78, 0.2, 0.16, 1]),
             {"shape": "polygon", "points": [[26, 22], [42, 32], [26, 42]], "color": [1, 1, 1, 1]}]
    write_json("Sprites/Shop/OfferVideo.json", sprite(video + gem_shape(50, 48, 12)))
    write_json("Sprites/Shop/VideoBadge.json", sprite([
        {"shape": "capsule", "from": [10, 16], "to": [38, 16], "radius": 14, "color": [0.85, 0.18, 0.14, 1]},
        {"shape": "polygon", "points": [[19, 8], [31, 16], [19, 24]], "color": [1, 1, 1, 1]}], 48, 32))
    write_json("Sprites/Shop/OfferChest.json", sprite(video[:1] + [
        rr(14, 26, 36, 20, [0.6, 0.36, 0.16, 1]), rr(14, 22, 36, 6, [0.85, 0.65, 0.2, 1]),
        rr(29, 28, 6, 8, [0.95, 0.8, 0.3, 1])]))
    write_json("Sprites/Shop/OfferNoAds.json", sprite([
        rr(8, 14, 48, 34, [0.25, 0.3, 0.4, 1]), {"shape": "circle", "center": [32, 31], "radius": 20, "color": [0.85, 0.15, 0.12, 1]},
        {"shape": "circle", "center": [32, 31], "radius": 15, "color": [0.25, 0.3, 0.4, 1]},
        {"shape": "line", "points": [[19, 18], [45, 44]], "width": 5, "endWidth": 5, "color": [0.85, 0.15, 0.12, 1],
         "endColor": [0.85, 0.15, 0.12, 1]}]))
    write_json("Sprites/Shop/OfferStarter.json", sprite([
        rr(8, 26, 48, 30, [0.55, 0.2, 0.5, 1]), rr(8, 20, 48, 8, [0.75, 0.35, 0.7, 1]), rr(29, 20, 6, 36, [1, 0.85, 0.3, 1])]
        + gem_shape(20, 16, 10) + gem_shape(44, 14, 9)))
    for name, count in (("GemsSmall", 1), ("GemsMedium", 3), ("GemsLarge", 6)):
        spots = [(32, 30, 20)] if count == 1 else [(22, 36, 15), (42, 36, 15), (32, 20, 16)] if count == 3 else [
            (14, 44, 11), (32, 46, 12), (50, 44, 11), (22, 28, 12), (42, 28, 12), (32, 12, 12)]
        shapes = []
        for x, y, r in spots:
            shapes += gem_shape(x, y, r)
        write_json(f"Sprites/Shop/{name}.json", sprite(shapes))


def tone(freq, start, duration, volume, wave="sine", decay=None, sweep=None):
    layer = {"wave": wave, "duration": duration, "start": start, "frequency": freq, "volume": volume}
    if decay:
        layer["decay"] = decay
    if sweep:
        layer["frequencyEnd"] = sweep
    return layer


def write_sounds():
    # The lid flies open: a thump, a rising shimmer and a bright chord.
    write_json("Sounds/Open_Chest_After_Open_1.json", {"layers": [
        {"wave": "noise", "duration": 0.12, "decay": 0.05, "lowpass": 900.0, "volume": 0.6},
        tone(520, 0.05, 0.5, 0.25, "triangle", 0.25, 1040), tone(784, 0.12, 0.5, 0.2, "sine", 0.3),
        tone(988, 0.16, 0.5, 0.18, "sine", 0.3), tone(1318, 0.2, 0.45, 0.14, "sine", 0.3)]})
    # A card pops in with a little sparkle.
    write_json("Sounds/pop_sparkle_1.json", {"layers": [
        tone(300, 0, 0.06, 0.4, "square", 0.03, 900), tone(1760, 0.04, 0.18, 0.14, "sine", 0.08),
        tone(2349, 0.07, 0.16, 0.1, "sine", 0.07)]})


TEXTS = {
    # key: (English, Russian, Chinese)
    "SHOP": ("SHOP", "МАГАЗИН", "商店"), "SKINS": ("SKINS", "ОБЛИКИ", "皮肤"), "CHESTS": (" CHESTS", " СУНДУКИ", "宝箱"),
    # The chest count on the chests tab: {0} is the number.
    "chests_owned": ("Chests: {0}", "Сундуков: {0}", "宝箱：{0}"),
    "GEMS": ("GEMS", "КРИСТАЛЛЫ", "宝石"), "配置": ("POWERS", "СИЛЫ", "配置"),
    "CHEST_FOR_VIDEO": ("Chest for a video", "Сундук за видео", "看视频得宝箱"),
    "GEMS_FOR_VIDEOS": ("Gems for videos", "Кристаллы за видео", "看视频得宝石"),
    "REMOVE_ADS": ("No more ads", "Без рекламы", "去除广告"), "STARTER_PACK": ("Starter pack", "Набор новичка", "新手礼包"),
    "GEMS_SMALL": ("Handful of gems", "Горсть кристаллов", "一把宝石"), "GEMS_MEDIUM": ("Bag of gems", "Мешок кристаллов", "一袋宝石"),
    "GEMS_LARGE": ("Chest of gems", "Сундук кристаллов", "一箱宝石"),
    "shop_buy": ("BUY", "КУПИТЬ", "购买"), "shop_equip": ("EQUIP", "НАДЕТЬ", "装备"),
    "shop_equipped": ("Worn in the next battle", "Наденет в следующем бою", "下一场战斗中穿戴"),
    "shop_open": ("OPEN", "ОТКРЫТЬ", "打开"), "shop_open_chest": ("Open a chest", "Открыть", "打开宝箱"),
    "shop_open_next": ("Open next", "Следующий", "打开下一个"), "shop_more_chests": ("More chests", "Ещё сундуки", "更多宝箱"),
    "shop_collect_chests": ("Collect star chests", "Звёздные сундуки", "领取星星宝箱"),
    "shop_no_chests": ("No chests yet: win stars or get some for a video.", "Сундуков нет: зарабатывайте звёзды.",
                       "还没有宝箱：赢取星星或观看视频获得。"),
    "shop_watch": ("WATCH", "СМОТРЕТЬ", "观看"),
    "shop_no_ads_blurb": ("Play without adverts", "Игра без рекламы", "无广告畅玩"), "shop_close": ("Close", "Закрыть", "关闭"),
    "shop_already_owned": ("Already owned", "Уже есть", "已拥有"),
    "shop_not_enough": ("Not enough gems", "Не хватает кристаллов", "宝石不足"),
    "shop_not_enough_text": ("Get more gems to buy this.", "Получите ещё кристаллов, чтобы купить.", "获取更多宝石来购买。"),
    "shop_get_gems": ("Get gems", "Получить", "获取宝石"),
    "shop_params_heading": ("Every power, its price and what it does", "Все силы, их цена и действие", "所有道具的价格与效果"),
    "shop_skin_keys": ("Drag, wheel or ← → to page", "Листайте, колесо или ← →", "拖动、滚轮或按 ← → 翻页"),
    "shop_earned_chest": ("You earned a chest!", "Вы заслужили сундук!", "你获得了一个宝箱！"),
    "shop_free_gems": ("Free gems!", "Бесплатные кристаллы!", "免费宝石！"),
    "shop_watch_video": ("Watch a video", "Смотреть видео", "观看视频"), "shop_no_thanks": ("No thanks", "Нет, спасибо", "不用了"),
}


def write_texts():
    for i, language in enumerate(("English", "Russian", "ChineseSimplified")):
        write_json(f"Texts/{language}/Shop.json", {k: v[i] for k, v in TEXTS.items()})


def main():
    write_json("ShopScene.json", shop_template())
    write_json("Scenes/ShopScene.json", shop_scene())
    write_json("Prefab/OpenLootBox.json", open_loot_box())
    write_json("Awardedchest.json", awarded_chest())
    write_json("Prefab/GetMoreGems.json", get_more_gems())
    write_sprites()
    write_sounds()
    write_texts()


if __name__ == "__main__":
    main()
