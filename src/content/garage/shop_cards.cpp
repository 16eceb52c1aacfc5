/*
 * Builds what the shop's panes show: cards for parts bought by the piece, and the offer of the
 * next cockpit. Each builder lays out images, labels and buttons, and stores them in the fields of
 * a `Slot` or `CockpitPane`, which therefore has to be added first. Texts and pictures that depend
 * on the player's progress are left empty here. A card and an offer each have two alternative
 * faces in the same place, of which one starts switched off.
 */
#include "content/garage/shop_cards.h"

#include "content/garage/part_catalogue.h"
#include "content/garage/part_templates.h"
#include "content/sounds/sounds.h"
#include "content/ui/flourishes.h"
#include "game/garage/cockpit_pane.h"
#include "game/garage/slot.h"
#include "game/vehicle/part_definitions.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;

constexpr glm::vec2 kCardSize{300, 290};
// Four to three, like the sprites from `PictureOf`, so that a picture is not stretched. The same
// holds for the 440 by 330 of the cockpit's showpiece.
constexpr Place kPicture{{0, 52}, {{232, 174}}};
constexpr Place kPrice{{0, -82}, {{270, 92}}};
constexpr Place kCount{{108, 104}, {{68, 68}}};
constexpr Color kBackdrop = Color::Hex(0xCDE8FA);

constexpr Place kOffer{{10, -690}, {{1060, 590}}};
constexpr glm::vec2 kOfferPicture{-270, -10};

void AddCount(Slot& slot, SceneObject& face) {
    SceneObject& badge = AddImage(face, "Count", sprites::Disc(), kCount, theme::kInk).Owner();
    // 58 across, so the dark disc behind shows as a rim of 5. `kCount` must have a size, as it is
    // read here without a check.
    const Place inner{{}, *kCount.size - 10.0f};
    AddImage(badge, "Some", sprites::Disc(), inner, theme::kInfo);
    // The same size and place as "Some", which it hides while it is active. The number is added
    // last and stays readable over both.
    slot.lockedOverlay = AddImage(badge, "None", sprites::Disc(), inner, theme::kLocked).Owner();
    slot.countText = AddLabel(badge, "", {{0, 2}, inner.size}, {.size = theme::kSmallTextSize});
}

void AddOpenFace(Slot& slot) {
    SceneObject& face = AddPanel(slot.Owner(), "Open", kWholeParent, theme::kCard).Owner();
    AddImage(face, "Backdrop", sprites::Rounded(), {{0, 50}, {{274, 166}}}, kBackdrop).borderScale = 0.9f;
    slot.unlockedPane = face;
    slot.slotIcon = AddImage(face, "Picture", nullptr, kPicture);

    // The button's label is kept as `priceText`, so the price is written on the button itself.
    const ButtonParts price = AddButton(face, "Buy", kPrice, {.text = ""});
    price.label->fontSize = 52;
    slot.purchaseButton = price.button;
    slot.priceText = price.label;
    slot.freshItemindicator = AddNewMark(face, {-108, 108});
    AddCount(slot, face);
}

void AddLockedFace(Slot& slot, int unlockLevel) {
    SceneObject& face = AddPanel(slot.Owner(), "Locked", kWholeParent, theme::kPanelLight).Owner();
    slot.lockedPane = face;
    slot.slotLockedIcon = AddImage(face, "Picture", nullptr, kPicture);
    // Lies exactly over the picture and is added after it, so that at 0.8 opacity it darkens the
    // part to little more than a shape.
    slot.slotLockedIconMusk = AddImage(face, "Shade", nullptr, kPicture, theme::kInk.WithAlpha(0.8f));
    AddIcon(face, Icon::Lock, {-92, -80}, 76, theme::kTrim);
    // `unlockLevel` is the level that must be won first, so the card names the one after it: 4
    // reads as level 5.
    AddLabel(face, fmt::format("关卡 {}", unlockLevel + 1), {{36, -80}, {{180, 70}}},
             {.size = theme::kSmallTextSize});
    // A new card thus shows its open face alone.
    face.SetActive(false);
}

