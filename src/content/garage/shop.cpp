/*
 * Builds the shop at the bottom of the canvas: a row of tabs, a tray, and one pane for each part
 * type. The shop's items come from the catalogue once and are shared by all levels, while the
 * objects on the canvas and the items' pictures are made anew with each call. Tabs, panes and
 * items are matched by part type, and items and cards within a type by part ID. The order in which
 * groups are added matters, since later ones are drawn over earlier ones.
 */
#include "content/garage/shop.h"

#include "content/garage/part_catalogue.h"
#include "content/garage/part_templates.h"
#include "content/garage/shop_cards.h"
#include "content/sounds/sounds.h"
#include "content/ui/widgets.h"
#include "game/garage/slot.h"
#include "game/garage/tabs.h"

namespace content {
namespace {

using engine::SceneObject;

constexpr float kShopTop = -366.0f;
constexpr float kTabY = -285.0f;
constexpr glm::vec2 kTabSize{160, 176};
constexpr glm::vec2 kFirstCard{-310, -538};
// The second number is negative because rows run downwards while the canvas's y axis points up.
constexpr glm::vec2 kCardSpacing{320, -310};
constexpr int kCardsInRow = 3;

struct TabLook {
    Icon icon;
    // From left to right this gives wheels, blocks, weapons and cockpits, 180 apart, which leaves
    // 20 between tabs that are 160 wide.
    float x;
};

/// In the order of `PartType`.
constexpr TabLook kTabLooks[] = {
    {Icon::Cockpit, 110}, {Icon::Block, -250}, {Icon::Wheel, -430}, {Icon::Weapon, -70}};

std::shared_ptr<PartShopTab> MakeTab(PartType type) {
    auto tab = std::make_shared<PartShopTab>(PartShopTab{.partType = type});
    for (const PartEntry& entry : Catalogue().Of(type).parts) {
        auto item = std::make_shared<PartShopItem>();
        item->title = entry.title;
        // Read before the item is pushed, so the first gets 0 and each ID equals the entry's index
        // in the catalogue.
        item->partID = static_cast<int>(tab->parts.size());
        item->proPic = PictureOf(type, item->partID);
        item->price = entry.price;
        item->startInventory = entry.startCount;
        item->unlockLevel = entry.unlockLevel;
        tab->parts.push_back(std::move(item));
    }
    return tab;
}

/// Shared by all levels, so that each saved value is bound once.
engine::Static<std::vector<std::shared_ptr<PartShopTab>>> shopTabs([] {
    // The order of the tabs on the screen, not of `PartType`, so a tab must be found by its
    // `partType` and not by its index.
    return std::vector{MakeTab(PartType::Wheel), MakeTab(PartType::Block), MakeTab(PartType::Weapon),
                       MakeTab(PartType::Cockpit)};
});

void AddTabButton(SceneObject& row, PartType type) {
    const TabLook& look = kTabLooks[static_cast<int>(type)];
    SceneObject& object =
        AddPanel(row, fmt::format("{} tab", NameOf(type)), {{look.x, kTabY}, kTabSize}, theme::kInk).Owner();
    // Twelve less than the tab in both directions, 148 by 164, which leaves a dark rim of 6 all
    // round.
    engine::Image& face = AddImage(object, "Face", sprites::Rounded(), {{}, kTabSize - 12.0f}, theme::kInfo);
    AddIcon(object, look.icon, {0, 8}, 122);

    auto& button = object.Add<Tab::TabButton>();
    button.background = face;
    button.unlockedLevel = Catalogue().Of(type).tabLevel;
    button.newItemIndicator = AddNewMark(object, {52, 78});
    button.onChosen.Bind([] { Play(Sound::Click); });
}

// Fills rows from the left. Index 4 is column 1 of row 1, so it lands at (-310 + 320, -538 - 310)
// = (10, -848).
glm::vec2 CardPosition(int index) {
    return kFirstCard + glm::vec2(index % kCardsInRow, index / kCardsInRow) * kCardSpacing;
}

/// The places that the cards will fill, so that the first levels' shop promises more instead of being bare.
void AddEmptyPlaces(SceneObject& pane, PartType type) {
    // Smaller than a card, which is 300 by 290, so a card hides its place completely.
    constexpr glm::vec2 kSize{272, 262};
    constexpr engine::Color kHollow = theme::kPanel.Shaded(1.3f);
    for (int index = 0; index < std::ssize(Catalogue().Of(type).parts); ++index) {
        SceneObject& place =
            AddImage(pane, "Empty place", sprites::Rounded(), {CardPosition(index), kSize}, kHollow).Owner();
        AddLabel(place, "?", {}, {.size = theme::kTitleSize, .color = theme::kPanelLight, .outlined = false});
    }
}

void AddPane(SceneObject& panes, PartType type) {
    SceneObject& object = AddGroup(panes, fmt::format("{} pane", NameOf(type)));
    auto& pane = object.Add<Tab::TabPane>();
    pane.paneID = static_cast<int>(type);
    pane.panecCanvas = object.Add<engine::Canvas>();
    // Cockpits are sold as one upgrade at a time, so this pane gets an offer instead of cards, and
    // its `slots` stay empty.
    if (type == PartType::Cockpit) {
        AddCockpitOffer(object);
        return;
    }
    // Before the cards, so that these are drawn on top.
    AddEmptyPlaces(object, type);
    SceneObject& cards = AddGroup(object, "Cards");
    for (const PartEntry& entry : Catalogue().Of(type).parts) {
        // The count of slots so far is the card's index, which keeps the slots in the order of
        // part IDs.
        pane.slots.emplace_back(AddPartCard(cards, CardPosition(static_cast<int>(pane.slots.size())), entry));
    }
}

/// Wider and deeper than the screen, so that only its upper edge shows.
void AddTray(SceneObject& shop) {
    constexpr float kWidth = 4000.0f;
    const auto addSheet = [&](const char* name, float top, float height, engine::Color color) {
        // A place is given by its centre, hence half the height off the top: the tray's centre is
        // at -366 - 500 = -866.
        AddGroup(shop, name, {{0, top - height / 2}, {{kWidth, height}}}).Add<engine::Image>().color = color;
    };
    // Spans -352 to -368. The tray starts at -366 and covers the last 2, so a strip of 14 shows.
    addSheet("Edge", kShopTop + 14, 16, theme::kInfo);
    addSheet("Tray", kShopTop, 1000, theme::kPanel);
}

}  // namespace

Tab::Tabs& AddShop(SceneObject& canvas) {
    // Each level's shop has pictures of its own, so that those of the last one go with its scene.
    for (const auto& tab : *shopTabs) {
        // On the first call this replaces sprites that `MakeTab` has just made. That costs no
        // rendering, as a sprite's picture waits until it is drawn.
        for (const auto& item : tab->parts) item->proPic = PictureOf(tab->partType, item->partID);
    }
    SceneObject& shop = AddGroup(canvas, "Shop");
    shop.Add<PartRegistry>().tabs = *shopTabs;

    auto& tabs = shop.Add<Tab::Tabs>();
    tabs.defaultTab = static_cast<int>(PartType::Wheel);
    // Added before the tray, which therefore covers the tabs' feet: they reach down to -285 - 88 =
    // -373, 7 below its top. The panes come after it, to lie on top.
    tabs.tabButtons = AddGroup(shop, "Tabs").GetTransform();
    AddTray(shop);
    tabs.tabPanes = AddGroup(shop, "Panes").GetTransform();
    tabs.paneLabel = AddLabel(shop, "", {{-594, -430}, {{124, 70}}},
                              {.size = theme::kSmallTextSize, .color = theme::kLocked});
    // The type's number is also its `paneID`, and `defaultTab` above is given in the same terms.
    for (const PartType type : kPartTypes) {
        AddTabButton(tabs.tabButtons->Owner(), type);
        AddPane(tabs.tabPanes->Owner(), type);
    }
    return tabs;
}

}  // namespace content
