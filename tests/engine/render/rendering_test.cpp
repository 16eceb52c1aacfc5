/*
 * Draws small scenes and compares the colours that come out with expected ones, covering shadows,
 * haze, sky, draw order, culling, overlays, mesh and texture changes, particles and captures. The
 * tests share a fixture with a camera at the origin and a black sky, add objects to it, then read
 * a colour with ColorAt, at a screen point, or with ColorOver, where a world point appears. A
 * change to the scene shows in the next read with no step in between, so a test that compares
 * before and after has to keep the earlier colour in a variable.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/render/shape_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "scenes/render_scenes.h"
#include "support/drawn_engine.h"

namespace engine {
namespace {

using namespace colors;
using test::Brightness;
using test::LooksLike;

// The centre of a screen of 1080 by 1920 points, which is where things on the z axis appear while
// the camera is not turned.
constexpr glm::vec2 kMiddle{540, 960};

/// A camera at the origin that looks forward, into a black sky.
class Rendering : public testing::Test {
protected:
    // With a black sky, a point that nothing covers reads as black, and a half transparent colour
    // reads as half its value.
    Rendering() { air.zenith = air.horizon = kBlack; }

    /// A square, two units wide, that faces the camera.
    static MeshRenderer& AddCard(glm::vec3 position, Color color, Shader shader = Shader::Unlit) {
        // A tile lies flat with its front upwards. The quarter turn about x stands it up with its
        // front towards negative z, where the camera is. The mesh is white so that the colour of
        // the material comes out unchanged.
        return AddMesh(CreateObject("Card", position), shapes::Tile(2, 2, kWhite).Turned(-90, 0, 0).ToMesh(),
                       Material::Make(shader, color));
    }

    // Row 0 is the lower one, so red is at the bottom. Nearest filtering keeps the border between
    // the two pixels hard, and repeating lets the map scroll past its edge.
    static std::shared_ptr<Texture> RedBelowBlue() {
        auto texture = std::make_shared<Texture>(1, 2, kRed);
        texture->SetPixel(0, 1, kBlue);
        texture->filter = Texture::Filter::Nearest;
        texture->wrap = Texture::Wrap::Repeat;
        return texture;
    }

    // Members are set up in the order they are declared, and the two below create scene objects,
    // so the engine has to come first.
    test::DrawnEngine game;
    Camera& camera = test::AddCamera({}, kForward);
    Atmosphere& air = CreateObject("Air").Add<Atmosphere>();
};

TEST_F(Rendering, AShadowIsDarkerThanTheGroundBesideItEvenWhenItsCasterIsOutOfSight) {
    camera.GetTransform().SetPose({0, 10, 0}, FromEuler(90, 0, 0));
    // The sun shines down at 45 degrees towards positive x, so a shadow lands as far along x as
    // its caster is high. From {-30, 30, 0} it falls on the origin, in the middle of the view,
    // while the box itself is far outside it.
    Sun& sun = CreateObject("Sun").Add<Sun>();
    sun.GetTransform().SetEuler({45, 90, 0});
    AddMesh(CreateObject("Ground"), shapes::Tile(40, 40, kGrey).ToMesh());
    MeshRenderer& caster =
        AddMesh(CreateObject("Box", {-30, 30, 0}), shapes::Box(glm::vec3(2), kRed).ToMesh());
    // The twin shares mesh and material with the box, and its shadow falls at z = -4. It still has
    // to cast one when the box is told not to.
    AddMesh(CreateObject("Twin", {-30, 30, -4}), caster.mesh, caster.SharedMaterial());

    // At z = 4 the ground is clear of both shadows, which makes it the measure for the checks
    // below.
    const Color open = game.ColorOver({0, 0, 4});
    EXPECT_TRUE(LooksLike(open, kGrey, 0.06f)) << "ground in the sun has about its own colour";
    EXPECT_LT(Brightness(game.ColorOver({0, 0, 0})), Brightness(open) * 0.75f);
    // The lower bound holds that a shadow dims the ground but does not turn it black.
    EXPECT_GT(Brightness(game.ColorOver({0, 0, 0})), Brightness(open) * 0.4f);

    EXPECT_TRUE(LooksLike(game.ColorOver({0, 0, -4}), game.ColorOver({0, 0, 0}))) << "its twin's shadow";

    caster.castsShadows = false;
    EXPECT_TRUE(LooksLike(game.ColorOver({0, 0, 0}), open));
    EXPECT_FALSE(LooksLike(game.ColorOver({0, 0, -4}), open));
}

TEST_F(Rendering, FarThingsMeltIntoTheSkyBehindThem) {
    air.zenith = kBlue;
    air.horizon = kGreen;
    air.fogStart = 10;
    air.fogEnd = 20;
    EXPECT_TRUE(LooksLike(game.ColorAt({540, 1900}), kBlue));
    EXPECT_TRUE(LooksLike(game.ColorAt({540, 900}), kGreen));

    // The card moves along this one line of sight, so it stays at the same screen point at each
    // distance and has the same piece of sky behind it.
    const glm::vec3 slope{0, 0.15f, 1};
    // Read before the card exists, since the card will cover this point.
    const Color sky = game.ColorOver(slope);
    MeshRenderer& card = AddCard({}, kRed);
    // The haze grows evenly from fogStart to fogEnd: at 15 it is (15 - 10) / (20 - 10) = 0.5. At
    // 19.9 the card is as good as gone, yet still inside the end of the fog.
    for (const auto& [distance, haze] : {std::pair(9.0f, 0.0f), {15.0f, 0.5f}, {19.9f, 1.0f}}) {
        card.GetTransform().SetPosition(slope * distance);
        EXPECT_TRUE(LooksLike(game.ColorOver(slope), Lerp(kRed, sky, haze))) << distance;
    }
}

TEST_F(Rendering, TheSkyFollowsTheHorizonHoweverTheCameraTurns) {
    air.zenith = kBlue;
    air.horizon = kGreen;
    const struct {
        glm::vec3 euler;
        Color left, middle,
            right;  // At half height, or along the diagonal from the lower left if rolled by 45.
    } cases[] = {
        {{-60, 0, 0}, kBlue, kBlue, kBlue},  {{60, 0, 0}, kGreen, kGreen, kGreen},
        {{0, 0, 90}, kGreen, kGreen, kBlue}, {{0, 0, -90}, kBlue, kGreen, kGreen},
        {{0, 0, 45}, kGreen, kGreen, kBlue},
    };
    for (const auto& c : cases) {
        camera.GetTransform().SetEuler(c.euler);
        // With a roll of 45 degrees the two outer points move to {20, 20} and {1060, 1900}, so
        // that the line between them crosses the tilted horizon squarely.
        const float rise = c.euler.z == 45 ? 940.0f : 0.0f;
        EXPECT_TRUE(LooksLike(game.ColorAt({20, 960 - rise}), c.left)) << c.euler.x << " " << c.euler.z;
        EXPECT_TRUE(LooksLike(game.ColorAt(kMiddle), c.middle)) << c.euler.x << " " << c.euler.z;
        EXPECT_TRUE(LooksLike(game.ColorAt({1060, 960 + rise}), c.right)) << c.euler.x << " " << c.euler.z;
    }
}

TEST_F(Rendering, BlendedSurfacesAreDrawnFromFarToNearUnlessOrdered) {
    AddCard({0, 0, 4}, kRed.WithAlpha(0.5f));
    MeshRenderer& far = AddCard({0, 0, 6}, kBlue.WithAlpha(0.5f));
    // The far blue goes first and leaves {0, 0, 0.5}. The near red then covers half of that and
    // adds half of itself, which gives {0.5, 0, 0.25}.
    EXPECT_TRUE(LooksLike(game.ColorAt(kMiddle), {0.5f, 0, 0.25f}));

    far.sortingOrder = 1;
    // The higher order puts blue last although it is farther away, so now red is the one that is
    // halved twice.
    EXPECT_TRUE(LooksLike(game.ColorAt(kMiddle), {0.25f, 0, 0.5f}));

    far.OwnMaterial().blend = Blend::Additive;
    // Additive blue leaves what is below it whole: {0.5, 0, 0} plus {0, 0, 0.5}.
    EXPECT_TRUE(LooksLike(game.ColorAt(kMiddle), {0.5f, 0, 0.5f}));

    AddCard({0, 0, 2}, kGreen);
    // An opaque card in front hides both blended ones, even the one with the higher sorting order.
    EXPECT_TRUE(LooksLike(game.ColorAt(kMiddle), kGreen));
}

TEST_F(Rendering, WhatIsLeftOut) {
    const struct {
        const char* what;
        void (*change)(MeshRenderer&);
        bool shown;
    } cases[] = {
        {"disabled", [](MeshRenderer& r) { r.SetEnabled(false); }, false},
        {"on a hidden layer", [](MeshRenderer& r) { r.Owner().SetLayer(3); }, false},
        {"beyond its draw distance", [](MeshRenderer& r) { r.drawDistance = 4.9f; }, false},
        {"within its draw distance", [](MeshRenderer& r) { r.drawDistance = 5.1f; }, true},
        {"facing away",
         [](MeshRenderer& r) {
             r.GetTransform().SetEuler({0, 180, 0});
         },
         false},
        {"mirrored",
         [](MeshRenderer& r) {
             // A negative scale turns the winding of the triangles round. The card must not be
             // taken for one that faces away.
             r.GetTransform().SetLocalScale({-1, 1, 1});
         },
         true},
        {"centred off screen",
         [](MeshRenderer& r) {
             // The card ends up at x = 0.9 and z = 1. Its centre is out of view on this narrow
             // screen, but it reaches from -0.1 to 1.9 and so still covers the middle. Culling by
             // the centre alone would lose it.
             r.GetTransform().Translate({0.9f, 0, -4});
         },
         true},
    };
    camera.visibleLayers = LayerMask::Of({0});
    for (const auto& c : cases) {
        MeshRenderer& card = AddCard({0, 0, 5}, kRed);
        c.change(card);
        EXPECT_TRUE(LooksLike(game.ColorAt(kMiddle), c.shown ? kRed : kBlack)) << c.what;
        // The cards of all cases stand in the same place, so one left behind would show through in
        // the next case.
        DestroyNow(card.Owner());
    }
}

TEST_F(Rendering, TwinsOfOneMeshAndMaterialStandEachInItsOwnPlace) {
    // One card, copied along a row: they share a mesh and a material, and so may be drawn together.
    MeshRenderer& first = AddCard({-5, 0, 20}, kRed, Shader::Lit);
    std::vector<MeshRenderer*> cards{&first};
    for (const float x : {-2.5f, 0.0f, 2.5f, 5.0f}) {
        cards.push_back(&AddMesh(CreateObject("Twin", {x, 0, 20}), first.mesh, first.SharedMaterial()));
    }
    cards[1]->SetEnabled(false);
    cards[2]->GetTransform().SetLocalScale({-1, 1, 1});
    // OwnMaterial parts this card from the shared material, so the others stay red.
    cards[3]->OwnMaterial().SetBaseColor(kBlue);
    // The first card is left unchanged, and its lit colour is the measure for its twins. Under the
    // same light a blue card has in its blue channel what a red one has in its red, hence {0, 0,
    // lit.r} below.
    const Color lit = game.ColorOver({-5, 0, 20});
    EXPECT_GT(lit.r, 0.3f);
    EXPECT_LT(lit.b, 0.1f);

    const struct {
        float x;
        const char* what;
        Color expected;
    } cases[] = {
        {-2.5f, "left out", kBlack},
        {0, "mirrored", lit},
        {2.5f, "its own colour", {0.0f, 0.0f, lit.r}},
        {5, "a plain twin", lit},
        {1.25f, "between", kBlack},
    };
    // The cards are two wide and 2.5 apart, which leaves gaps of half a unit. The point at 1.25
    // lies in the gap between 1 and 1.5.
    for (const auto& c : cases) {
        EXPECT_TRUE(LooksLike(game.ColorOver({c.x, 0, 20}), c.expected, 0.06f)) << c.what;
    }
    // Moving one of the cards after they have been drawn must move its picture too, and leave
    // nothing at the old place.
    cards[0]->GetTransform().SetPosition({-5, 4, 20});
    EXPECT_TRUE(LooksLike(game.ColorOver({-5, 0, 20}), kBlack)) << "moved away";
    EXPECT_TRUE(LooksLike(game.ColorOver({-5, 4, 20}), lit, 0.06f)) << "moved there";
}

TEST_F(Rendering, AnOverlayCameraDrawsItsLayersOverEverything) {
    AddCard({0, 0, 2}, kRed);
    AddCard({0, 0, 50}, kGreen).Owner().SetLayer(3);
    Camera& overlay = test::AddCamera({}, kForward);
    // The green card is at 50, far behind the red one at 2, and shows all the same, because
    // distances seen by one camera do not count against those of another.
    overlay.overlay = overlay.orthographic = true;
    overlay.visibleLayers = LayerMask::Of({3});
    EXPECT_TRUE(LooksLike(game.ColorAt(kMiddle), kGreen));
    // Above the green card the overlay has nothing to draw, and the picture of the first camera
    // must remain there.
    EXPECT_TRUE(LooksLike(game.ColorAt({540, 1300}), kRed));
}

TEST_F(Rendering, SlantedEdgesAreSmoothed) {
    AddCard({0, 0, 8}, kWhite).GetTransform().SetEuler({0, 0, 20});
    const Texture picture = game.Capture();
    // White on black has no greys of its own, so values between 40 and 215 can come only from
    // smoothed edges.
    EXPECT_GT(std::ranges::count_if(picture.Pixels(), [](Color32 c) { return c.r > 40 && c.r < 215; }), 100);
}

TEST_F(Rendering, MeshesAndTexturesShowTheirChanges) {
    MeshRenderer& card = AddCard({0, 0, 5}, kWhite);
    // A copy that the test holds itself, so that it can go on changing the mesh the card draws.
    const auto mesh = std::make_shared<Mesh>(*card.mesh);
    const auto texture = RedBelowBlue();
    card.mesh = mesh;
    card.OwnMaterial().SetBaseMap(texture);
    EXPECT_TRUE(LooksLike(game.ColorOver({0, -0.5f, 5}), kRed));
    EXPECT_TRUE(LooksLike(game.ColorOver({0, 0.5f, 5}), kBlue));

    texture->SetPixels(std::vector(2, Color32::From(kGreen)));
    // Both pixels were set to green, but just the upper one is uploaded. The lower half therefore
    // still shows red.
    texture->Upload({{0, 1}, {1, 1}});
    // The card now reaches from -2 to 2, so the points at 1.5 below, which it missed before, lie
    // on it.
    for (glm::vec3& position : mesh->positions) position.y *= 2;
    mesh->MarkChanged();
    EXPECT_TRUE(LooksLike(game.ColorOver({0, -1.5f, 5}), kRed));
    EXPECT_TRUE(LooksLike(game.ColorOver({0, 1.5f, 5}), kGreen));

    // The index points past the vertices of the tile. Over three frames this must be reported
    // once, not once a frame.
    mesh->indices.back() = 99;
    mesh->MarkChanged();
    game.Step(3);
    EXPECT_EQ(game.TakeErrors().size(), 1u);
}

TEST_F(Rendering, AFixedMeshLetsItsArraysGoOnceDrawnAndStillShowsEachSection) {
    // Two cards in one mesh, a section each, the left one red and the right one blue.
    const auto mesh = std::make_shared<Mesh>();
    mesh->Append(*shapes::Tile(2, 2, kWhite).Turned(-90, 0, 0).ToMesh(),
                 glm::translate(glm::mat4(1), {-1.5f, 0, 5}));
    // The second section begins where the indices of the first end, so this has to come between
    // the two appends.
    mesh->sectionStarts.push_back(static_cast<std::uint32_t>(mesh->indices.size()));
    mesh->Append(*shapes::Tile(2, 2, kWhite).Turned(-90, 0, 0).ToMesh(),
                 glm::translate(glm::mat4(1), {1.5f, 0, 5}));
    // Kept from before the arrays go, to show that the bounds outlive them.
    const Bounds bounds = mesh->GetBounds();
    mesh->Fix();
    MeshRenderer& cards = AddMesh(CreateObject("Cards"), mesh, Material::Make(Shader::Unlit, kRed));
    cards.SetMaterial(Material::Make(Shader::Unlit, kBlue), 1);

    EXPECT_TRUE(LooksLike(game.ColorOver({-1.5f, 0, 5}), kRed));
    EXPECT_FALSE(mesh->HoldsArrays());
    // Their memory is gone too, not only their contents.
    EXPECT_EQ(mesh->positions.capacity() + mesh->normals.capacity() + mesh->indices.capacity(), 0u);
    EXPECT_EQ(mesh->GetBounds().min, bounds.min);
    EXPECT_EQ(mesh->GetBounds().max, bounds.max);
    EXPECT_TRUE(LooksLike(game.ColorOver({1.5f, 0, 5}), kBlue));
    // Takes stock before the forbidden change, so that the one error counted at the end belongs to
    // that change.
    EXPECT_TRUE(game.TakeErrors().empty());

    // Changed after all, it is still drawn as it was, and the change is reported.
    mesh->MarkChanged();
    EXPECT_TRUE(LooksLike(game.ColorOver({1.5f, 0, 5}), kBlue));
    EXPECT_EQ(game.TakeErrors().size(), 1u);
}

TEST_F(Rendering, AFarMipmappedSurfaceShowsTheMeanOfItsPixelsAndClearOnesLendNoColour) {
    // Fine stripes of red and of clear, which a card far off shrinks to much less than a pixel each.
    auto texture = std::make_shared<Texture>(64, 63, kClear);
    // Every other column is red, so a column pair averages to half cover. A clear pixel must not
    // darken red itself: over black the result is 0.5, where a black lent by the clear pixels
    // would give 0.5 * 0.5 = 0.25. The height of 63 does not halve evenly.
    for (int y = 0; y < texture->Height(); ++y) {
        for (int x = 0; x < texture->Width(); x += 2) texture->SetPixel(x, y, kRed);
    }
    texture->filter = Texture::Filter::Mipmapped;
    MeshRenderer& card = AddCard({0, 0, 60}, kWhite.WithAlpha(0.999f));
    card.OwnMaterial().SetBaseMap(texture);
    EXPECT_TRUE(LooksLike(game.ColorAt(kMiddle), {0.5f, 0, 0}, 0.05f));

    // A change is seen at every distance.
    std::ranges::fill(texture->Pixels(), Color32::From(kBlue));
    // Without an area the whole texture is uploaded, and the smaller levels have to follow, as the
    // card is still far off.
    texture->Upload();
    EXPECT_TRUE(LooksLike(game.ColorAt(kMiddle), kBlue, 0.05f));
}

TEST_F(Rendering, ADamagedSurfaceDarkensAndFlashesWithoutTouchingItsTwin) {
    MeshRenderer& card = AddCard({0, 2, 8}, kGrey, Shader::Damage);
    AddCard({0, -2, 8}, kGrey).SetMaterial(card.SharedMaterial());
    // Each call reads the scene afresh, so the same height can be compared before and after a
    // change.
    const auto brightness = [&](float y) { return Brightness(game.ColorOver({0, y, 8})); };
    const float whole = brightness(2);
    const float twin = brightness(-2);

    // The first OwnMaterial call ends the sharing, which is why the twin keeps its exact
    // brightness.
    card.OwnMaterial().SetFloat("_HPRatio", 0.2f);
    const float damaged = brightness(2);
    EXPECT_LT(damaged, whole * 0.7f);

    card.OwnMaterial().SetFloat("_LastDamageTime", time::Now());
    EXPECT_GT(brightness(2), whole * 1.3f);
    EXPECT_EQ(brightness(-2), twin);
    // After 0.4 seconds the flash is over, and what remains is the damaged look, not the whole
    // one.
    game.Run(0.4f);
    EXPECT_EQ(brightness(2), damaged);
}

TEST_F(Rendering, AScrollingMapRunsAtItsSpeedAndStaysWhereItStops) {
    Material& belt = AddCard({0, 0, 5}, kWhite, Shader::Scrolling).OwnMaterial();
    belt.SetBaseMap(RedBelowBlue());
    const auto redIsBelow = [&] { return game.ColorOver({0, -0.5f, 5}).r > 0.5f; };
    EXPECT_TRUE(redIsBelow());

    // A quarter of a second at speed -2 moves the map by half its height, which swaps red and
    // blue.
    belt.SetFloat("_Speed", -2);
    game.Run(0.25f);
    EXPECT_FALSE(redIsBelow());
    // The distance already covered has to be kept. An offset worked out as speed times time would
    // jump back to zero here and put red below again.
    belt.SetFloat("_Speed", 0);
    game.Run(0.25f);
    EXPECT_FALSE(redIsBelow());
}

TEST_F(Rendering, ParticlesStayBehindOrFollowTheirEmitter) {
    for (const bool worldSpace : {true, false}) {
        auto& particles = CreateObject("Glow", {0, 0, 10}).Add<ParticleSystem>();
        particles.worldSpace = worldSpace;
        // Without speed the particle stays where it was emitted, so that only the move of the
        // emitter can shift it.
        particles.speed = {0};
        particles.size = {2};
        particles.startColor = kGreen;
        particles.Emit(1);
        // The turn by 120 degrees shows that a particle is seen whichever way its emitter faces.
        particles.GetTransform().SetPose({0, 3, 10}, FromEuler(0, 120, 0));
        EXPECT_TRUE(LooksLike(game.ColorOver({0, 0, 10}), worldSpace ? kGreen : kBlack));
        EXPECT_TRUE(LooksLike(game.ColorOver({0, 3, 10}), worldSpace ? kBlack : kGreen));
        DestroyNow(particles.Owner());
    }
}

TEST_F(Rendering, AScreenCaptureLandsUprightInTheDataFolder) {
    AddCard({0, 2, 5}, kRed);
    CaptureScreen("shots/first.png");
    // The capture is asked for above, and the file is there once this frame has been drawn.
    game.Step();

    const std::string bytes = ReadFile(game.DataFolder() / "shots/first.png").value();
    const Texture picture = Texture::Decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end())).value();
    EXPECT_EQ(picture.Size(), glm::ivec2(270, 480));
    // The picture is 480 rows high. Rows 400 and 80 lie 160 above and below its middle, so a
    // picture stored upside down would fail both checks.
    EXPECT_EQ(picture.GetPixel(135, 400), kRed);
    EXPECT_EQ(picture.GetPixel(135, 80), kBlack);
}

}  // namespace
}  // namespace engine