// Shared by both cockpit cards. The rays go between the backdrop and the picture, and the image is
// returned without a sprite for the caller to fill or keep.
engine::Image& AddShowpiece(SceneObject& card) {
    AddImage(card, "Backdrop", sprites::Rounded(), {{kOfferPicture.x, 8}, {{470, 524}}}, kBackdrop);
    AddRays(card, kOfferPicture, 470, engine::colors::kWhite);
    return AddImage(card, "Picture", nullptr, {kOfferPicture, {{440, 330}}});
}

/// The three names, and beside them the label for their values.
engine::Label& AddDetails(SceneObject& card) {
    constexpr float kMiddle = 88.0f;
    // Must match the line spacing of text of size 48, since each label holds three lines while the
    // icons are placed one by one, at 146, 88 and 30.
    constexpr float kLineHeight = 58.0f;
    const LabelStyle style{
        .size = 48, .color = theme::kInk, .alignment = engine::align::kLeft, .outlined = false};
    AddIcon(card, Icon::Block, {50, kMiddle + kLineHeight}, 58, theme::kTrim);
    AddIcon(card, Icon::Bolt, {50, kMiddle}, 58, theme::kBoost);
    AddIcon(card, Icon::Heart, {50, kMiddle - kLineHeight}, 58, theme::kDanger);
    // Capacity, power and health, in the order of the icons. The text put in the returned label
    // needs its three values in this order too.
    AddLabel(card, "容量\n动力\n生命", {{155, kMiddle}, {{110, 200}}}, style);
    return AddLabel(card, "", {{330, kMiddle}, {{250, 200}}}, style);
}

void AddUpgradeCard(CockpitPane& pane) {
    SceneObject& card = AddPanel(pane.Owner(), "Offer", kOffer, theme::kCard).Owner();
    pane.upgradePanel = card;
    pane.previewIcon = AddShowpiece(card);
    pane.upgradeLabel = AddLabel(card, "", {{240, 230}, {{500, 90}}}, {.size = 66, .color = theme::kTrim});
    pane.upgradeDetails = AddDetails(card);

    const ButtonParts buy =
        AddButton(card, "Upgrade", {{235, -130}, {{470, 190}}}, {.icon = Icon::Upgrade, .text = ""});
    pane.upgradeButton = buy.button;
    pane.upgradeButtonText = buy.label;
}

void AddFinalCard(CockpitPane& pane) {
    SceneObject& card = AddPanel(pane.Owner(), "Fully upgraded", kOffer, theme::kCard).Owner();
    // The catalogue's checks make each cockpit better than the one before, so the last is the
    // best. Its picture is rendered when first drawn, so it costs nothing while this card is
    // hidden.
    AddShowpiece(card).sprite = PictureOf(PartType::Cockpit, PartsOf(PartType::Cockpit).back().ID);
    AddIcon(card, Icon::Trophy, {240, 80}, 280);
    AddLabel(card, "已满级", {{240, -140}, {{480, 130}}}, {.size = 100, .color = theme::kTrim});
    // It has the same place as the upgrade card, so only one of the two may be active.
    card.SetActive(false);
    pane.maxUpgradePanel = card;
}

}  // namespace

// The mark is active when made. It is returned so that the caller can store it where it will be
// switched on and off.
SceneObject& AddNewMark(SceneObject& parent, glm::vec2 position) {
    SceneObject& mark =
        AddImage(parent, "New", sprites::Disc(), {position, glm::vec2(68)}, theme::kDanger).Owner();
    AddLabel(mark, "新", {{0, 2}, glm::vec2(60)}, {.size = 40});
    return mark;
}

// `entry` is read during the call and not kept: the title names the object, and the unlock level
// goes into the locked face's text.
Slot& AddPartCard(SceneObject& pane, glm::vec2 position, const PartEntry& entry) {
    auto& slot = AddGroup(pane, entry.title + " card", {position, kCardSize}).Add<Slot>();
    AddOpenFace(slot);
    AddLockedFace(slot, entry.unlockLevel);
    slot.onPurchased.Bind([] { Play(Sound::Purchase); });
    return slot;
}

void AddCockpitOffer(SceneObject& pane) {
    // The component comes first, as both cards are attached to its owner and stored in its fields.
    auto& offer = pane.Add<CockpitPane>();
    AddUpgradeCard(offer);
    AddFinalCard(offer);
    offer.onUpgraded.Bind([] { Play(Sound::Purchase); });
}

}  // namespace content
