#include "Engine/Render/Renderer.h"

#include "Engine/Core/Random.h"
#include "Engine/Data/Unicode.h"
#include "Engine/Render/BuiltInShaders.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/DamageTracker.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/Masks.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/ParticleShapes.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Picking.h"
#include "Engine/Render/PictureBudget.h"
#include "Engine/Render/RenderLayers.h"
#include "Engine/Render/RenderTest.h"
#include "Engine/Render/SceneSurvey.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Render/TextureStorage.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Shadow.h"
#include "Engine/UI/Text.h"

#include <numbers>

namespace Engine
{

namespace
{

class RendererTest : public RenderTest
{
protected:
    static Ref<Drawable> Picked(Vec2 point = {0, 0})
    {
        const auto hits = Picking::At(Camera::WorldToScreen({point, 0}));
        return hits.empty() ? nullptr : hits.front().drawable;
    }

    static Ref<MeshRenderer> AddMesh(Ref<SceneObject> parent, Color color, float z)
    {
        const auto mesh = SceneObject::Create("Mesh", parent)->AddComponent<MeshRenderer>();
        mesh->SetMesh(Mesh::Quad({-100, -100, 200, 200}, Mesh::WholeTexture, color));
        mesh->Owner()->SetLocalPosition({0, 0, z});
        return mesh;
    }

    /// In steps of a channel. Each scaled picture drawn in part may differ by one from the same drawn whole.
    static int LargestDifference(const Bitmap& one, const Bitmap& other)
    {
        return std::transform_reduce(
            one.pixels.begin(), one.pixels.end(), other.pixels.begin(), 0, [](int a, int b) { return std::max(a, b); },
            [](int a, int b) { return std::abs(a - b); });
    }

    static Bitmap RandomPicture(int width, int height, float alpha)
    {
        Bitmap picture(width, height);
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
                picture.Set(x, y, Color(Random::Value(), Random::Value(), Random::Value(), alpha));
        }
        return picture;
    }

    /// Marked inside a rectangle of it, a plain tint elsewhere (`RegisterFadingFigure`), as a body under its face.
    static Ref<Patch> AddFadingFigure(Ref<SceneObject> parent, float alpha, Vec2 position, Vec2 size)
    {
        const Ref<Patch> picture = AddPatch(parent, Color::White().WithAlpha(alpha), position, size);
        const MaterialPtr material = Material::Create("Test/FadingFigure");
        material->SetInt("_Marked", 1);
        material->SetVector("_Area", {0.4f, 0.6f, 0.3f, 0.2f});
        picture->SetMaterial(material);
        return picture;
    }

    /// A prompt as a title shows it: a picture over the screen, a translucent band, and over it a group that fades,
    /// for the pictures and the words beside them.
    Ref<CanvasGroup> AddPromptBand()
    {
        Service<Screen>().SetSize({750, 1334});
        AddPatch(canvas, Color::White(), {0, 0}, {750, 1334})->texture =
            Texture::FromBitmap(RandomPicture(750, 1334, 1));
        AddPatch(canvas, Color(0.2f, 0.1f, 0.3f, 0.6f), {0, -300}, {660, 96})->texture =
            Texture::FromBitmap(RandomPicture(64, 16, 0.8f));
        return SceneObject::Create("Group", canvas)->AddComponent<CanvasGroup>();
    }

    /// The prompt's words with their shadow, in the middle of its band.
    static Ref<Text> AddPromptWords(const Ref<SceneObject>& group)
    {
        const auto prompt = SceneObject::Create("Text", group);
        prompt->SetAnchoredPosition({0, -300});
        prompt->SetSize({300, 60});
        const auto text = prompt->AddComponent<Text>();
        text->SetStyle({.size = 38, .alignment = TextAnchor::MiddleCenter});
        text->SetColor(Color(1, 0.95f, 0.8f));
        text->SetText("Tap AVAWAY");
        prompt->AddComponent<Shadow>()->SetDistance({2, -2});
        return text;
    }

    /// The screen drawn, and how many draws it took.
    static std::pair<Bitmap, std::uint64_t> CaptureCountingDraws()
    {
        const std::uint64_t draws = Device::Current().Draws();
        Bitmap drawn = Graphics::CaptureScreen();
        return {std::move(drawn), Device::Current().Draws() - draws};
    }

    /// Whether what the window reads back of each region redrawn, from the pixels put or the picture, is the
    /// picture's, opaque here.
    static bool ReadBackMatches(const Bitmap& drawn)
    {
        Renderer& renderer = Service<Renderer>();
        for (const PixelRect& region : renderer.Redrawn())
        {
            std::vector<std::uint32_t> rows(static_cast<std::size_t>(region.Area()));
            Device::Current().ReadLikeWindow(*renderer.Picture(), region, rows.data(), region.width);
            for (int row = 0; row < region.height; ++row)
            {
                const int top = drawn.height - region.y - region.height + row;
                for (int column = 0; column < region.width; ++column)
                {
                    const std::uint8_t* shown =
                        &drawn.pixels[(static_cast<std::size_t>(top) * drawn.width + region.x + column) * 4];
                    const std::uint32_t expected = std::uint32_t{shown[3]} << 24 | std::uint32_t{shown[0]} << 16 |
                                                   std::uint32_t{shown[1]} << 8 | shown[2];
                    if (rows[static_cast<std::size_t>(row) * region.width + column] != expected)
                        return false;
                }
            }
        }
        return true;
    }

    /// By default with every item drawn, hidden or not, and without the painter's shortcuts.
    static Bitmap DrawnAfresh(bool takesShortcuts = false)
    {
        Renderer fresh;
        fresh.takesShortcuts = takesShortcuts;
        fresh.DrawFrame();
        return Graphics::ReadPixels(fresh.Picture());
    }

    /// A little of everything that a renewed picture must keep: a clip, a group, a mask, meshes by nearness, a camera,
    /// pictures drawn with materials and a crowd.
    struct Still
    {
        explicit Still(const Ref<SceneObject>& canvas)
        {
            root = SceneObject::Create("Still", canvas);
            root->SetSize({750, 1400});
            panel = AddPatch(root, Blue, {0, 200}, {600, 600});
            panel->Owner()->AddComponent<RectMask>();
            group = SceneObject::Create("Group", panel->Owner())->AddComponent<CanvasGroup>();
            left = AddPatch(group->Owner(), Red, {-250, 0});
            right = AddPatch(group->Owner(), Green, {-150, 50}, {100, 100});
            masked = AddPatch(root, Color::White(), {0, -300}, {300, 300});
            mask = masked->Owner()->AddComponent<Mask>();
            mask->SetShowsMaskGraphic(false);
            inside = AddPatch(masked->Owner(), Color(1, 1, 0), {100, 0}, {400, 200});
            far = AddMesh(root, Color(0, 1, 1), 1);
            near = AddMesh(root, Color(1, 0, 1), -1);
            near->Owner()->SetAnchoredPosition({-250, -500});
            greyed = AddPatch(root, Color(0.2f, 0.6f, 1), {-200, -620}, {80, 80});
            greyed->SetMaterial(Material::Create(Shader::GreyOut));
            shifted = AddPatch(root, Color::White(), {200, -620}, {80, 80});
            shifted->texture = Texture::FromBitmap(RandomPicture(8, 8, 1));
            shifted->SetMaterial(Material::Create());
            for (int index = 0; index < 70; ++index)
                crowd.push_back(AddPatch(root, Color::White(), {-300 + 8 * index, 600}, {6, 6}));
            camera = SceneObject::Create("Camera")->AddComponent<Camera>();
            camera->SetCullingMask(RenderLayers::MaskOf(RenderLayers::Named("Stage")));
            camera->SetDepth(1);
            camera->Owner()->SetLocalPosition({100, 100, 0});
            staged = AddMesh(root, Color(1, 0.5f, 0), 0);
            staged->Owner()->SetAnchoredPosition({200, -500});
            staged->Owner()->SetLayer(RenderLayers::Named("Stage"));
        }

        ~Still()
        {
            DestroyImmediate(root);
            DestroyImmediate(camera->Owner());
        }

        Ref<SceneObject> root;
        Ref<Patch> panel, left, right, masked, inside, greyed, shifted;
        Ref<CanvasGroup> group;
        Ref<Mask> mask;
        Ref<MeshRenderer> far, near, staged;
        std::vector<Ref<Patch>> crowd;
        Ref<Camera> camera;
    };
};

TEST_F(RendererTest, ARootCanvasFollowsTheScreenAndItsScaler)
{
    Service<Screen>().SetSize({1500, 3000});
    Step();
    EXPECT_EQ(canvas->Size(), Vec2(750, 1500));
    EXPECT_EQ(Camera::WorldToScreen(canvas->WorldCorners()[2]), Vec2(1500, 3000));

    canvas->GetComponent<Canvas>()->SetScaler({.mode = CanvasScaler::Mode::MatchWidthOrHeight, .match = 1});
    EXPECT_NEAR(canvas->Size().y, 1334, 0.01f);
    EXPECT_NEAR(Camera::WorldToScreen(canvas->WorldCorners()[2]).y, 3000, 0.01f);
}

TEST_F(RendererTest, ARootCanvasTakesBackItsPlaceInTheNextFrameWhateverMovedIt)
{
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    const Ref<SceneObject> object = AddCanvas(0, holder);
    const Ref<Canvas> root = object->GetComponent<Canvas>();
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    root->SetCamera(camera);
    const auto placeOf = [&] { return std::tuple(object->Size(), object->WorldPosition(), object->LocalScale()); };

    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"the screen resized", [] { Service<Screen>().SetSize({300, 400}); }},
        {"its object moved", [&] { object->SetAnchoredPosition({40, 0}); }},
        {"its object resized", [&] { object->SetSizeDelta({10, 10}); }},
        {"its object scaled", [&] { object->SetLocalScale(Vec3(2)); }},
        {"its parent moved", [&] { holder->SetLocalPosition({30, 0, 0}); }},
        {"its camera moved", [&] { camera->Owner()->SetLocalPosition({100, 50, 0}); }},
        {"its new parent moved",
         [&] {
             const Ref<SceneObject> outer = SceneObject::Create("Outer");
             holder->SetParent(outer);
             Step(2);
             outer->SetLocalPosition({20, 0, 0});
         }},
        {"its camera took a target while off",
         [&] {
             camera->SetEnabled(false);
             Step(2);
             camera->SetTargetTexture(Texture::Create(32, 48));
         }},
        {"its camera's view",
         [&] {
             camera->SetEnabled(true);
             camera->SetTargetTexture(Texture::Create(64, 64));
             Step();
             camera->SetTargetViewHeight(32);
         }},
    };
    for (const auto& [what, make] : changes)
    {
        Step(2);
        make();
        Step();
        const auto followed = placeOf();
        // Set anew, the scaler fits the canvas at once.
        root->SetScaler(root->Scaler());
        EXPECT_EQ(followed, placeOf()) << what;
    }
}

TEST_F(RendererTest, ARootCanvasMovedByAnotherLateHookTakesBackItsPlaceWhenItsOwnComesNext)
{
    // Moves an object once, in the late hooks.
    struct LateMover : Component
    {
        Ref<SceneObject> target;

        void OnLateFrame() override
        {
            if (const Ref<SceneObject> moved = std::exchange(target, nullptr))
                moved->SetAnchoredPosition({40, 0});
        }
    };
    const auto addMover = [] { return SceneObject::Create("Mover")->AddComponent<LateMover>(); };
    for (const bool isMoverFirst : {true, false})
    {
        const Ref<LateMover> first = isMoverFirst ? addMover() : nullptr;
        const Ref<SceneObject> object = AddCanvas(0);
        const Ref<LateMover> mover = first ? first : addMover();
        Step(2);
        const Vec3 fitted = object->WorldPosition();

        mover->target = object;
        Step();
        EXPECT_EQ(object->WorldPosition() == fitted, isMoverFirst);
        Step();
        EXPECT_EQ(object->WorldPosition(), fitted) << isMoverFirst;
        DestroyImmediate(object);
        DestroyImmediate(mover->Owner());
    }
}

TEST_F(RendererTest, DepthComesBeforeSortingOrderAndThatBeforeTheTree)
{
    const Ref<Patch> raised = AddPatch(AddCanvas(5, canvas), Red);
    const Ref<Patch> later = AddPatch(canvas, Green);
    EXPECT_THAT(Seen(), IsAbout(Red));
    EXPECT_EQ(Picked(), raised);

    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetDepth(1);
    const Ref<SceneObject> front = AddCanvas(-9);
    front->GetComponent<Canvas>()->SetCamera(camera);
    AddPatch(front, Blue);
    EXPECT_THAT(Seen(), IsAbout(Blue));

    camera->SetEnabled(false);
    raised->SetActive(false);
    EXPECT_THAT(Seen(), IsAbout(Green));
    EXPECT_EQ(Picked(), later);
}

TEST_F(RendererTest, MeshesGoFromFarToNearAndNeedACameraOnTheirOwnLayer)
{
    const Ref<MeshRenderer> near = AddMesh(canvas, Red, -1);
    AddPatch(canvas, Green);
    const Ref<MeshRenderer> far = AddMesh(canvas, Blue, 1);
    EXPECT_THAT(Seen(), IsAbout(Red));
    near->Owner()->SetLayer(RenderLayers::Named("Stage"));
    EXPECT_THAT(Seen(), IsAbout(Green));
    far->SetSortingOrder(1);
    EXPECT_THAT(Seen(), IsAbout(Blue));

    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetCullingMask(RenderLayers::MaskOf(RenderLayers::Named("Stage")));
    camera->SetDepth(1);
    camera->SetClearColor(Color::White());
    EXPECT_THAT(Seen(), IsAbout(Red));
    EXPECT_THAT(Seen({150, 0}), IsAbout(Color::White()));
}

TEST_F(RendererTest, EachDrawableOfAnObjectFollowsItsOwnSwitchInTheNextFrame)
{
    const Ref<Patch> patch = AddPatch(canvas, Green);
    const auto mesh = patch->Owner()->AddComponent<MeshRenderer>();
    mesh->SetMesh(Mesh::Quad({-100, -100, 200, 200}, Mesh::WholeTexture, Red));
    mesh->SetSortingOrder(1);
    EXPECT_THAT(Seen(), IsAbout(Red));
    mesh->SetEnabled(false);
    EXPECT_THAT(Seen(), IsAbout(Green));
    patch->SetEnabled(false);
    EXPECT_THAT(Seen(), IsAbout(Color::Black()));
    mesh->SetEnabled(true);
    EXPECT_THAT(Seen(), IsAbout(Red));
}

TEST_F(RendererTest, SortingLayersComeBeforeSortingOrderAndThatBeforeNearness)
{
    SortingLayers::Define({"Back", SortingLayers::Default, "Front"});
    const Ref<MeshRenderer> far = AddMesh(canvas, Red, 5);
    const Ref<MeshRenderer> near = AddMesh(canvas, Green, -5);
    for (const auto& mesh : {far, near})
        mesh->SetSortingOrder(0);
    EXPECT_THAT(Seen(), IsAbout(Green));
    far->SetSortingLayerName("Front");
    EXPECT_THAT(Seen(), IsAbout(Red));
    near->SetSortingOrder(99);
    EXPECT_THAT(Seen(), IsAbout(Red));
    far->SetSortingLayerName("Back");
    EXPECT_THAT(Seen(), IsAbout(Green));
    // An unknown layer goes in front of the defined ones.
    far->SetSortingLayerName("Later");
    near->SetSortingLayerName("Front");
    EXPECT_THAT(Seen(), IsAbout(Red));
}

TEST_F(RendererTest, ACameraRendersAtOnceIntoColourWithoutAlpha)
{
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetTargetTexture(Texture::Create(16, 8));
    const Ref<SceneObject> stage = AddCanvas(0);
    stage->GetComponent<Canvas>()->SetCamera(camera);
    AddPatch(stage, Red.WithAlpha(0.5f));
    const Bitmap picture = Graphics::RenderRgb(*camera);
    EXPECT_EQ(picture.width, 16);
    EXPECT_TRUE(picture.IsOpaque());
    EXPECT_NEAR(picture.At(8, 4).r, 0.5f, 0.02f);
    EXPECT_EQ(picture.At(8, 4).g, 0);

    // A view of a fixed height shows the same at any size.
    camera->SetTargetViewHeight(8);
    camera->SetTargetTexture(Texture::Create(4, 2));
    EXPECT_EQ(camera->PixelsPerUnit(), 0.25f);
}

TEST_F(RendererTest, ATextureLooksTheSameWithOrWithoutATint)
{
    Bitmap stripes(4, 4, Color::White());
    for (int x = 0; x < 4; ++x)
        stripes.Set(x, 1, Blue.WithAlpha(0.5f));
    const Ref<Patch> patch = AddPatch(canvas, Color::White(), {0, 0}, {2000, 2000});
    patch->texture = Texture::FromBitmap(stripes);
    const Bitmap untinted = Graphics::CaptureScreen();

    // Nearly white takes the shader that multiplies.
    patch->SetColor(Color::White().WithAlpha(0.9999f));
    const Bitmap nearlyWhite = Graphics::CaptureScreen();
    const Color tint{1, 0.5f, 0.25f, 1};
    patch->SetColor(tint);
    const Bitmap tinted = Graphics::CaptureScreen();
    for (const auto& [x, y] : {std::pair(75, 10), std::pair(75, 90), std::pair(75, 250), std::pair(3, 133)})
    {
        EXPECT_THAT(nearlyWhite.At(x, y), IsAbout(untinted.At(x, y))) << x << ", " << y;
        EXPECT_THAT(tinted.At(x, y), IsAbout(untinted.At(x, y) * tint)) << x << ", " << y;
    }
}

/// Two glyphs of a page of coverage, side by side, as text lays them out.
class Glyphs : public Drawable
{
public:
    TexturePtr page;

protected:
    void BuildGeometry(Geometry& geometry) override
    {
        Mesh& mesh = geometry.With(page);
        mesh.AddQuad({0, 0, 40, 40}, {0, 0, 0.5f, 1});
        mesh.AddQuad({45, 0, 40, 40}, {0.5f, 0, 0.5f, 1});
        geometry.snapsToPixels = true;
    }
};

TEST_F(RendererTest, TextTexelForTexelIsDrawnUnfilteredAndOtherwiseFiltered)
{
    std::vector<std::uint8_t> coverage(16 * 8);
    for (std::size_t texel = 0; texel < coverage.size(); ++texel)
        coverage[texel] = static_cast<std::uint8_t>(texel * 37 % 256);
    const Ref<Glyphs> glyphs = SceneObject::Create("Glyphs", canvas)->AddComponent<Glyphs>();
    glyphs->page = Texture::FromRawData(16, 8, TextureFormat::Alpha8, coverage);
    glyphs->SetColor(Color(1, 0.8f, 0.2f));

    // Filtering changes nothing where each texel falls on one pixel, and is kept where the text is scaled.
    for (const auto& [scale, looksUnfiltered] : {std::pair(1.0f, true), std::pair(1.5f, false), std::pair(2.0f, false)})
    {
        glyphs->Owner()->SetLocalScale({scale, scale, 1});
        glyphs->page->filter = TextureFilter::Bilinear;
        glyphs->Invalidate();
        const Bitmap filtered = Graphics::CaptureScreen();
        glyphs->page->filter = TextureFilter::Point;
        glyphs->Invalidate();
        EXPECT_EQ(Graphics::CaptureScreen() == filtered, looksUnfiltered) << scale;
    }
}

TEST_F(RendererTest, ACameraWithATargetDrawsOnlyThere)
{
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetTargetTexture(Texture::Create(64, 64));
    const Ref<SceneObject> stage = AddCanvas(0);
    stage->GetComponent<Canvas>()->SetCamera(camera);
    const Ref<Patch> patch = AddPatch(stage, Red);
    camera->Render();
    patch->SetColor(Green);
    EXPECT_THAT(Graphics::ReadPixels(camera->TargetTexture()).At(32, 32), IsAbout(Red));
    EXPECT_THAT(Seen(), IsAbout(Color::Black()));

    AddPatch(canvas, Color::White())->texture = camera->TargetTexture();
    EXPECT_THAT(Seen(), IsAbout(Green));
    patch->SetColor(Blue);
    EXPECT_THAT(Seen(), IsAbout(Blue));
}

TEST_F(RendererTest, AFilmedTextureTakesOnlyItsLastPictureAndHidesWhatIsBehindItWhenCovered)
{
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const TexturePtr film = Texture::CreateTarget(64, 64);
    camera->SetTargetTexture(film);
    const Ref<SceneObject> stage = AddCanvas(0);
    stage->GetComponent<Canvas>()->SetCamera(camera);
    const Ref<Patch> patch = AddPatch(stage, Red, {0, 0}, {2000, 2000});
    Renderer& renderer = Service<Renderer>();

    // Frames that are not drawn may film again: only the last picture is drawn.
    camera->Render();
    patch->SetColor(Green);
    const DrawList last = DrawList::ForCamera(*camera);
    renderer.Defer(last, film);
    renderer.DrawDeferred();
    EXPECT_EQ(film->Storage().ContentHash(), last.Hash());
    EXPECT_TRUE(film->Storage().IsOpaque());
    EXPECT_THAT(Graphics::ReadPixels(film).At(32, 32), IsAbout(Green));

    // Unless something reads the texture in between.
    patch->SetColor(Red);
    camera->Render();
    const TexturePtr copy = Texture::CreateTarget(64, 64);
    renderer.Defer(DrawList::ForBlit(film, {64, 64}, nullptr), copy);
    patch->SetColor(Blue.WithAlpha(0.5f));
    camera->Render();
    EXPECT_THAT(Graphics::ReadPixels(copy).At(32, 32), IsAbout(Red));
    EXPECT_FALSE(film->Storage().IsOpaque());
}

TEST_F(RendererTest, ADeviceMadeAgainDrawsPicturesShapesAndFilmedTexturesAgain)
{
    Device::Current();
    std::shared_ptr<Device> device = Device::ForWindow();
    AddPatch(canvas, Color::White(), {-200, 0})->texture = Texture::FromFile(Bitmap(4, 4, Green).EncodePng());
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetTargetTexture(Texture::CreateTarget(64, 64));
    const Ref<SceneObject> stage = AddCanvas(0);
    stage->GetComponent<Canvas>()->SetCamera(camera);
    AddPatch(stage, Red, {0, 0}, {2000, 2000});
    AddPatch(canvas, Color::White(), {200, 0})->texture = camera->TargetTexture();
    AddPatch(canvas, Blue, {0, 300})->texture = TextureOf(ParticleShape::Disc);
    const auto expectDrawn = [] {
        EXPECT_THAT(Seen({-200, 0}), IsAbout(Green));
        EXPECT_THAT(Seen({200, 0}), IsAbout(Red));
        EXPECT_THAT(Seen({0, 300}), IsAbout(Blue));
    };
    expectDrawn();

    device.reset();
    device = Device::ForWindow();
    expectDrawn();
}

TEST_F(RendererTest, MasksAndGroupsHoldForTheEyeAndThePointer)
{
    const Ref<Patch> frame = AddPatch(canvas, Blue);
    const Ref<Patch> inner = AddPatch(frame->Owner(), Red, {0, 0}, {600, 600});
    const Ref<RectMask> clip = frame->Owner()->AddComponent<RectMask>();
    EXPECT_THAT(Seen({150, 0}), IsAbout(Color::Black()));
    EXPECT_FALSE(Picked({150, 0}));
    EXPECT_EQ(Picked(), inner);

    clip->SetEnabled(false);
    frame->Owner()->AddComponent<Mask>()->SetShowsMaskGraphic(false);
    frame->Owner()->SetLocalRotation({0, 0, 45});
    EXPECT_THAT(Seen({120, 0}), IsAbout(Red));
    EXPECT_THAT(Seen({90, 90}), IsAbout(Color::Black()));

    const Ref<CanvasGroup> group = canvas->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    group->blocksRaycasts = false;
    EXPECT_THAT(Seen(), IsAbout(Color{0.5f, 0, 0}));
    EXPECT_FALSE(Picked());
}

TEST_F(RendererTest, OnlyWhatVisiblyChangedIsRedrawn)
{
    Renderer& renderer = Service<Renderer>();
    const Ref<Patch> hidden = AddPatch(canvas, Blue);
    AddPatch(canvas, Green, {0, 0}, {750, 1400});
    const Ref<Patch> small = AddPatch(canvas, Red, {0, 0}, {50, 50});
    EXPECT_EQ(renderer.DrawFrame(), 150 * 267);

    Step();
    small->Invalidate();
    hidden->SetColor(Red);
    EXPECT_EQ(renderer.DrawFrame(), 0);

    small->Owner()->SetAnchoredPosition({200, 500});
    EXPECT_THAT(renderer.DrawFrame(), testing::AllOf(testing::Ge(200), testing::Le(2 * 12 * 12)));

    // Behind what came since, found among the items of the list as it is now.
    AddPatch(canvas, Blue, {0, 0}, {750, 1400});
    EXPECT_EQ(renderer.DrawFrame(), 150 * 267);
    Step();
    small->SetColor(Green);
    EXPECT_EQ(renderer.DrawFrame(), 0);
}

TEST_F(RendererTest, ALineThatChangesOnlyItsGeometryIsRedrawnFromWhereItDiffers)
{
    struct Case
    {
        const char* name;
        std::vector<Color> colors;
        /// From the first square that differs, in steps of a square, to the last in either line.
        int from, to;
    };
    const Color Yellow(1, 1, 0);
    const std::vector<Case> cases{
        {"a square more", {Red, Red, Red, Red}, 3, 4},
        {"two fewer", {Red, Red}, 2, 4},
        {"one in the middle changed", {Red, Green, Red, Red}, 1, 4},
        {"none", {Red, Green, Red, Red}, 0, 0},
        {"another in place of the first, and one fewer", {Yellow, Green, Red}, 0, 4},
    };
    Renderer& renderer = Service<Renderer>();
    AddPatch(canvas, Blue, {0, 0}, {750, 1400});
    // Whether the screen is surveyed again or its list renewed in place.
    for (void (Drawable::*change)() : {&Drawable::Invalidate, &Drawable::Reshape})
    {
        const Ref<SceneObject> object = SceneObject::Create("Line", canvas);
        object->SetSize({600, 50});
        const Ref<Squares> line = object->AddComponent<Squares>();
        line->colors = {Red, Red, Red};
        renderer.DrawFrame();

        constexpr int Pixels = 5;
        for (const Case& next : cases)
        {
            line->colors = next.colors;
            ((*line).*change)();
            const int width = static_cast<int>((next.to - next.from) * Squares::Step - (Squares::Step - Squares::Side));
            const int area = next.to > next.from ? width / Pixels * static_cast<int>(Squares::Side) / Pixels : 0;
            EXPECT_THAT(renderer.DrawFrame(), testing::AllOf(testing::Ge(area), testing::Le(area * 3 / 2)))
                << next.name;
            EXPECT_TRUE(Graphics::ReadPixels(renderer.Picture()) == DrawnAfresh()) << next.name;
            // A renderer made afresh makes a picture, which is a change of its own.
            renderer.DrawFrame();
        }
        DestroyImmediate(object);
        renderer.DrawFrame();
    }
}

TEST_F(RendererTest, ARenewedListRemakesOnlyTheRestyledItemsAndHashesAsOneMadeAfresh)
{
    const Ref<Patch> back = AddPatch(canvas, Blue, {0, 0}, {300, 300});
    AddPatch(canvas, Green, {0, 0}, {100, 100});
    const Ref<Patch> front = AddPatch(canvas, Red, {0, 0}, {50, 50});
    Step();
    Runtime& runtime = Runtime::Current();
    SceneSurvey survey = SceneSurvey::OfScreen();
    DrawList list(survey);
    const std::vector<DrawItem> before = list.Items();
    const std::uint64_t since = runtime.Revision();

    // Restyled front first: the items made again still come backmost first.
    front->Owner()->SetAnchoredPosition({200, 500});
    back->SetColor(Green);
    const std::optional<SceneSurvey::Renewal> renewal = survey.Renew(runtime.RestyledAfter(since));
    ASSERT_TRUE(renewal);
    ASSERT_TRUE(list.Renew(survey, renewal->entries, renewal->masks));
    ASSERT_EQ(list.Items().size(), before.size());
    std::vector<std::size_t> differing;
    for (std::size_t index = 0; index < before.size(); ++index)
    {
        if (list.Items()[index].hash != before[index].hash)
            differing.push_back(index);
    }
    EXPECT_EQ(differing.size(), 2);
    EXPECT_EQ(list.RenewedItems(), differing);
    EXPECT_EQ(list.Hash(), DrawList(SceneSurvey::OfScreen()).Hash());
}

TEST_F(RendererTest, NeighbouringChangesAreRedrawnAsOneRegionAndDistantOnesApart)
{
    struct Case
    {
        Vec2 one, other;
        std::size_t regions;
    };
    // A prompt's words and the sparkles beside them, and two corners of the screen.
    for (const auto& [one, other, regions] : {Case{{-50, 0}, {50, 0}, 1}, Case{{-300, -600}, {300, 600}, 2}})
    {
        Renderer& renderer = Service<Renderer>();
        const Ref<Patch> left = AddPatch(canvas, Red, one, {50, 50});
        const Ref<Patch> right = AddPatch(canvas, Red, other, {50, 50});
        renderer.DrawFrame();
        left->SetColor(Green);
        right->SetColor(Green);
        renderer.DrawFrame();
        EXPECT_EQ(renderer.Redrawn().size(), regions) << one.x;
        EXPECT_THAT(Seen(one), IsAbout(Green));
        EXPECT_THAT(Seen(other), IsAbout(Green));
        DestroyImmediate(left->Owner());
        DestroyImmediate(right->Owner());
    }
}

TEST_F(RendererTest, WhatOpaqueItemsSideBySideHideIsLeftOutButShowsWhereTheyPart)
{
    AddPatch(canvas, Blue, {0, 0}, {750, 1400});
    const Ref<Patch> behind = AddPatch(canvas, Color::White(), {0, 0}, {100, 100});
    AddPatch(canvas, Red, {-150, 0}, {300, 400});
    const Ref<Patch> right = AddPatch(canvas, Green, {150, 0}, {300, 400});
    EXPECT_THAT(Seen({-100, 0}), IsAbout(Red));
    EXPECT_THAT(Seen({100, 0}), IsAbout(Green));

    // Redrawn where it moves, the picture behind shows through the gap, and only there.
    right->Owner()->SetAnchoredPosition({200, 0});
    EXPECT_THAT(Seen({25, 0}), IsAbout(Color::White()));
    EXPECT_THAT(Seen({-25, 0}), IsAbout(Red));
    EXPECT_THAT(Seen({100, 0}), IsAbout(Green));

    behind->Owner()->SetAnchoredPosition({0, 300});
    EXPECT_THAT(Seen({25, 0}), IsAbout(Blue));
    right->Owner()->SetAnchoredPosition({150, 0});
    right->SetColor(Color(0, 1, 0, 0.5f));
    EXPECT_THAT(Seen({100, 0}), IsAbout(Color(0, 0.5f, 0.5f)));
    EXPECT_THAT(Seen({25, 300}), IsAbout(Color::White()));
}

TEST_F(RendererTest, ALargePictureThatLeftTheScreenIsDecodedAgainWhenItReturns)
{
    for (const bool isDecodedAhead : {false, true})
    {
        const Ref<MeshRenderer> mesh = AddMesh(canvas, Color::White(), 0);
        const Color colour = isDecodedAhead ? Blue : Green;
        const TexturePtr picture = Texture::FromFile(Bitmap(1100, 1000, colour).EncodePng());
        if (isDecodedAhead)
            picture->Decode();
        mesh->OwnMaterial()->SetMainTexture(picture);
        for (const bool isShown : {true, false, true})
        {
            mesh->Owner()->SetActive(isShown);
            EXPECT_THAT(Seen(), IsAbout(isShown ? colour : Color::Black())) << isDecodedAhead;
        }
        DestroyImmediate(mesh->Owner());
    }
}

TEST_F(RendererTest, SmallPicturesThatLeftTheScreenKeepOnlyAScreenfulDecodedAndComeBackWhole)
{
    constexpr int Pictures = 60;
    const Ref<SceneObject> shelf = SceneObject::Create("Shelf", canvas);
    std::vector<TexturePtr> pictures;
    for (int index = 0; index < Pictures; ++index)
    {
        const Ref<Patch> patch = AddPatch(shelf, Color::White());
        patch->texture = Texture::FromFile(Bitmap(200, 200, Green).EncodePng());
        pictures.push_back(patch->texture);
    }
    EXPECT_THAT(Seen(), IsAbout(Green));

    const auto isOnDevice = [](const TexturePtr& picture) { return picture->Storage().IsOnDevice(); };

    shelf->SetActive(false);
    EXPECT_THAT(Seen(), IsAbout(Color::Black()));
    const auto onDevice = std::ranges::count_if(pictures, isOnDevice);
    EXPECT_GT(onDevice, 0);
    EXPECT_LT(onDevice, Pictures / 2);

    shelf->SetActive(true);
    EXPECT_THAT(Seen(), IsAbout(Green));
    EXPECT_TRUE(std::ranges::all_of(pictures, isOnDevice));
}

TEST_F(RendererTest, DecodedPicturesKeepWithinOneBudgetByLeavingTheLeastRecentlyShownYetWhatShowsStays)
{
    constexpr int Side = 500;
    constexpr std::size_t PictureBytes = std::size_t{Side} * Side * 4;
    const PictureBudget& budget = Container::Current().Emplace<PictureBudget>(PictureBytes * 5 / 2);
    const Color colours[] = {Red, Green, Blue};
    const Vec2 places[] = {{-250, 0}, {0, 0}, {250, 0}};
    std::vector<Ref<Patch>> patches;
    std::vector<TexturePtr> pictures;
    for (std::size_t index = 0; index < std::size(colours); ++index)
    {
        const Ref<Patch> patch = AddPatch(canvas, Color::White(), places[index]);
        patch->texture = Texture::FromFile(Bitmap(Side, Side, colours[index]).EncodePng());
        patches.push_back(patch);
        pictures.push_back(patch->texture);
    }
    const auto show = [&](std::initializer_list<std::size_t> shown) {
        for (std::size_t index = 0; index < patches.size(); ++index)
            patches[index]->Owner()->SetActive(std::ranges::count(shown, index) > 0);
        for (const std::size_t index : shown)
            EXPECT_THAT(Seen(places[index]), IsAbout(colours[index])) << index;
    };
    const auto decoded = [&] {
        std::vector<bool> isDecoded;
        for (const TexturePtr& picture : pictures)
            isDecoded.push_back(picture->Storage().IsOnDevice());
        return isDecoded;
    };

    // Each on its own: the third takes the place of the first, which is shown least recently, and the first shown
    // again takes that of the second.
    show({0});
    show({1});
    EXPECT_THAT(decoded(), testing::ElementsAre(true, true, false));
    show({2});
    EXPECT_THAT(decoded(), testing::ElementsAre(false, true, true));
    EXPECT_LE(budget.Held(), budget.Budget());
    show({0});
    EXPECT_THAT(decoded(), testing::ElementsAre(true, false, true));
    EXPECT_EQ(budget.Held(), 2 * PictureBytes);

    // All three show, past the budget.
    show({0, 1, 2});
    EXPECT_THAT(decoded(), testing::ElementsAre(true, true, true));
    EXPECT_EQ(budget.Held(), 3 * PictureBytes);
}

TEST_F(RendererTest, APatchedPictureEqualsOneDrawnAfresh)
{
    const auto somewhere = [](float reach) { return Vec2{Random::Range(-reach, reach), Random::Range(-reach, reach)}; };
    std::vector<Ref<Patch>> patches;
    for (int i = 0; i < 14; ++i)
        patches.push_back(
            AddPatch(i < 11 ? canvas : patches[0]->Owner(), Red, somewhere(200), somewhere(300) + 400.0f));
    patches[0]->Owner()->AddComponent<Mask>();
    const auto volume = AddCanvas(0)->AddComponent<PostProcessVolume>(Bloom{.threshold = 0.3f});

    for (int round = 0; round < 200; ++round)
    {
        const Ref<Patch> patch = patches[Random::Range(0, 14)];
        switch (Random::Range(0, 7))
        {
        case 0: patch->Owner()->SetAnchoredPosition(somewhere(300)); break;
        case 5: patch->Owner()->SetLocalRotation({0, 0, Random::Range(-90.0f, 90.0f)}); break;
        case 6: patch->Owner()->SetLocalScale({Random::Range(0.5f, 1.5f), Random::Range(0.5f, 1.5f), 1}); break;
        case 1: patch->SetColor({Random::Value(), Random::Value(), 0, Random::Value() < 0.6f ? 1 : 0.5f}); break;
        case 2: patch->Owner()->SetSiblingIndex(Random::Range(0, 3)); break;
        case 3: patch->SetActive(Random::Value() < 0.7f); break;
        default: volume->SetEnabled(Random::Value() < 0.2f);
        }
        const Bitmap patched = Graphics::CaptureScreen();
        ASSERT_TRUE(patched == DrawnAfresh()) << "round " << round;
    }
}

TEST_F(RendererTest, RegionsDrawnAgainAndAgainLookAsIfDrawnAfresh)
{
    Bitmap noise(23, 41), ring(16, 16);
    for (int y = 0; y < noise.height; ++y)
    {
        for (int x = 0; x < noise.width; ++x)
            noise.Set(x, y, Color(Random::Value(), Random::Value(), Random::Value()));
    }
    for (int y = 0; y < ring.height; ++y)
    {
        for (int x = 0; x < ring.width; ++x)
            ring.Set(x, y, Red.WithAlpha(std::abs(glm::length(Vec2(x, y) - 7.5f) - 5) < 2 ? 1 : 0.3f));
    }
    const Ref<Patch> backdrop = AddPatch(canvas, Color::White(), {0, 0}, {750, 1400});
    backdrop->texture = Texture::FromBitmap(noise);
    const Ref<Patch> under = AddPatch(canvas, Green.WithAlpha(0.5f), {-200, 0}, {120, 80});
    std::vector<Ref<Patch>> pulses;
    for (const Vec2 place : {Vec2(0, 0), Vec2(200, -400), Vec2(-200, 400)})
    {
        pulses.push_back(AddPatch(canvas, Color::White(), place, {200, 200}));
        pulses.back()->texture = Texture::FromBitmap(ring);
    }

    // Each frame redraws about the pulses, from what was kept of the picture under them; now and then that changes.
    for (int frame = 0; frame < 48; ++frame)
    {
        for (std::size_t index = 0; index < pulses.size(); ++index)
        {
            const float scale = 1 + 0.2f * std::sin(static_cast<float>(frame) * 0.7f + static_cast<float>(index));
            pulses[index]->Owner()->SetLocalScale({scale, scale, 1});
        }
        if (frame % 12 == 4)
            under->Owner()->SetAnchoredPosition({static_cast<float>(frame * 10 - 200), 40});
        if (frame % 12 == 8)
            backdrop->SetColor(Color(1, 1 - static_cast<float>(frame) / 100, 1));
        if (frame % 12 == 10)
        {
            noise.Set(11, 20, Blue);
            backdrop->texture->Load(noise);
        }
        // The software renderer's shortcut for rectangles copies a picture without a tint a few steps apart from
        // shading it, so this compares like with like.
        ASSERT_LE(LargestDifference(Graphics::CaptureScreen(), DrawnAfresh(true)), 2) << "frame " << frame;
    }
}

/// A picture over the whole target, a layer fading over most of it and a label in front, as a story's backdrop, a
/// character fading in and its message.
struct Fade
{
    static constexpr PixelSize Size{150, 267};
    static constexpr PixelRect Layer{0, 0, 150, 200};

    static Mat4 Moved(Vec2 by)
    {
        Mat4 move(1);
        move[3] = Vec4(by, 0, 1);
        return move;
    }

    DrawList List() const
    {
        DrawList list(Size);
        DrawItem backdrop = DrawItem::Filling(Size, picture, tint, BlendMode::Alpha);
        backdrop.toPixels = Moved(offset);
        backdrop.clip = clip;
        list.Add(std::move(backdrop));
        list.Add(DrawItem::Filling({Layer.width, Layer.height}, nullptr, Red.WithAlpha(alpha), BlendMode::Alpha));
        DrawItem label = DrawItem::Filling({40, 20}, nullptr, Blue, BlendMode::Alpha);
        label.toPixels = Moved(labelAt);
        label.clip = {0, 0, Size.width, Size.height};
        list.Add(std::move(label));
        return list;
    }

    TexturePtr picture;
    Color tint = Color::White();
    Vec2 offset{0};
    PixelRect clip{0, 0, Size.width, Size.height};
    float alpha = 0.2f;
    Vec2 labelAt{30, 30};
};

/// Paints what changed between lists into one target, as the renderer does, keeping underlays or not, and telling the
/// painter what changed or not.
struct Painting
{
    Painting(bool keeps, bool tellsChanges) : keeps(keeps), tellsChanges(tellsChanges) {}

    /// Where the list changed, unless told where to paint.
    void Paint(const DrawList& list, const TexturePtr& into, std::vector<PixelRect> regions = {})
    {
        std::vector<PixelRect> changes = damage.Advance(list);
        for (const PixelRect& region : regions.empty() ? changes : regions)
        {
            Painter painter(list, into, Color::Black(), keeps ? &kept : nullptr);
            painter.changed = tellsChanges ? &damage.Changed() : nullptr;
            painter.Paint(region);
        }
    }

    bool keeps, tellsChanges;
    DamageTracker damage;
    Painter::Kept kept;
};

TEST_F(RendererTest, ALargeUnderlayHoldsWhatLiesBehindAFadeAndIsRestoredOnlyWhileThatStaysTheSame)
{
    Bitmap noise(37, 53);
    for (int y = 0; y < noise.height; ++y)
    {
        for (int x = 0; x < noise.width; ++x)
            noise.Set(x, y, Color(Random::Value(), Random::Value(), Random::Value()));
    }
    struct Change
    {
        const char* name;
        std::function<void(Fade&)> make;
    };
    const TexturePtr other = Texture::FromBitmap(Bitmap(8, 8, Green));
    const std::vector<Change> changes{
        {"nothing but the fade", [](Fade&) {}},
        {"a tint", [](Fade& fade) { fade.tint = Color(1, 0.6f, 1); }},
        {"new pixels", [](Fade& fade) { fade.picture->Load(Bitmap(8, 8, Blue)); }},
        {"another picture", [&](Fade& fade) { fade.picture = other; }},
        {"a move", [](Fade& fade) { fade.offset = {0, -20}; }},
        {"a clip", [](Fade& fade) { fade.clip = {0, 40, 150, 227}; }},
        {"a change beyond what was kept", [](Fade& fade) { fade.labelAt = {30, 230}; }},
    };
    // Whether told what changed or left to find what lies across the whole region, the painter keeps the picture.
    for (const bool tellsChanges : {true, false})
    {
        for (const Change& change : changes)
        {
            const std::string name = fmt::format("{}{}", change.name, tellsChanges ? "" : ", not told what changed");
            Fade fade{.picture = Texture::FromBitmap(noise)};
            Painting keeping(true, tellsChanges), plain(false, tellsChanges);
            const TexturePtr target = Texture::CreateTarget(Fade::Size.width, Fade::Size.height);
            const TexturePtr reference = Texture::CreateTarget(Fade::Size.width, Fade::Size.height);
            const auto paint = [&](const std::vector<PixelRect>& regions) {
                const DrawList list = fade.List();
                keeping.Paint(list, target, regions);
                plain.Paint(list, reference, regions);
                return list;
            };
            std::uint64_t generation = 0, pictureHash = 0;
            for (const float alpha : {0.2f, 0.4f, 0.6f})
            {
                fade.alpha = alpha;
                const DrawList list = paint({});
                std::tie(generation, pictureHash) = std::pair(list.Generation(), list.Items().front().hash);
            }
            // The picture behind the fade was kept in the painting before, and drawn from that copy in the last.
            const auto holdsThePicture = [&](const Painter::Underlay& underlay) {
                return underlay.area == Fade::Layer && underlay.hashes == std::vector{pictureHash} &&
                       underlay.painted == generation;
            };
            ASSERT_EQ(std::ranges::count_if(keeping.kept.underlays, holdsThePicture), 1) << name;
            ASSERT_TRUE(Graphics::ReadPixels(target) == Graphics::ReadPixels(reference)) << name;

            // Within the kept area, and beyond it where the label went.
            change.make(fade);
            fade.alpha = 0.8f;
            paint({Fade::Layer, {30, 230, 40, 20}});
            EXPECT_TRUE(Graphics::ReadPixels(target) == Graphics::ReadPixels(reference)) << name;
        }
    }
}

TEST_F(RendererTest, AFadeOverAPlainColourDrawsTheColourAgainRatherThanKeepingIt)
{
    // Behind the fade, a plain colour over the whole target, as a camera's clear or a black fill.
    Fade fade{.tint = Color(0.3f, 0.6f, 0.9f)};
    Painting keeping(true, true), plain(false, true);
    const TexturePtr target = Texture::CreateTarget(Fade::Size.width, Fade::Size.height);
    const TexturePtr reference = Texture::CreateTarget(Fade::Size.width, Fade::Size.height);
    for (const float alpha : {0.2f, 0.4f, 0.6f, 0.8f})
    {
        fade.alpha = alpha;
        const DrawList list = fade.List();
        keeping.Paint(list, target);
        plain.Paint(list, reference);
        ASSERT_TRUE(Graphics::ReadPixels(target) == Graphics::ReadPixels(reference)) << "alpha " << alpha;
    }
    const std::uint64_t colourHash = fade.List().Items().front().hash;
    EXPECT_FALSE(std::ranges::any_of(keeping.kept.underlays, [&](const Painter::Underlay& underlay) {
        return underlay.hashes == std::vector{colourHash};
    }));

    // A small thing over the same colour still keeps it, copied back for less than a draw costs, once it changes
    // again where it changed.
    for (const float x : {60.0f, 61.0f, 62.0f})
    {
        fade.labelAt = {x, 230};
        keeping.Paint(fade.List(), target);
    }
    plain.Paint(fade.List(), reference, {{0, 0, Fade::Size.width, Fade::Size.height}});
    EXPECT_TRUE(Graphics::ReadPixels(target) == Graphics::ReadPixels(reference));
    EXPECT_TRUE(std::ranges::any_of(keeping.kept.underlays, [&](const Painter::Underlay& underlay) {
        return underlay.hashes == std::vector{colourHash};
    }));
}

TEST_F(RendererTest, AnOpaquePictureFadingInOverBlackIsDrawnWithoutTheBlackAsOverIt)
{
    // As a backdrop fading in over a camera's clear, larger than the target and off its corner, a window in front.
    const TexturePtr noise = Texture::FromBitmap(RandomPicture(180, 300, 1));
    const TexturePtr small = Texture::FromBitmap(RandomPicture(45, 75, 1));
    struct Case
    {
        const char* name;
        Color behind;
        TexturePtr picture;
        PixelRect at;
        bool leavesOutBehind;
    };
    const Case cases[] = {
        {"texel for texel", Color::Black(), noise, {-15, -16, 180, 300}, true},
        {"enlarged", Color::Black(), small, {-15, -16, 180, 300}, true},
        {"over dark blue", Color(0, 0, 0.1f), noise, {-15, -16, 180, 300}, false},
        {"short of an edge", Color::Black(), noise, {-15, 2, 180, 300}, false},
    };
    for (const auto& [name, behind, picture, at, leavesOutBehind] : cases)
    {
        const auto list = [&](float alpha, Vec2 windowAt) {
            DrawList drawn(Fade::Size);
            drawn.Add(DrawItem::Filling(Fade::Size, nullptr, behind, BlendMode::Alpha));
            DrawItem backdrop =
                DrawItem::Filling({at.width, at.height}, picture, Color::White().WithAlpha(alpha), BlendMode::Alpha);
            backdrop.toPixels = Fade::Moved(Vec2(at.x, at.y));
            backdrop.clip = {0, 0, Fade::Size.width, Fade::Size.height};
            drawn.Add(std::move(backdrop));
            DrawItem window = DrawItem::Filling({120, 50}, nullptr, Blue.WithAlpha(0.7f), BlendMode::Alpha);
            window.toPixels = Fade::Moved(windowAt);
            window.clip = {0, 0, Fade::Size.width, Fade::Size.height};
            drawn.Add(std::move(window));
            return drawn;
        };
        Painting keeping(true, true), plain(false, false);
        const TexturePtr target = Texture::CreateTarget(Fade::Size.width, Fade::Size.height);
        const TexturePtr reference = Texture::CreateTarget(Fade::Size.width, Fade::Size.height);
        Device& device = Device::Current();
        // The whole target as it fades, then a small region apart as the window moves, whose underlay holds the black
        // and the picture: drawn over the picture kept there, as before.
        const PixelRect whole{0, 0, Fade::Size.width, Fade::Size.height};
        for (const float alpha : {0.02f, 0.3f, 0.5f, 0.77f, 0.99f})
        {
            const std::uint64_t before = device.Draws();
            keeping.Paint(list(alpha, {15, 20}), target, {whole});
            EXPECT_EQ(device.Draws() - before, leavesOutBehind ? 2u : 3u) << name << ", alpha " << alpha;
            const DrawList drawn = list(alpha, {15, 20});
            Painter afresh(drawn, reference, Color::Black());
            afresh.takesShortcuts = false;
            afresh.Paint(whole);
            ASSERT_EQ(LargestDifference(Graphics::ReadPixels(target), Graphics::ReadPixels(reference)), 0)
                << name << ", alpha " << alpha;
        }
        // The software renderer's shortcut for rectangles steps through a scaled picture drawn in part from the
        // region's corner, a step apart from the same drawn whole.
        const int steps = picture == small ? 1 : 0;
        for (const float y : {21.0f, 23.0f, 25.0f})
        {
            keeping.Paint(list(0.5f, {15, y}), target);
            plain.Paint(list(0.5f, {15, y}), reference, {whole});
            ASSERT_LE(LargestDifference(Graphics::ReadPixels(target), Graphics::ReadPixels(reference)), steps) << name;
        }
    }
}

TEST_F(RendererTest, PicturesOfOneBrushAreDrawnTogetherUnlessWhatLiesBetweenThemOverlapsThem)
{
    // As a prompt: a sparkle, its words and another sparkle, over a backdrop. Where the second sparkle lies over the
    // words, it must still be drawn after them.
    constexpr PixelSize Size{150, 60};
    const TexturePtr sparkle = Texture::FromBitmap(Bitmap(8, 8, Red.WithAlpha(0.5f)));
    const TexturePtr words = Texture::FromBitmap(Bitmap(8, 8, Green.WithAlpha(0.5f)));
    const auto placed = [&](const TexturePtr& picture, PixelRect at) {
        DrawItem item = DrawItem::Filling({at.width, at.height}, picture, Color::White(), BlendMode::Alpha);
        item.toPixels = Fade::Moved(Vec2(at.x, at.y));
        item.clip = {0, 0, Size.width, Size.height};
        return item;
    };
    struct Case
    {
        const char* name;
        int secondSparkle;
        std::uint64_t draws;
    };
    for (const auto& [name, secondSparkle, draws] : {Case{"apart", 110, 3}, Case{"over the words", 70, 4}})
    {
        DrawList list(Size);
        list.Add(DrawItem::Filling(Size, nullptr, Blue, BlendMode::Alpha));
        list.Add(placed(sparkle, {10, 20, 26, 26}));
        list.Add(placed(words, {40, 10, 60, 40}));
        list.Add(placed(sparkle, {secondSparkle, 20, 26, 26}));
        const TexturePtr target = Texture::CreateTarget(Size.width, Size.height);
        Device& device = Device::Current();
        const std::uint64_t before = device.Draws();
        Painter(list, target, Color::Black()).Paint(list.Whole());
        EXPECT_EQ(device.Draws() - before, draws) << name;

        const Bitmap drawn = device.Read(*target);
        EXPECT_THAT(drawn.At(23, 30), IsAbout(Color(0.5f, 0, 0.5f))) << name;
        EXPECT_THAT(drawn.At(secondSparkle + 13, 30),
                    IsAbout(secondSparkle < 100 ? Color(0.5f, 0.25f, 0.25f) : Color(0.5f, 0, 0.5f)))
            << name;
        EXPECT_THAT(drawn.At(50, 30), IsAbout(Color(0, 0.5f, 0.5f))) << name;
    }
}

TEST_F(RendererTest, AThingBouncingOverAStillPictureKeepsWhatLiesBehindEachOfItsRegions)
{
    Bitmap noise(37, 53);
    for (int y = 0; y < noise.height; ++y)
    {
        for (int x = 0; x < noise.width; ++x)
            noise.Set(x, y, Color(Random::Value(), Random::Value(), Random::Value()));
    }
    const TexturePtr picture = Texture::FromBitmap(noise);
    Color tint = Color::White();
    const auto list = [&](float y) {
        DrawList drawn(Fade::Size);
        drawn.Add(DrawItem::Filling(Fade::Size, picture, tint, BlendMode::Alpha));
        DrawItem cursor = DrawItem::Filling({12, 10}, nullptr, Blue.WithAlpha(0.6f), BlendMode::Alpha);
        cursor.toPixels = Fade::Moved({100, y});
        cursor.clip = {0, 0, Fade::Size.width, Fade::Size.height};
        drawn.Add(std::move(cursor));
        return drawn;
    };
    Painting keeping(true, true), plain(false, true);
    const TexturePtr target = Texture::CreateTarget(Fade::Size.width, Fade::Size.height);
    const TexturePtr reference = Texture::CreateTarget(Fade::Size.width, Fade::Size.height);
    // Up and down, as a line's cursor: each drawing damages where it was and where it is, regions that overlap.
    const std::vector<float> bounce{40, 41, 43, 44, 46, 46, 44, 43, 41, 40};
    for (int round = 0; round < 3; ++round)
    {
        // The picture changes once: what was kept of it no longer holds.
        if (round == 2)
            tint = Color(1, 0.7f, 1);
        for (std::size_t step = 0; step < bounce.size(); ++step)
        {
            const DrawList drawn = list(bounce[step]);
            keeping.Paint(drawn, target);
            plain.Paint(drawn, reference);
            ASSERT_TRUE(Graphics::ReadPixels(target) == Graphics::ReadPixels(reference))
                << "round " << round << ", step " << step;
        }
        // Every region of the bounce is kept apart, over the same picture.
        const auto holdsThePicture = [&](const Painter::Underlay& underlay) {
            return underlay.hashes == std::vector{list(0).Items().front().hash};
        };
        EXPECT_EQ(std::ranges::count_if(keeping.kept.underlays, holdsThePicture), 4) << "round " << round;
    }
}

TEST_F(RendererTest, LettersTypedOneBesideAnotherKeepNothingBehindThemButWhatChangesAgainDoes)
{
    const TexturePtr picture = Texture::FromBitmap(RandomPicture(37, 53, 1));
    // Letters that share a column with the one before, as glyphs' margins do, the last one perhaps in another colour.
    const auto list = [&](int letters, Color last) {
        DrawList drawn(Fade::Size);
        drawn.Add(DrawItem::Filling(Fade::Size, picture, Color::White(), BlendMode::Alpha));
        for (int letter = 0; letter < letters; ++letter)
        {
            const Color colour = letter + 1 == letters ? last : Blue.WithAlpha(0.6f);
            DrawItem item = DrawItem::Filling({11, 14}, nullptr, colour, BlendMode::Alpha);
            item.toPixels = Fade::Moved({10.0f + 10.0f * static_cast<float>(letter), 40});
            item.clip = {0, 0, Fade::Size.width, Fade::Size.height};
            drawn.Add(std::move(item));
        }
        return drawn;
    };
    Painting keeping(true, true), plain(false, true);
    const TexturePtr target = Texture::CreateTarget(Fade::Size.width, Fade::Size.height);
    const TexturePtr reference = Texture::CreateTarget(Fade::Size.width, Fade::Size.height);
    const auto paint = [&](const DrawList& drawn, const std::string& what) {
        keeping.Paint(drawn, target);
        plain.Paint(drawn, reference);
        ASSERT_TRUE(Graphics::ReadPixels(target) == Graphics::ReadPixels(reference)) << what;
    };
    const std::uint64_t pictureHash = list(0, Blue).Items().front().hash;
    const auto keptBehind = [&] {
        return std::ranges::count_if(keeping.kept.underlays, [&](const Painter::Underlay& underlay) {
            return !underlay.hashes.empty() && underlay.hashes.front() == pictureHash;
        });
    };
    for (int letters = 0; letters <= 12; ++letters)
        paint(list(letters, Blue.WithAlpha(0.6f)), fmt::format("{} letters", letters));
    EXPECT_EQ(keptBehind(), 0);

    // The last one pulsing where it is, as a cursor would.
    for (const float alpha : {0.2f, 0.4f, 0.6f, 0.8f})
        paint(list(12, Green.WithAlpha(alpha)), fmt::format("pulsing at {}", alpha));
    EXPECT_EQ(keptBehind(), 1);
}

TEST_F(RendererTest, ALineTypedLetterByLetterLooksAsIfDrawnAfresh)
{
    Service<Screen>().SetSize({750, 1334});
    const Ref<Patch> backdrop = AddPatch(canvas, Color::White(), {0, 0}, {750, 1334});
    backdrop->texture = Texture::FromBitmap(RandomPicture(750, 1334, 1));
    // Over two lines, with a shadow, each letter drawn within its own pixels and the glyphs beside it.
    const auto line = SceneObject::Create("Line", canvas);
    line->SetAnchoredPosition({0, 200});
    line->SetSize({420, 120});
    const auto text = line->AddComponent<Text>();
    text->SetStyle({.size = 30, .wrap = true});
    text->SetColor(Color(1, 0.9f, 0.8f));
    line->AddComponent<Shadow>()->SetDistance({2, -2});
    const std::string words = "Letters typed one by one, as a story tells its lines.";
    for (std::size_t letters = 1; letters <= words.size(); ++letters)
    {
        text->SetText(words.substr(0, letters));
        const Bitmap drawn = Graphics::CaptureScreen();
        ASSERT_EQ(LargestDifference(drawn, DrawnAfresh()), 0) << letters << " letters";
    }
}

TEST_F(RendererTest, LinesTypedOverAWindowStartEachLetterFromACopyOfWhatLiesBehindThem)
{
    Service<Screen>().SetSize({750, 1334});
    const Ref<Patch> backdrop = AddPatch(canvas, Color::White(), {0, 0}, {750, 1334});
    backdrop->texture = Texture::FromBitmap(RandomPicture(750, 1334, 1));
    // A translucent body behind the window's left half, and the window in front of it.
    const Ref<Patch> body = AddPatch(canvas, Color::White(), {-250, -200}, {300, 900});
    body->texture = Texture::FromBitmap(RandomPicture(300, 900, 0.6f));
    const Ref<Patch> window = AddPatch(canvas, Blue.WithAlpha(0.7f), {0, -450}, {700, 280});
    const auto line = SceneObject::Create("Line", canvas);
    line->SetAnchoredPosition({0, -450});
    line->SetSize({600, 200});
    const auto text = line->AddComponent<Text>();
    text->SetStyle({.size = 30, .wrap = true});
    text->SetColor(Color(1, 0.9f, 0.8f));
    line->AddComponent<Shadow>()->SetDistance({2, -2});
    const auto matches = [&](const std::string& what) {
        ASSERT_EQ(LargestDifference(Graphics::CaptureScreen(), DrawnAfresh()), 0) << what;
    };
    matches("the window");

    const Renderer& renderer = Service<Renderer>();
    struct Typed
    {
        /// Letters whose frame painted rows of the window whole, to be kept.
        int widened = 0;
        /// Letters that started from a copy kept behind the text.
        int restored = 0;
    };
    // Mid-line the body and then the backdrop may change: the copy then no longer holds what lies behind the text, and
    // is made again.
    const auto type = [&](const std::string& words, std::size_t bodyChangesAt, std::size_t backdropChangesAt) {
        Typed typed;
        std::uint64_t used = 0;
        for (std::size_t letters = 1; letters <= words.size(); ++letters)
        {
            for (const auto& [changed, at, size, alpha] :
                 {std::tuple(body, bodyChangesAt, PixelSize{300, 900}, 0.6f),
                  std::tuple(backdrop, backdropChangesAt, PixelSize{750, 1334}, 1.0f)})
            {
                if (letters != at)
                    continue;
                changed->texture = Texture::FromBitmap(RandomPicture(size.width, size.height, alpha));
                changed->Invalidate();
                matches(fmt::format("changed before letter {}", letters));
            }
            text->SetText(words.substr(0, letters));
            matches(fmt::format("{} letters", letters));
            const bool widened = std::ranges::any_of(renderer.Redrawn(), [](PixelRect r) { return r.Area() > 10000; });
            const std::vector<Painter::Underlay>& copies = renderer.Kept().textAreas;
            const std::uint64_t lastUsed =
                copies.empty() ? 0 : std::ranges::max(copies, {}, &Painter::Underlay::painted).painted;
            typed.widened += widened ? 1 : 0;
            typed.restored += !widened && std::exchange(used, lastUsed) != lastUsed ? 1 : 0;
        }
        return typed;
    };

    // The first letter of each row, the first after a change and one taller than those before it paint the rows so
    // far; all others start from a copy, over the body or beside it.
    const std::string words = "Letters typed one by one over a window, as a story tells its lines to the end.";
    const Typed first = type(words, 25, 50);
    EXPECT_LE(first.widened, 6);
    EXPECT_GE(first.restored, 55);

    // The window itself changes and the line is cleared away: the next line's letters start from a copy made again.
    window->SetColor(Green.WithAlpha(0.7f));
    matches("the new window");
    text->SetText("");
    matches("the line cleared");
    const Typed second = type("Lines typed once more.", 0, 0);
    EXPECT_LE(second.widened, 4);
    EXPECT_GE(second.restored, 15);
}

TEST_F(RendererTest, FadesAndBlinksOverAPictureLookAsIfDrawnAfresh)
{
    Service<Screen>().SetSize({750, 1334});
    Bitmap noise = RandomPicture(23, 41, 1);
    const Ref<Patch> backdrop = AddPatch(canvas, Color::White(), {0, 0}, {750, 1334});
    backdrop->texture = Texture::FromBitmap(noise);
    // A badge on the backdrop, in a mask.
    const Ref<Patch> badge = AddPatch(canvas, Green.WithAlpha(0.5f), {-200, 200}, {200, 200});
    badge->Owner()->AddComponent<Mask>();
    const Ref<Patch> mark = AddPatch(badge->Owner(), Red, {60, 60}, {200, 200});
    // A character: a translucent body and its eyes, in a group that fades.
    const auto character = SceneObject::Create("Character", canvas)->AddComponent<CanvasGroup>();
    const Ref<Patch> body = AddPatch(character->Owner(), Color::White(), {0, -60}, {600, 1200});
    body->texture = Texture::FromBitmap(RandomPicture(17, 29, 0.6f));
    const Ref<Patch> eyes = AddPatch(character->Owner(), Color::White(), {0, 300}, {250, 200});
    const TexturePtr open = Texture::FromBitmap(RandomPicture(9, 7, 1)), shut = Texture::FromBitmap(Bitmap(9, 7, Red));
    eyes->texture = open;
    // A message window in front, whose text lies in a mask.
    const Ref<Patch> window = AddPatch(canvas, Blue.WithAlpha(0.7f), {0, -500}, {700, 280});
    window->Owner()->AddComponent<Mask>();
    const Ref<Patch> text = AddPatch(window->Owner(), Green, {-200, 0}, {200, 60});

    for (int frame = 0; frame < 40; ++frame)
    {
        character->SetAlpha(std::min(static_cast<float>(frame + 1) / 16, 1.0f));
        if (frame >= 16)
        {
            eyes->texture = frame % 6 < 2 ? shut : open;
            eyes->Invalidate();
        }
        switch (frame % 10)
        {
        case 3: backdrop->SetColor(Color(1, 0.7f + static_cast<float>(frame) / 200, 1)); break;
        case 5:
            noise.Set(11, 20, Blue);
            noise.Set(3, 30, Green);
            backdrop->texture->Load(noise);
            break;
        case 1: mark->Owner()->SetAnchoredPosition({static_cast<float>(frame * 2), 60}); break;
        case 7: text->Owner()->SetAnchoredPosition({static_cast<float>(frame * 5 - 200), 0}); break;
        case 8: window->Owner()->SetAnchoredPosition({0, static_cast<float>(-500 + frame * 3)}); break;
        default: break;
        }
        // The software renderer's shortcut for rectangles copies a picture without a tint a few steps apart from
        // shading it, so this compares like with like.
        ASSERT_LE(LargestDifference(Graphics::CaptureScreen(), DrawnAfresh(true)), 2) << "frame " << frame;
    }
}

TEST_F(RendererTest, PicturesAndTextFadingLookAsIfTintedAtTheirAlpha)
{
    Service<Screen>().SetSize({750, 1334});
    const Ref<Patch> backdrop = AddPatch(canvas, Color::White(), {0, 0}, {750, 1334});
    backdrop->texture = Texture::FromBitmap(RandomPicture(750, 1334, 1));
    // A group that fades: opaque pictures texel for texel and scaled, a translucent one, and text.
    const auto group = SceneObject::Create("Group", canvas)->AddComponent<CanvasGroup>();
    const Ref<Patch> opaque = AddPatch(group->Owner(), Color::White(), {-200, 300}, {200, 200});
    opaque->texture = Texture::FromBitmap(RandomPicture(200, 200, 1));
    const Ref<Patch> scaled = AddPatch(group->Owner(), Color::White(), {150, 300}, {300, 300});
    scaled->texture = Texture::FromBitmap(RandomPicture(19, 13, 1));
    // Filtered, it would differ as much at full opacity: the software renderer filters a picture without a tint a few
    // steps apart from one that it shades.
    scaled->texture->filter = TextureFilter::Point;
    const Ref<Patch> translucent = AddPatch(group->Owner(), Color::White(), {-150, -100}, {300, 300});
    translucent->texture = Texture::FromBitmap(RandomPicture(300, 300, 0.6f));
    std::vector<std::uint8_t> coverage(16 * 8);
    for (std::size_t texel = 0; texel < coverage.size(); ++texel)
        coverage[texel] = static_cast<std::uint8_t>(texel * 37 % 256);
    const Ref<Glyphs> text = SceneObject::Create("Glyphs", group->Owner())->AddComponent<Glyphs>();
    text->page = Texture::FromRawData(16, 8, TextureFormat::Alpha8, coverage);
    text->Owner()->SetAnchoredPosition({150, -100});
    // A mask of an opaque picture, whose alpha cuts out its shape.
    const Ref<Patch> window = AddPatch(group->Owner(), Color::White(), {250, -400}, {200, 200});
    window->texture = Texture::FromBitmap(RandomPicture(200, 200, 1));
    window->Owner()->AddComponent<Mask>();
    AddPatch(window->Owner(), Red, {50, 50}, {200, 200});
    // And a picture fading by its own colour, outside the group.
    const Ref<Patch> own = AddPatch(canvas, Color::White(), {0, -450}, {200, 200});
    own->texture = Texture::FromBitmap(RandomPicture(200, 200, 1));

    // A material of the default shader's source keeps a picture tinted, as every one was before.
    Shader::Register({.name = "Test/Tinted", .source{BuiltInShaders::TexturedSource}});
    const std::vector<Ref<Drawable>> fading{opaque, scaled, translucent, text, own};
    const auto tintedAlike = [&] {
        for (const Ref<Drawable>& drawable : fading)
            drawable->SetMaterial(Material::Create("Test/Tinted"));
        const Bitmap tinted = Graphics::CaptureScreen();
        for (const Ref<Drawable>& drawable : fading)
            drawable->SetMaterial(nullptr);
        return tinted;
    };

    // The translucent one, fading over what does not, is blended from a composite of it over that, which rounds once
    // more: within two steps of its tint, where the others lie within one.
    const auto withoutTranslucent = [&](Bitmap picture) {
        const DrawList list(SceneSurvey::OfScreen());
        const auto item = std::ranges::find(list.Items(), translucent->texture, &DrawItem::texture);
        const PixelRect bounds = item->bounds;
        for (int y = bounds.y; y < bounds.y + bounds.height; ++y)
        {
            // Rows from the top.
            const std::size_t first = (std::size_t(picture.height - 1 - y) * picture.width + bounds.x) * 4;
            std::fill_n(picture.pixels.begin() + first, bounds.width * 4, 0);
        }
        return picture;
    };

    // Frame by frame, each drawn over what the large underlay keeps of the backdrop.
    for (const float alpha : {0.02f, 0.1f, 0.37f, 0.5f, 0.63f, 0.8f, 0.99f, 1.0f})
    {
        group->SetAlpha(alpha);
        own->SetColor(Color::White().WithAlpha(1.02f - alpha));
        const Bitmap drawn = Graphics::CaptureScreen();
        EXPECT_EQ(LargestDifference(drawn, DrawnAfresh()), 0) << alpha;
        const Bitmap tinted = tintedAlike();
        EXPECT_LE(LargestDifference(drawn, tinted), 2) << alpha;
        EXPECT_LE(LargestDifference(withoutTranslucent(drawn), withoutTranslucent(tinted)), 1) << alpha;
    }
}

/// A round of random colours, clear at its corners, as a sparkle beside a prompt.
Bitmap RoundSparkle(int side = 64)
{
    Bitmap round(side, side);
    const float middle = static_cast<float>(side - 1) / 2, radius = static_cast<float>(side) * 0.375f;
    for (int y = 0; y < side; ++y)
    {
        for (int x = 0; x < side; ++x)
        {
            const float reach = std::max(0.0f, 1 - glm::distance(Vec2(x, y), Vec2(middle)) / radius);
            round.Set(x, y, Color(Random::Value(), Random::Value(), Random::Value(), reach));
        }
    }
    return round;
}

TEST_F(RendererTest, APromptFadingToAndFroIsDrawnInOneDrawFromACopyOfItsGlyphsAndPicturesAsFromThem)
{
    // In the group, tinted pictures shrunk a little, at fractions of a pixel, either side of a text with its shadow.
    const auto group = AddPromptBand();
    const TexturePtr sparkle = Texture::FromBitmap(RoundSparkle());
    for (const Vec2 at : {Vec2(-138.3f, -300.6f), Vec2(-141.8f, -296.15f), Vec2(-136.1f, -303.3f),
                          Vec2(141.45f, -299.2f), Vec2(138, -302.7f), Vec2(139.6f, -297.35f)})
        AddPatch(group->Owner(), Color(1, 0.7f, 0.8f), at, {57.4f, 55.7f})->texture = sparkle;
    AddPromptWords(group->Owner());

    // The very pixels, with the software renderer's fast path or without, as the drawing check runs: the copy is
    // sampled at the fractions of a texel that the page and the picture are.
    const Painter::FadingCopies& fadings = Service<Renderer>().Kept().fadings;
    std::vector<float> alphas{1, 0.8f, 0.37f, 0.02f};
    for (int step = 1; step <= 24; ++step)
        alphas.push_back(0.5f + 0.5f * std::cos(static_cast<float>(step) * 0.7f));
    for (std::size_t frame = 0; frame < alphas.size(); ++frame)
    {
        group->SetAlpha(alphas[frame]);
        const auto [drawn, drawnWith] = CaptureCountingDraws();
        EXPECT_EQ(LargestDifference(drawn, DrawnAfresh()), 0) << "frame " << frame;
        // Drawn whole, then where it changes again, keeping what lies behind, then over that underlay, from the pages
        // and pictures, then once drawn again in another colour, from the copy, in one draw.
        EXPECT_EQ(fadings.copies.size(), frame < 4 ? 0u : 1u) << "frame " << frame;
        if (frame > 4)
            EXPECT_EQ(drawnWith, 1u) << "frame " << frame;
    }

    // Each quad drawn from the copy is cut to its ink, the glyphs' clear margins and the pictures' clear corners left
    // out: the outermost rows and columns of the texels that it takes each hold some.
    const Painter::FadingCopy& copy = fadings.copies.front();
    const Bitmap texels = Graphics::ReadPixels(copy.pixels);
    const auto isInked = [&](int x, int y) { return texels.At(x, texels.height - 1 - y).a > 0; };
    for (const DrawItem& item : copy.items)
    {
        const std::vector<Vertex>& corners = item.surface->mesh.vertices;
        ASSERT_EQ(corners.size() % 4, 0u);
        for (std::size_t first = 0; first < corners.size(); first += 4)
        {
            // The texels whose centres the quad's pixels' centres fall on.
            const glm::ivec2 low(glm::ceil(corners[first].uv * copy.pixels->Size() - 0.5f));
            const glm::ivec2 high = glm::ivec2(glm::ceil(corners[first + 2].uv * copy.pixels->Size() - 0.5f)) - 1;
            const auto anyAlong = [&](glm::ivec2 from, glm::ivec2 step, int count) {
                for (int at = 0; at < count; ++at)
                {
                    if (isInked(from.x + step.x * at, from.y + step.y * at))
                        return true;
                }
                return false;
            };
            const glm::ivec2 span = high - low + 1;
            EXPECT_TRUE(anyAlong(low, {1, 0}, span.x) && anyAlong({low.x, high.y}, {1, 0}, span.x) &&
                        anyAlong(low, {0, 1}, span.y) && anyAlong({high.x, low.y}, {0, 1}, span.y))
                << "quad " << first / 4 << " of " << corners.size() / 4 << " at " << low.x << ", " << low.y;
        }
    }
}

TEST_F(RendererTest, AFadingPromptDrawnAgainOverItsUnderlayIsBlendedInMemoryToTheRenderersPixels)
{
    // In the group, tinted pictures either side, one at whole pixels and one shrunk at fractions of a pixel, and a
    // text with its shadow.
    const auto group = AddPromptBand();
    const TexturePtr sparkle = Texture::FromBitmap(RoundSparkle());
    AddPatch(group->Owner(), Color(1, 0.7f, 0.8f), {-140, -300}, {56, 54})->texture = sparkle;
    AddPatch(group->Owner(), Color(0.9f, 1, 0.6f), {140.25f, -299.4f}, {57, 55.5f})->texture = sparkle;
    const Ref<Text> text = AddPromptWords(group->Owner());

    std::vector<float> alphas{1, 0.8f, 0.37f, 0.02f, 0.6f};
    for (int step = 1; step <= 40; ++step)
        alphas.push_back(0.5f + 0.5f * std::cos(static_cast<float>(step) * 0.61f));
    for (std::size_t frame = 0; frame < alphas.size(); ++frame)
    {
        group->SetAlpha(alphas[frame]);
        const auto [drawn, drawnWith] = CaptureCountingDraws();
        // The renderer's very pixels, with its fast path or without, as the drawing check runs.
        EXPECT_EQ(LargestDifference(drawn, DrawnAfresh()), 0) << "frame " << frame;
        EXPECT_TRUE(ReadBackMatches(drawn)) << "frame " << frame;
        // Once copied, no draw: blended over the underlay in memory.
        if (frame > 4)
            EXPECT_EQ(drawnWith, 0u) << "frame " << frame;
    }

    // Another text is drawn by the renderer again, and the window reads it from the picture.
    text->SetText("Tap AWAY");
    const auto [retyped, retypedWith] = CaptureCountingDraws();
    EXPECT_GT(retypedWith, 0u);
    EXPECT_EQ(LargestDifference(retyped, DrawnAfresh()), 0);
    EXPECT_TRUE(ReadBackMatches(retyped));
}

TEST_F(RendererTest, APictureBouncingAtWholePixelsIsPutAgainAsTheRendererDrewItOverTheSameItems)
{
    Service<Screen>().SetSize({750, 1334});
    AddPatch(canvas, Color::White(), {0, 0}, {750, 1334})->texture = Texture::FromBitmap(RandomPicture(750, 1334, 1));
    const Ref<Patch> band = AddPatch(canvas, Color(0.2f, 0.1f, 0.3f, 0.6f), {0, -300}, {660, 96});
    band->texture = Texture::FromBitmap(RandomPicture(64, 16, 0.8f));
    const Ref<Image> mark = SceneObject::Create("Mark", canvas)->AddComponent<Image>();
    mark->SetSprite(Sprite::Create(Texture::FromBitmap(RoundSparkle(30))));
    mark->Owner()->SetSize({30, 30});
    // Tinted, as a drawing afresh tints every picture: untinted, the renderer's fast path filters it a step apart.
    mark->SetColor(Color(1, 0.9f, 0.95f));
    mark->SetSnapsToPixels(true);
    // Bouncing as a page's cursor does, by fractions of a pixel, over five whole places, eight frames a turn.
    const Vec2 origin(200.3f, -296.6f);
    const auto placeAt = [&](int frame) {
        const float turn = static_cast<float>(frame) * std::numbers::pi_v<float> / 4;
        mark->Owner()->SetAnchoredPosition(origin + Vec2(0, 3.5f * (std::cos(turn) - 1)));
    };
    // Each of its regions drawn once, then once more and read back, is put from the third turn on; so again once what
    // lies behind has changed, and the pixels put before no longer serve.
    constexpr int Changed = 35;
    const auto isPut = [](int frame) { return (frame > 17 && frame < Changed) || frame > Changed + 16; };
    for (int frame = 0; frame < 60; ++frame)
    {
        if (frame == Changed)
            band->SetColor(Color(0.3f, 0.1f, 0.2f, 0.7f));
        placeAt(frame);
        const auto [drawn, drawnWith] = CaptureCountingDraws();
        EXPECT_EQ(LargestDifference(drawn, DrawnAfresh()), 0) << "frame " << frame;
        EXPECT_TRUE(ReadBackMatches(drawn)) << "frame " << frame;
        if (isPut(frame))
            EXPECT_EQ(drawnWith, 0u) << "frame " << frame;
    }

    // At whole pixels: as the picture drawn unsnapped where its place rounds to.
    mark->SetSnapsToPixels(false);
    mark->Owner()->SetAnchoredPosition(glm::round(origin));
    const Bitmap unsnapped = DrawnAfresh();
    mark->SetSnapsToPixels(true);
    mark->Owner()->SetAnchoredPosition(origin);
    EXPECT_EQ(LargestDifference(DrawnAfresh(), unsnapped), 0);
}

/// Darkens the texels of the rectangle "_Area" where "_Marked" is set, and draws green where "_Green" is. The clamps
/// keep a software renderer off its fast path, which gets such products wrong.
constexpr const char* ConfinedSource = R"(
uniform vec4 _Area;
uniform float _Shade;

vec4 Shade()
{
#ifdef GREEN
    return vec4(0.0, 1.0, 0.0, 1.0) * clamp(tint.a, 0.0, 1.0);
#endif
    vec4 color = Sample(uv) * clamp(tint, 0.0, 1.0);
#ifdef SHADED
    color.rgb *= _Shade;
#endif
#ifdef MARKED
    vec2 within = (uv - _Area.xy) / _Area.zw;
    if (all(greaterThanEqual(within, vec2(0.0))) && all(lessThanEqual(within, vec2(1.0))))
        color *= 0.25;
#endif
    return color;
})";

std::optional<Shader::Confined> ConfinedToArea(const Material& material)
{
    if (material.GetInt("_Marked") == 0)
        return std::nullopt;
    const MaterialPtr elsewhere =
        material.CloneWith("_Marked", 0)->CloneWith("_Green", material.GetInt("_GreenElsewhere"));
    const Vec4 area = material.GetVector("_Area");
    return Shader::Confined{{area.x, area.y, area.z, area.w}, elsewhere};
}

TEST_F(RendererTest, AShaderConfinedToARectangleLooksAsIfDrawnWholeWithIt)
{
    Shader::Register({.name = "Test/Confined",
                      .source = ConfinedSource,
                      .definitions =
                          [](const Material& material) {
                              return std::string(material.GetInt("_Marked") ? "#define MARKED\n" : "") +
                                     (material.GetInt("_Green") ? "#define GREEN\n" : "");
                          },
                      .confine = ConfinedToArea});
    Bitmap noise(37, 29);
    for (int y = 0; y < noise.height; ++y)
    {
        for (int x = 0; x < noise.width; ++x)
            noise.Set(x, y, Color(Random::Value(), Random::Value(), Random::Value(), Random::Value()));
    }
    AddPatch(canvas, Blue, {0, 0}, {750, 1400});
    const Ref<Patch> picture = AddPatch(canvas, Color::White().WithAlpha(0.6f), {13.7f, -21.3f}, {520, 610});
    picture->texture = Texture::FromBitmap(noise);
    const MaterialPtr material = Material::Create("Test/Confined");
    material->SetInt("_Marked", 1);
    material->SetVector("_Area", {0.3f, 0.25f, 0.35f, 0.4f});
    picture->SetMaterial(material);
    const Ref<Patch> small = AddPatch(canvas, Red.WithAlpha(0.5f), {0, 0}, {40, 40});

    // The small patch redraws a region across the rectangle's edge, or inside it, or outside.
    for (const Vec2 place : {Vec2(0, 0), Vec2(-35, -60), Vec2(90, 100), Vec2(-220, 250), Vec2(-35, 60)})
    {
        small->Owner()->SetAnchoredPosition(place);
        EXPECT_TRUE(Graphics::CaptureScreen() == DrawnAfresh()) << place.x << " " << place.y;
    }
    picture->Owner()->SetLocalRotation({0, 0, 10});
    EXPECT_TRUE(Graphics::CaptureScreen() == DrawnAfresh());
    picture->Owner()->SetLocalRotation({0, 0, 0});
    // A rectangle far beyond the picture, or none at all.
    for (const Vec4 area : {Vec4(-1e30f, 0.25f, 2e30f, 0.4f), Vec4(std::numeric_limits<float>::quiet_NaN())})
    {
        material->SetVector("_Area", area);
        EXPECT_TRUE(Graphics::CaptureScreen() == DrawnAfresh()) << area.x;
    }
    material->SetVector("_Area", {0.3f, 0.25f, 0.35f, 0.4f});

    // Only the rectangle's pixels are drawn with the material itself.
    material->SetInt("_GreenElsewhere", 1);
    EXPECT_EQ(Seen({13.7f, -21.3f}), DrawnAfresh().At(77, 137));
    EXPECT_THAT(Seen({-200, -250}), IsAbout(Color(0, 0.6f, 0.4f)));
    EXPECT_THAT(Seen({200, 250}), IsAbout(Color(0, 0.6f, 0.4f)));
}

TEST_F(RendererTest, AScaledConfinedPictureIsDrawnFromACopyAtItsPlaceAsIfDrawnWhole)
{
    Service<Screen>().SetSize({750, 1334});
    Shader::Register(
        {.name = "Test/ConfinedKeepsClear",
         .source = ConfinedSource,
         .definitions =
             [](const Material& material) { return std::string(material.GetInt("_Marked") ? "#define MARKED\n" : ""); },
         .confine = ConfinedToArea,
         .keepsClear = [](const Material&) { return true; }});
    AddPatch(canvas, Blue, {0, 0}, {750, 1400});
    // A fading body, scaled from its picture, the costly part of its shader over a patch at its top right.
    const Ref<Patch> picture = AddPatch(canvas, Color::White(), {13.7f, -21.3f}, {520, 610});
    picture->texture = Texture::FromBitmap(RandomPicture(37, 29, 0.7f));
    const MaterialPtr material = Material::Create("Test/ConfinedKeepsClear");
    material->SetInt("_Marked", 1);
    material->SetVector("_Area", {0.6f, 0.6f, 0.3f, 0.3f});
    picture->SetMaterial(material);
    const Renderer& renderer = Service<Renderer>();
    const auto placedCopies = [&] {
        return std::ranges::count_if(renderer.Kept().copies, &Painter::ScaledCopy::isPlaced);
    };
    // Its left part, which the costly part never reaches.
    const PixelRect plain{135, 420, 130, 540};

    for (const auto& [place, alpha] : {std::pair(Vec2(13.7f, -21.3f), 0.3f), std::pair(Vec2(13.7f, -21.3f), 0.8f),
                                       std::pair(Vec2(-40.25f, 7.5f), 0.55f), std::pair(Vec2(0, 0), 0.95f)})
    {
        picture->Owner()->SetAnchoredPosition(place);
        picture->SetColor(Color::White().WithAlpha(alpha));
        // Drawing it leaves nothing changed for the next frame to survey afresh.
        const std::uint64_t revision = Runtime::Current().Revision();
        const Bitmap drawn = Graphics::CaptureScreen();
        EXPECT_EQ(Runtime::Current().Revision(), revision);
        EXPECT_TRUE(drawn == DrawnAfresh()) << place.x << " " << alpha;
        EXPECT_GE(placedCopies(), 1) << place.x << " " << alpha;
        // Unconfined, drawn whole from the picture by the shader's plain variant. The copy is filtered the software
        // renderer's quicker way, and kept at a channel's precision, as a banner's copy is.
        material->SetInt("_Marked", 0);
        EXPECT_LE(LargestDifference(drawn.Crop(plain), Graphics::CaptureScreen().Crop(plain)), 3) << place.x;
        material->SetInt("_Marked", 1);
    }
    // Drawn whole again, as once its fade is over, it lets its copy go.
    material->SetInt("_Marked", 0);
    Graphics::CaptureScreen();
    picture->SetColor(Color::White());
    Graphics::CaptureScreen();
    EXPECT_EQ(placedCopies(), 0);
    material->SetInt("_Marked", 1);
    // Turned, it is drawn from the picture.
    picture->Owner()->SetLocalRotation({0, 0, 10});
    EXPECT_TRUE(Graphics::CaptureScreen() == DrawnAfresh());
}

TEST_F(RendererTest, AConfinedPicturesPlainPartLooksAsItsShaderDrawsItWhereThatIsAPlainTint)
{
    Service<Screen>().SetSize({750, 1334});
    // Outside its rectangle, the shader's shade amounts to a plain tint.
    const auto marked = [](const Material& material) {
        return std::string(material.GetInt("_Marked") ? "#define MARKED\n" : "") + "#define SHADED\n";
    };
    const auto asTint = [](const Material& material) -> std::optional<Color> {
        if (material.GetInt("_Marked"))
            return std::nullopt;
        const float shade = material.GetFloat("_Shade");
        return Color{shade, shade, shade, 1};
    };
    const auto keepsClear = [](const Material&) { return true; };
    Shader::Register({.name = "Test/ShadedAsTint",
                      .source = ConfinedSource,
                      .definitions = marked,
                      .asPlainTint = asTint,
                      .confine = ConfinedToArea,
                      .keepsClear = keepsClear});
    Shader::Register({.name = "Test/ShadedAlways",
                      .source = ConfinedSource,
                      .definitions = marked,
                      .confine = ConfinedToArea,
                      .keepsClear = keepsClear});
    AddPatch(canvas, Blue, {0, 0}, {750, 1400});
    const Ref<Patch> picture = AddPatch(canvas, Color::White(), {13.7f, -21.3f}, {520, 610});
    picture->texture = Texture::FromBitmap(RandomPicture(37, 29, 0.7f));
    // Its left part, which the costly part never reaches.
    const PixelRect plain{135, 420, 130, 540};
    const auto drawnWith = [&](const char* shader, float shade) {
        const MaterialPtr material = Material::Create(shader);
        material->SetInt("_Marked", 1);
        material->SetFloat("_Shade", shade);
        material->SetVector("_Area", {0.6f, 0.6f, 0.3f, 0.3f});
        picture->SetMaterial(material);
        const Bitmap drawn = Graphics::CaptureScreen();
        EXPECT_TRUE(drawn == DrawnAfresh()) << shader << " " << shade;
        return drawn.Crop(plain);
    };

    // Darkened, it is tinted as its material would shade it; brightened at full strength, a tint would be cut off.
    for (const auto& [shade, alpha] :
         {std::pair(0.5f, 0.6f), std::pair(1.0f, 0.6f), std::pair(1.5f, 0.6f), std::pair(1.5f, 1.0f)})
    {
        picture->SetColor(Color::White().WithAlpha(alpha));
        const Bitmap shaded = drawnWith("Test/ShadedAlways", shade);
        EXPECT_LE(LargestDifference(drawnWith("Test/ShadedAsTint", shade), shaded), 1) << shade << " " << alpha;
    }
}

/// Noise within a figure of `picture`'s size whose texels are none of them clear, and clear texels round it.
Bitmap FigureInMargins(int width, int height, PixelRect figure)
{
    Bitmap picture(width, height);
    for (int y = figure.y; y < figure.y + figure.height; ++y)
    {
        for (int x = figure.x; x < figure.x + figure.width; ++x)
            picture.Set(x, y, Color(Random::Value(), Random::Value(), Random::Value(), 0.2f + 0.8f * Random::Value()));
    }
    return picture;
}

/// A figure narrower in its upper rows than in its lower ones, as a standing character.
Bitmap StandingFigure()
{
    Bitmap picture = FigureInMargins(64, 96, {8, 40, 48, 50});
    const Bitmap head = FigureInMargins(64, 96, {24, 4, 16, 36});
    for (std::size_t texel = 0; texel < picture.pixels.size(); texel += 4)
    {
        if (head.pixels[texel + 3] != 0)
            std::copy_n(&head.pixels[texel], 4, &picture.pixels[texel]);
    }
    return picture;
}

/// The same pixels, updated into a texture, which then does not know where its clear texels lie.
TexturePtr WithoutShownTexels(const Bitmap& picture)
{
    const TexturePtr texture = Texture::Create(picture.width, picture.height);
    texture->Update({0, 0, picture.width, picture.height}, picture.pixels);
    return texture;
}

TEST_F(RendererTest, APictureKnowsTheSmallestRectangleOfItsTexelsThatAreNotClearOnceDecoded)
{
    const Bitmap figure = FigureInMargins(40, 30, {7, 3, 20, 11});
    const TexturePtr texture = Texture::FromBitmap(figure);
    TextureStorage& storage = texture->Storage();
    EXPECT_EQ(storage.ShownTexels(), std::nullopt);
    storage.Prepare();
    // From the bottom row.
    EXPECT_EQ(storage.ShownTexels(), PixelRect(7, 16, 20, 11));
    texture->Update({0, 0, 1, 1}, std::vector<std::uint8_t>(4));
    EXPECT_EQ(storage.ShownTexels(), std::nullopt);

    const TexturePtr clear = Texture::FromBitmap(Bitmap(8, 8));
    clear->Storage().Prepare();
    EXPECT_EQ(clear->Storage().ShownTexels(), PixelRect());
    const TexturePtr opaque = Texture::FromBitmap(RandomPicture(8, 8, 1));
    opaque->Storage().Prepare();
    EXPECT_EQ(opaque->Storage().ShownTexels(), std::nullopt);
}

TEST_F(RendererTest, APictureKnowsTheWidestOpaqueRunOfEachBandOfItsRowsAndTheRowsBeside)
{
    // Opaque but for a clear column, a translucent one, one translucent texel in the top band and another in its
    // lowest row, which the middle band reads too. The top band is of the rows that are left.
    Bitmap picture(10, 40);
    for (int y = 0; y < picture.height; ++y)
    {
        for (int x = 1; x < picture.width; ++x)
            picture.Set(x, y, Color(0.3f, 0.6f, 0.9f, x == 9 ? 0.5f : 1));
    }
    picture.Set(4, 3, Color(0.3f, 0.6f, 0.9f, 0.5f));
    picture.Set(2, 7, Color(0.3f, 0.6f, 0.9f, 0.5f));
    const TexturePtr texture = Texture::FromBitmap(picture);
    TextureStorage& storage = texture->Storage();
    storage.Prepare();
    // From the bottom row.
    EXPECT_THAT(storage.OpaqueRuns(),
                testing::ElementsAre(PixelRect(1, 0, 8, 16), PixelRect(3, 16, 6, 16), PixelRect(5, 32, 4, 8)));
    texture->Update({0, 0, 1, 1}, std::vector<std::uint8_t>(4));
    EXPECT_TRUE(storage.OpaqueRuns().empty());
}

/// A dialog's picture: a frame of noise, a texel clear in each corner, round an inside of one colour.
Bitmap Panel(int side, int frame, Color inside)
{
    Bitmap picture(side, side, inside);
    for (int y = 0; y < side; ++y)
    {
        for (int x = 0; x < side; ++x)
        {
            if (std::min({x, y, side - 1 - x, side - 1 - y}) < frame)
                picture.Set(x, y,
                            Color(Random::Value(), Random::Value(), Random::Value(), 0.3f + 0.7f * Random::Value()));
        }
    }
    for (const int x : {0, side - 1})
    {
        picture.Set(x, 0, Color::Clear());
        picture.Set(x, side - 1, Color::Clear());
    }
    return picture;
}

const Color PanelInside = Color::Rgb(0xFFFCF6);

TEST_F(RendererTest, APictureKnowsTheOneColourRoundItsMiddleOnceDecoded)
{
    const TexturePtr texture = Texture::FromFile(Panel(40, 6, PanelInside).EncodePng());
    TextureStorage& storage = texture->Storage();
    // From the bottom row; the whole inside, and any part of it.
    EXPECT_THAT(storage.PlainColourOf({6, 6, 28, 28}), testing::Optional(IsAbout(PanelInside)));
    EXPECT_THAT(storage.PlainColourOf({20, 9, 1, 3}), testing::Optional(IsAbout(PanelInside)));
    for (const PixelRect reachesTheFrame : {PixelRect{5, 6, 29, 28}, {6, 6, 28, 29}, {0, 0, 40, 40}, {}})
        EXPECT_EQ(storage.PlainColourOf(reachesTheFrame), std::nullopt);
    // Kept while it is unloaded, forgotten once it is updated.
    storage.Unload();
    EXPECT_THAT(storage.PlainColourOf({6, 6, 28, 28}), testing::Optional(IsAbout(PanelInside)));
    texture->Update({0, 0, 1, 1}, std::vector<std::uint8_t>(4));
    EXPECT_EQ(storage.PlainColourOf({6, 6, 28, 28}), std::nullopt);

    // A texel of another colour stops the inside short of it, on its side alone; a translucent middle has none.
    Bitmap spotted = Panel(40, 6, PanelInside);
    spotted.Set(30, 20, PanelInside.WithAlpha(0.99f));
    const TexturePtr withSpot = Texture::FromBitmap(spotted);
    EXPECT_THAT(withSpot->Storage().PlainColourOf({6, 6, 24, 28}), testing::Optional(IsAbout(PanelInside)));
    EXPECT_EQ(withSpot->Storage().PlainColourOf({6, 6, 25, 28}), std::nullopt);
    const TexturePtr translucent = Texture::FromBitmap(Panel(40, 6, PanelInside.WithAlpha(0.9f)));
    EXPECT_EQ(translucent->Storage().PlainColourOf({18, 18, 4, 4}), std::nullopt);
}

TEST_F(RendererTest, ASlicedPicturesCentreOfOneColourIsDrawnAsAFillAsItsTexelsDrawIt)
{
    Service<Screen>().SetSize({750, 1334});
    AddPatch(canvas, Color(0.9f, 0.95f, 1), {0, 0}, {750, 1334})->texture =
        Texture::FromBitmap(RandomPicture(75, 133, 1));
    // Its borders are four texels wider than its frame: filtering the centre reads the texel beside it, no further.
    const Bitmap panel = Panel(64, 8, PanelInside);
    const SpriteBorder border{12, 12, 12, 12};
    const auto spriteOf = [&](TexturePtr texture) {
        return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .border = border});
    };
    const Ref<CanvasGroup> group = SceneObject::Create("Group", canvas)->AddComponent<CanvasGroup>();
    const Ref<Image> image = SceneObject::Create("Panel", group->Owner())->AddComponent<Image>();
    const auto isFilled = [&] {
        const auto& surfaces = image->Bake(1)->surfaces;
        return surfaces.size() == 2 && surfaces[0].texture && !surfaces[1].texture;
    };
    struct Case
    {
        Vec2 position, size;
        float alpha;
        Color color;
        Image::Type type = Image::Type::Sliced;
    };
    // Enlarged off the pixel grid and on it, faded, tinted, small, and filled in part.
    const Case cases[] = {{{13.7f, -21.3f}, {520, 300}, 1, Color::White()},
                          {{0, 0}, {600, 800}, 0.55f, Color::White()},
                          {{-40.25f, 7.5f}, {300, 90}, 0.05f, Color(0.8f, 0.9f, 0.7f)},
                          {{0.5f, 0.5f}, {30, 40}, 0.97f, Color::White()},
                          {{3.3f, 0}, {400, 400}, 0.7f, Color::White().WithAlpha(0.8f), Image::Type::Filled}};
    for (const Case& each : cases)
    {
        image->Owner()->SetAnchoredPosition(each.position);
        image->Owner()->SetSize(each.size);
        image->SetColor(each.color);
        image->SetType(each.type);
        image->SetFillAmount(0.6f);
        group->SetAlpha(each.alpha);
        // Updated into its texture, it is drawn from its texels.
        image->SetSprite(spriteOf(WithoutShownTexels(panel)));
        const Bitmap fromTexels = Graphics::CaptureScreen();
        EXPECT_FALSE(isFilled());
        EXPECT_TRUE(fromTexels == DrawnAfresh(true)) << each.size.x;
        image->SetSprite(spriteOf(Texture::FromBitmap(panel)));
        const Bitmap drawn = Graphics::CaptureScreen();
        EXPECT_TRUE(isFilled()) << each.size.x;
        EXPECT_TRUE(drawn == DrawnAfresh(true)) << each.size.x;
        EXPECT_LE(LargestDifference(drawn, fromTexels), 1) << each.size.x;
    }

    // A texel of another colour where filtering the centre reads it, and beside that.
    struct Spot
    {
        int x;
        bool isFilled;
    };
    for (const Spot spot : {Spot{11, false}, {52, false}, {10, true}, {53, true}})
    {
        Bitmap spotted = panel;
        spotted.Set(spot.x, 30, Color(0.2f, 0.4f, 0.6f));
        image->SetSprite(spriteOf(Texture::FromBitmap(spotted)));
        EXPECT_EQ(isFilled(), spot.isFilled) << spot.x;
    }

    // Whatever takes its geometry as a picture keeps the centre drawn from its texels.
    image->SetSprite(spriteOf(Texture::FromBitmap(panel)));
    ASSERT_TRUE(isFilled());
    const Ref<Shadow> shadow = image->Owner()->AddComponent<Shadow>();
    EXPECT_FALSE(isFilled());
    shadow->SetEnabled(false);
    EXPECT_TRUE(isFilled());
    image->Owner()->AddComponent<Mask>();
    EXPECT_FALSE(isFilled());
    image->Owner()->GetComponent<Mask>()->SetEnabled(false);
    image->SetMaterial(Material::Create(Shader::GreyOut));
    EXPECT_FALSE(isFilled());
}

/// The screen drawn by a painter that keeps nothing from one frame to the next: each sliced picture from its slices.
Bitmap DrawnWithoutCopies(bool takesShortcuts = false)
{
    const DrawList list(SceneSurvey::OfScreen());
    const TexturePtr picture = Texture::CreateTarget(list.Size().width, list.Size().height);
    Painter painter(list, picture, Color::Black());
    painter.takesShortcuts = takesShortcuts;
    painter.Paint(list.Whole());
    return Graphics::ReadPixels(picture);
}

TEST_F(RendererTest, ASlicedPictureInFrontOfAFadeIsDrawnFromACopyAtItsPlaceAsFromItsSlices)
{
    Service<Screen>().SetSize({750, 1334});
    AddPatch(canvas, Color::White(), {0, 0}, {750, 1334})->texture = Texture::FromBitmap(RandomPicture(75, 133, 1));
    // A figure recoloured in each frame behind a message window, narrower than the window: the window is drawn again
    // in each frame, in part.
    const Ref<Patch> figure = AddPatch(canvas, Color::White(), {20, -100}, {634, 900});
    figure->texture = Texture::FromBitmap(RandomPicture(90, 120, 0.8f));
    const Ref<Image> window = SceneObject::Create("Window", canvas)->AddComponent<Image>();
    window->SetSprite(std::make_shared<Sprite>(
        Sprite{.texture = Texture::FromBitmap(RandomPicture(64, 60, 0.85f)), .border = {28, 27, 28, 27}}));
    window->SetType(Image::Type::Sliced);
    window->Owner()->SetSize({722, 286});
    const Painter::ScaledCopies& slices = Service<Renderer>().Kept().slices.copies;
    const char* const perf = std::getenv("LP_PERF");
    const bool fastPathIsOff = perf && std::string_view(perf).find("no_rast_linear") != std::string_view::npos;
    struct Case
    {
        Vec2 position;
        Color color;
        /// In each frame.
        Vec2 move;
        /// Of the window's slices at its place, drawn from since the case before.
        std::size_t copies;
    };
    // On whole pixels, then off them, tinted, moving by whole pixels, and at another place.
    const Case cases[] = {{{0, -500}, Color::White(), {0, 0}, 1},
                          {{0.5f, -500}, Color::White(), {0, 0}, 0},
                          {{0, -500}, Color(0.9f, 0.95f, 1), {0, 0}, 0},
                          {{0, -520}, Color::White(), {0, 3}, 0},
                          {{10, -481}, Color::White(), {0, 0}, 1}};
    std::vector<TexturePtr> made;
    for (const Case& each : cases)
    {
        window->Owner()->SetAnchoredPosition(each.position);
        window->SetColor(each.color);
        const std::size_t before = made.size();
        for (const float shade : {0.1f, 0.35f, 0.6f, 0.85f, 1.0f})
        {
            window->Owner()->SetAnchoredPosition(window->Owner()->AnchoredPosition() + each.move);
            figure->SetColor(Color(1, shade, 1 - shade / 2));
            // The very pixels, the window's outside the region drawn again included; on the software renderer's fast
            // path, which steps through a scaled picture from the corner of each region drawn, within a step.
            const Bitmap drawn = Graphics::CaptureScreen();
            EXPECT_LE(LargestDifference(drawn, DrawnWithoutCopies(!fastPathIsOff)), fastPathIsOff ? 0 : 1)
                << each.position.x << " at " << shade;
            for (const Painter::ScaledCopy& copy : slices)
            {
                if (copy.drawnIn == Service<Renderer>().Kept().generation && std::ranges::count(made, copy.pixels) == 0)
                    made.push_back(copy.pixels);
            }
        }
        EXPECT_EQ(made.size() - before, each.copies) << each.position.x;
    }
    // Once it leaves the screen, so does its copy.
    window->SetEnabled(false);
    Graphics::CaptureScreen();
    EXPECT_TRUE(slices.empty());
}

TEST_F(RendererTest, ACardReachingBeyondTheScreenIsDrawnApartSoThatTheCardsOfItsListLookAsDrawnAfresh)
{
    Service<Screen>().SetSize({750, 1334});
    AddPatch(canvas, Blue, {0, 0}, {750, 1400})->texture = Texture::FromBitmap(RandomPicture(75, 133, 1));
    // The sliced cards of a list come to rest off the pixel grid, as an event list does, each slice scaled.
    const auto sprite = std::make_shared<Sprite>(Sprite{.texture = Texture::FromBitmap(RandomPicture(48, 48, 0.9f)),
                                                        .unitsPerPixel = {1.5f, 1.5f},
                                                        .border = {24, 24, 24, 24}});
    const char* const perf = std::getenv("LP_PERF");
    const bool fastPathIsOff = perf && std::string_view(perf).find("no_rast_linear") != std::string_view::npos;
    const auto card = [](float bottom) { return Rect{70, bottom, 610, 261.1752f}; };
    struct Case
    {
        const char* name;
        /// In pixels from the bottom left of the screen; the first reaches beyond its top.
        std::vector<Rect> cards;
        /// Where something small in front of them changes, so that only round it they are drawn again.
        Vec2 change;
    };
    std::vector<Rect> beyondTheBottom{card(1172.4624f)};
    for (int index = 1; index < 6; ++index)
        beyondTheBottom.push_back({49.95f + 55.3f * static_cast<float>(index), -51.15f, 50.1f, 80.9f});
    // The change lies over the third card, then over the first, beside a row of small cards beyond the bottom.
    const Case cases[] = {
        {"four cards", {card(1172.4624f), card(901.2874f), card(630.1123f), card(294.5373f)}, {0, -30}},
        {"three cards", {card(1172.4624f), card(901.2874f), card(630.1123f)}, {0, -30}},
        {"beyond the top and the bottom", beyondTheBottom, {0, 583}}};
    for (const Case& each : cases)
    {
        const Ref<SceneObject> list = SceneObject::Create("List", canvas);
        for (const Rect& place : each.cards)
        {
            const Ref<Image> image = SceneObject::Create("Card", list)->AddComponent<Image>();
            image->SetSprite(sprite);
            image->SetType(Image::Type::Sliced);
            image->Owner()->SetSize(place.Size());
            image->Owner()->SetAnchoredPosition(place.Center() - Vec2(375, 667));
        }
        const Ref<Patch> changing = AddPatch(list, Red, each.change, {40, 10});
        Graphics::CaptureScreen();
        changing->SetColor(Green);
        // On the software renderer's fast path, which steps through a scaled picture from the corner of each region
        // drawn and takes an untinted one only, within a step of the same drawn with the same shortcuts.
        EXPECT_LE(LargestDifference(Graphics::CaptureScreen(), DrawnAfresh(!fastPathIsOff)), fastPathIsOff ? 0 : 1)
            << each.name;
        DestroyImmediate(list);
    }
}

/// A figure in clear margins whose middle is opaque, its edges translucent, and a translucent streak down its middle in
/// some of its rows, as a character's hair against its body.
Bitmap FigureWithOpaqueMiddle()
{
    Bitmap picture(96, 192);
    for (int y = 8; y < 184; ++y)
    {
        for (int x = 10; x < 86; ++x)
        {
            const bool isEdge = x < 14 || x >= 82 || y < 12 || (y >= 100 && y < 150 && x >= 40 && x < 43);
            const float alpha = isEdge ? 0.2f + 0.7f * Random::Value() : 1;
            picture.Set(x, y, Color(Random::Value(), Random::Value(), Random::Value(), alpha));
        }
    }
    return picture;
}

/// Marked inside its rectangle, a plain tint elsewhere, and clear where its picture is.
void RegisterFadingFigure()
{
    const auto marked = [](const Material& material) {
        return std::string(material.GetInt("_Marked") ? "#define MARKED\n" : "");
    };
    const auto asTint = [](const Material& material) -> std::optional<Color> {
        return material.GetInt("_Marked") ? std::nullopt : std::optional(Color::White());
    };
    Shader::Register({.name = "Test/FadingFigure",
                      .source = ConfinedSource,
                      .definitions = marked,
                      .asPlainTint = asTint,
                      .confine = ConfinedToArea,
                      .keepsClear = [](const Material&) { return true; }});
}

/// The picture drawn tinted all over, as where its figure is not known, and then as drawn knowing it.
std::pair<Bitmap, Bitmap> TintedAndDrawn(Patch& picture, const Bitmap& figure)
{
    picture.texture = WithoutShownTexels(figure);
    Bitmap tinted = Graphics::CaptureScreen();
    picture.texture = Texture::FromBitmap(figure);
    picture.Invalidate();
    // Its figure is found as it is first drawn.
    Graphics::CaptureScreen();
    picture.Invalidate();
    return {std::move(tinted), Graphics::CaptureScreen()};
}

TEST_F(RendererTest, AFadingConfinedPicturesOpaqueMiddleIsBlendedAtItsAlphaAsItsTintDrawsIt)
{
    Service<Screen>().SetSize({750, 1334});
    RegisterFadingFigure();
    AddPatch(canvas, Blue, {0, 0}, {750, 1400})->texture = Texture::FromBitmap(RandomPicture(75, 133, 1));
    const Bitmap figure = FigureWithOpaqueMiddle();
    struct Case
    {
        Vec2 position, size;
        float alpha;
    };
    // Enlarged and shrunk, off the pixel grid and on it, faded a little and much.
    const Case cases[] = {{{13.7f, -21.3f}, {520, 1040}, 0.3f},
                          {{-40.25f, 7.5f}, {520, 1040}, 0.97f},
                          {{0, 0}, {81, 163}, 0.55f},
                          {{0.5f, 0.5f}, {200, 400}, 0.05f}};
    for (const Case& each : cases)
    {
        const Ref<Patch> picture = AddFadingFigure(canvas, each.alpha, each.position, each.size);
        const auto [tinted, drawn] = TintedAndDrawn(*picture, figure);
        ASSERT_FALSE(picture->texture->Storage().OpaqueRuns().empty());
        EXPECT_TRUE(drawn == DrawnAfresh()) << each.size.x << " " << each.alpha;
        EXPECT_LE(LargestDifference(drawn, tinted), 1) << each.size.x << " " << each.alpha;
        DestroyImmediate(picture->Owner());
    }
}

TEST_F(RendererTest, AFiguresCopyAtItsPlaceIsDrawnOnlyWhereItsTexelsReachYetHoldsTheTexelsOfTheWholeCopy)
{
    Service<Screen>().SetSize({750, 1334});
    RegisterFadingFigure();
    AddPatch(canvas, Blue, {0, 0}, {750, 1400});
    struct Case
    {
        Bitmap figure;
        Vec2 position, size;
    };
    // Enlarged and shrunk, off the pixel grid and on it.
    const Case cases[] = {{FigureWithOpaqueMiddle(), {-40.25f, 7.5f}, {520, 1040}},
                          {FigureWithOpaqueMiddle(), {13.7f, -21.3f}, {300, 610}},
                          {StandingFigure(), {0, 0}, {520, 610}},
                          {FigureInMargins(700, 800, {61, 97, 503, 600}), {13.7f, -21.3f}, {520, 610}}};
    const auto& copies = Service<Renderer>().Kept().copies;
    for (const Case& each : cases)
    {
        const Ref<Patch> picture = AddPatch(canvas, Color::White().WithAlpha(0.6f), each.position, each.size);
        const MaterialPtr material = Material::Create("Test/FadingFigure");
        material->SetInt("_Marked", 1);
        material->SetVector("_Area", {0.4f, 0.6f, 0.3f, 0.2f});
        picture->SetMaterial(material);
        const auto copied = [&](const TexturePtr& texture) {
            picture->texture = texture;
            picture->Invalidate();
            EXPECT_TRUE(Graphics::CaptureScreen() == DrawnAfresh()) << each.size.x;
            // The one last drawn from.
            const auto copy = std::ranges::find_if(copies | std::views::reverse, &Painter::ScaledCopy::isPlaced);
            return copy == copies.rend() ? Bitmap() : Graphics::ReadPixels(copy->pixels);
        };
        // Not knowing its figure, its copy is drawn whole.
        const Bitmap whole = copied(WithoutShownTexels(each.figure));
        const Bitmap figure = copied(Texture::FromBitmap(each.figure));
        ASSERT_FALSE(whole.pixels.empty());
        EXPECT_TRUE(figure == whole) << each.size.x << " " << LargestDifference(figure, whole);
        DestroyImmediate(picture->Owner());
    }
}

TEST_F(RendererTest, AFadingConfinedPicturesPlainPartIsBlendedFromOneCompositeWhileWhatLiesBehindStaysTheSame)
{
    Service<Screen>().SetSize({750, 1334});
    RegisterFadingFigure();
    const Ref<Patch> backdrop = AddPatch(canvas, Blue, {0, 0}, {750, 1400});
    backdrop->texture = Texture::FromBitmap(RandomPicture(75, 133, 1));
    // Faint and clear, it changes no pixel, but fades as nothing behind a composite may; tinted, it has none itself.
    const Ref<Patch> faint = AddPatch(canvas, Red.WithAlpha(0.5f), {0, 0}, {750, 1400});
    faint->texture = Texture::FromBitmap(RandomPicture(8, 8, 0));
    faint->SetEnabled(false);
    const Ref<Patch> picture = AddFadingFigure(canvas, 0.1f, {-40.25f, 7.5f}, {520, 1040});
    picture->texture = Texture::FromBitmap(FigureWithOpaqueMiddle());
    const Renderer& renderer = Service<Renderer>();
    // The one last drawn from, kept for the next frame.
    const auto composite = [&]() -> TexturePtr {
        const auto& kept = renderer.Kept().composites;
        return kept.empty() || kept.back().drawnIn != renderer.Kept().generation ? nullptr : kept.back().pixels;
    };
    // With something faint behind it, drawn as before: tinted.
    const float alphas[] = {0.15f, 0.2f, 0.45f, 0.7f, 0.97f};
    std::vector<Bitmap> tinted;
    faint->SetEnabled(true);
    for (const float alpha : alphas)
    {
        picture->SetColor(Color::White().WithAlpha(alpha));
        tinted.push_back(Graphics::CaptureScreen());
        EXPECT_FALSE(composite()) << alpha;
    }
    faint->SetEnabled(false);
    Graphics::CaptureScreen();
    TexturePtr first;
    for (std::size_t at = 0; at < std::size(alphas); ++at)
    {
        picture->SetColor(Color::White().WithAlpha(alphas[at]));
        const Bitmap drawn = Graphics::CaptureScreen();
        EXPECT_TRUE(drawn == DrawnAfresh()) << alphas[at];
        ASSERT_TRUE(composite()) << alphas[at];
        // One composite serves the whole fade.
        EXPECT_EQ(composite(), first ? first : first = composite()) << alphas[at];
        EXPECT_LE(LargestDifference(drawn, tinted[at]), 2) << alphas[at];
    }
    // What lies behind changes, and so does the composite.
    backdrop->SetColor(Red);
    EXPECT_TRUE(Graphics::CaptureScreen() == DrawnAfresh());
    ASSERT_TRUE(composite());
    EXPECT_NE(composite(), first);
    // Fading in with it, what lies behind changes with each frame: it is tinted, as drawing afresh draws it.
    for (const float alpha : {0.3f, 0.6f})
    {
        backdrop->SetColor(Red.WithAlpha(alpha));
        picture->SetColor(Color::White().WithAlpha(alpha));
        EXPECT_TRUE(Graphics::CaptureScreen() == DrawnAfresh()) << alpha;
        EXPECT_FALSE(composite()) << alpha;
    }
    // Something opaque in front hides some of it, then moves on.
    backdrop->SetColor(Red);
    const Ref<Patch> front = AddPatch(canvas, Blue, {0, -200}, {750, 300});
    for (const auto& [place, alpha] : {std::pair(Vec2(0, -200), 0.4f), std::pair(Vec2(0, 100), 0.5f)})
    {
        front->Owner()->SetAnchoredPosition(place);
        picture->SetColor(Color::White().WithAlpha(alpha));
        EXPECT_TRUE(Graphics::CaptureScreen() == DrawnAfresh()) << alpha;
    }
    DestroyImmediate(front->Owner());
    // The fade over, it goes.
    picture->SetColor(Color::White().WithAlpha(0.8f));
    Graphics::CaptureScreen();
    ASSERT_TRUE(composite());
    picture->SetColor(Color::White());
    EXPECT_TRUE(Graphics::CaptureScreen() == DrawnAfresh());
    EXPECT_FALSE(composite());
}

TEST_F(RendererTest, TranslucentPicturesFadingInAGroupAreBlendedFromCompositesOfThemOverWhatDoesNotFade)
{
    Service<Screen>().SetSize({750, 1334});
    AddPatch(canvas, Blue, {0, 0}, {750, 1400})->texture = Texture::FromBitmap(RandomPicture(75, 133, 1));
    // Faint and clear, it changes no pixel, but fades as nothing behind a composite may; tinted, it has none itself.
    const Ref<Patch> faint = AddPatch(canvas, Red.WithAlpha(0.5f), {0, 0}, {750, 1400});
    faint->texture = Texture::FromBitmap(RandomPicture(8, 8, 0));
    const Ref<CanvasGroup> group = SceneObject::Create("Group", canvas)->AddComponent<CanvasGroup>();
    struct Placed
    {
        Vec2 position, size;
        PixelRect figure;
    };
    // Three apart, as a loading screen's, enlarged off the pixel grid, texel for texel and shrunk; one over the first,
    // behind which that one fades; and one shrunk to half, drawn from a copy at its size, over the corner of the third,
    // as a wreath over a bough: tinted where that one lies and blended from a composite of its copy elsewhere.
    const Placed placed[] = {{{-180.3f, 300.6f}, {360, 500}, {10, 6, 100, 150}},
                             {{200, 300}, {240, 400}, {0, 0, 240, 400}},
                             {{0, -400.25f}, {700, 300}, {30, 20, 700, 380}},
                             {{-150, 350}, {200, 200}, {8, 8, 48, 48}},
                             {{250, -230.5f}, {240, 240}, {20, 20, 440, 440}}};
    for (const Placed& each : placed)
    {
        const Ref<Patch> picture = AddPatch(group->Owner(), Color::White(), each.position, each.size);
        const PixelRect figure = each.figure;
        // From a file, as content is, so that a copy may be made of it at the size shown.
        picture->texture = Texture::FromFile(
            FigureInMargins(figure.x * 2 + figure.width, figure.y * 2 + figure.height, figure).EncodePng());
    }
    const Renderer& renderer = Service<Renderer>();
    const auto composites = [&] {
        std::vector<TexturePtr> drawnFrom;
        for (const Painter::Composite& composite : renderer.Kept().composites)
        {
            if (composite.drawnIn == renderer.Kept().generation)
                drawnFrom.push_back(composite.pixels);
        }
        std::ranges::sort(drawnFrom);
        return drawnFrom;
    };
    const float alphas[] = {0.1f, 0.35f, 0.6f, 0.85f, 0.97f};
    std::vector<Bitmap> tinted;
    for (const float alpha : alphas)
    {
        group->SetAlpha(alpha);
        tinted.push_back(Graphics::CaptureScreen());
        EXPECT_TRUE(composites().empty()) << alpha;
    }
    faint->SetEnabled(false);
    Graphics::CaptureScreen();
    std::vector<TexturePtr> first;
    for (std::size_t at = 0; at < std::size(alphas); ++at)
    {
        group->SetAlpha(alphas[at]);
        const Bitmap drawn = Graphics::CaptureScreen();
        EXPECT_TRUE(drawn == DrawnAfresh()) << alphas[at];
        // One for each of the three apart and one for the corner serve the whole fade.
        EXPECT_EQ(composites().size(), 4u) << alphas[at];
        EXPECT_TRUE(std::ranges::any_of(renderer.Kept().copies, [](const auto& copy) { return !copy.isPlaced; }));
        EXPECT_EQ(composites(), first.empty() ? first = composites() : first) << alphas[at];
        EXPECT_LE(LargestDifference(drawn, tinted[at]), 2) << alphas[at];
    }
    // The fade over, they go.
    group->SetAlpha(1);
    Graphics::CaptureScreen();
    EXPECT_TRUE(composites().empty());
}

TEST_F(RendererTest, AFadingPictureRedrawnInPartIsBlendedFromACompositeOfItsPartAsDrawnAfresh)
{
    Service<Screen>().SetSize({750, 1334});
    AddPatch(canvas, Blue, {0, 0}, {750, 1400})->texture = Texture::FromBitmap(RandomPicture(75, 133, 1));
    struct Case
    {
        Vec2 position, size, behind;
    };
    // Scaled off the pixel grid, with what changes behind it reaching across some of its rows or columns, so that
    // only that part of it is redrawn: its composite is made of that part alone, where drawing afresh makes all of it.
    const Case cases[] = {{{-90.3f, 210.6f}, {361.5f, 263.2f}, {0, 300}},
                          {{40.7f, -120.2f}, {517.3f, 397.9f}, {0, -200}},
                          {{-12.5f, 0.25f}, {281.9f, 430.1f}, {-160, 0}},
                          {{3.3f, 400.8f}, {611.1f, 181.7f}, {200, 440}}};
    for (const Case& each : cases)
    {
        const Ref<Patch> changing = AddPatch(canvas, Red, each.behind, {300, 300});
        const Ref<Patch> picture = AddPatch(canvas, Color::White().WithAlpha(0.55f), each.position, each.size);
        picture->texture = Texture::FromBitmap(FigureInMargins(96, 80, {4, 4, 88, 72}));
        Graphics::CaptureScreen();
        for (const Color colour : {Blue, Red.WithAlpha(0.5f), Color::White()})
        {
            changing->SetColor(colour);
            EXPECT_TRUE(Graphics::CaptureScreen() == DrawnAfresh()) << each.size.x << " " << colour.r;
        }
        DestroyImmediate(picture->Owner());
        DestroyImmediate(changing->Owner());
    }
}

TEST_F(RendererTest, AFadingPictureRedrawnInASmallRegionIsBlendedFromACompositeAsDrawnAfresh)
{
    Service<Screen>().SetSize({750, 1334});
    AddPatch(canvas, Blue, {0, 0}, {750, 1400})->texture = Texture::FromBitmap(RandomPicture(75, 133, 1));
    // Large on the screen, while what changes in front of it, as a sparkle over a prize, redraws a region of it too
    // small for a composite of that region alone: drawing afresh blends all of it from a composite.
    const Ref<Patch> picture = AddPatch(canvas, Color::White().WithAlpha(0.75f), {-95.3f, 2.6f}, {190.4f, 190.7f});
    picture->texture = Texture::FromBitmap(FigureInMargins(96, 80, {4, 4, 88, 72}));
    const Ref<Patch> sparkle = AddPatch(canvas, Red, {-10, 60}, {36, 13});
    Graphics::CaptureScreen();
    for (const Color colour : {Blue, Red.WithAlpha(0.5f), Color::White()})
    {
        sparkle->SetColor(colour);
        EXPECT_TRUE(Graphics::CaptureScreen() == DrawnAfresh()) << colour.r;
    }
}

/// A figure whose opaque middle is parted in some rows by a clear gap, as a character's arm beside its body, and in
/// others by a translucent streak, in clear margins and with translucent edges.
Bitmap FigureWithParts()
{
    Bitmap picture(96, 192);
    for (int y = 8; y < 184; ++y)
    {
        for (int x = 10; x < 86; ++x)
        {
            if (y >= 60 && y < 140 && x >= 44 && x < 52)
                continue;
            const bool isEdge = x < 14 || x >= 82 || y < 12 || (y >= 150 && y < 170 && x >= 40 && x < 43);
            const float alpha = isEdge ? 0.2f + 0.7f * Random::Value() : 1;
            picture.Set(x, y, Color(Random::Value(), Random::Value(), Random::Value(), alpha));
        }
    }
    return picture;
}

TEST_F(RendererTest, AFadingConfinedPictureOverWhatFadesTooIsDrawnOnlyWhereItsCopyIsNotClearAndBlendedWhereItIsOpaque)
{
    Service<Screen>().SetSize({750, 1334});
    RegisterFadingFigure();
    const Ref<Patch> backdrop = AddPatch(canvas, Blue, {0, 0}, {750, 1400});
    backdrop->texture = Texture::FromBitmap(RandomPicture(75, 133, 1));
    const Bitmap figure = FigureWithParts();
    const Renderer& renderer = Service<Renderer>();
    const auto placedFigure = [&]() -> const Painter::CopiedFigure* {
        for (const Painter::ScaledCopy& copy : renderer.Kept().copies)
        {
            if (copy.isPlaced && copy.figure)
                return copy.figure.get();
        }
        return nullptr;
    };
    struct Case
    {
        Vec2 position, size;
        float alpha, behind;
    };
    // Enlarged much and a little, off the pixel grid and on it, faded a little and much, what lies behind a frame
    // behind it.
    const Case cases[] = {{{13.7f, -21.3f}, {520, 1040}, 0.3f, 0.2f},
                          {{-40.25f, 7.5f}, {520, 1040}, 0.97f, 0.9f},
                          {{0, 0}, {250, 500}, 0.55f, 0.45f},
                          {{0.5f, 0.5f}, {200, 400}, 0.05f, 0.02f}};
    for (const Case& each : cases)
    {
        backdrop->SetColor(Blue.WithAlpha(each.behind));
        const Ref<Patch> picture = AddFadingFigure(canvas, each.alpha, each.position, each.size);
        const auto [tinted, drawn] = TintedAndDrawn(*picture, figure);
        EXPECT_TRUE(drawn == DrawnAfresh()) << each.size.x << " " << each.alpha;
        EXPECT_LE(LargestDifference(drawn, tinted), 1) << each.size.x << " " << each.alpha;
        // Both sides of the gap are opaque runs, where its picture's runs hold only the widest.
        const Painter::CopiedFigure* read = placedFigure();
        ASSERT_TRUE(read) << each.size.x;
        EXPECT_TRUE(std::ranges::any_of(read->bands, [](const auto& band) { return band.opaque.size() == 2; }))
            << each.size.x;
        DestroyImmediate(picture->Owner());
    }
}

/// Clears the texels of the rectangle "_Area" where the cover's alpha is at least 0.99 under them, as a body under its
/// face; or, where "_Green" is set, draws them green, though it says it clears them: where the painter leaves pixels
/// out shows.
constexpr const char* CoveredSource = R"(
uniform vec4 _Area;
uniform vec4 _CoverUv;
uniform sampler2D _CoverTex;
uniform int _Green;

vec4 Shade()
{
    vec4 color = Sample(uv) * clamp(tint, 0.0, 1.0);
#ifdef COVERED
    vec2 within = (uv - _Area.xy) / _Area.zw;
    if (all(greaterThanEqual(within, vec2(0.0))) && all(lessThanEqual(within, vec2(1.0))))
    {
        float covered = step(0.99, texture(_CoverTex, _CoverUv.xy + within * _CoverUv.zw).a);
        if (_Green == 1 && covered == 1.0)
            return vec4(0.0, 1.0, 0.0, 1.0);
        color *= 1.0 - covered;
    }
#endif
    return color;
})";

std::optional<Shader::Confined> ConfinedToCover(const Material& material)
{
    const TexturePtr cover = material.GetTexture("_CoverTex");
    if (!cover)
        return std::nullopt;
    const Vec4 area = material.GetVector("_Area"), uv = material.GetVector("_CoverUv");
    return Shader::Confined{.uv{area.x, area.y, area.z, area.w},
                            .elsewhere = material.CloneWith("_CoverTex", TexturePtr()),
                            .cover = cover,
                            .coverUv{uv.x, uv.y, uv.z, uv.w}};
}

int GreenPixels(const Bitmap& picture)
{
    int count = 0;
    for (std::size_t at = 0; at < picture.pixels.size(); at += 4)
        count += picture.pixels[at] == 0 && picture.pixels[at + 1] == 255 && picture.pixels[at + 2] == 0 ? 1 : 0;
    return count;
}

TEST_F(RendererTest, ACoveredPicturesPixelsThatItsCoverHidesAreLeftOutAsIfDrawnWhole)
{
    Service<Screen>().SetSize({750, 1334});
    Shader::Register({.name = "Test/Covered",
                      .source = CoveredSource,
                      .definitions =
                          [](const Material& material) {
                              return std::string(material.GetTexture("_CoverTex") ? "#define COVERED\n" : "");
                          },
                      .confine = ConfinedToCover,
                      .keepsClear = [](const Material&) { return true; }});
    AddPatch(canvas, Blue, {0, 0}, {750, 1400})->texture = Texture::FromBitmap(RandomPicture(75, 133, 1));
    // The face is the right of two cells. In their lower rows the left is opaque in its right part, and so is the face
    // in its left margin, so that the widest runs of those bands span both cells.
    const Bitmap face = FigureWithOpaqueMiddle();
    Bitmap atlas(2 * face.width, face.height, Color(0.8f, 0.6f, 0.5f, 0.5f));
    for (int y = 0; y < face.height; ++y)
    {
        for (int x = 0; x < face.width; ++x)
        {
            const bool isOpaqueMargin = y >= 120 && x < 14;
            atlas.Set(face.width + x, y, isOpaqueMargin ? Color(0.7f, 0.5f, 0.4f, 1) : face.At(x, y));
            if (y >= 120 && x >= 40)
                atlas.Set(x, y, Color(0.8f, 0.6f, 0.5f, 1));
        }
    }
    const TexturePtr cover = Texture::FromBitmap(atlas);
    struct Case
    {
        Vec2 position, size;
        float alpha;
        const Bitmap& body;
    };
    const Bitmap random = RandomPicture(60, 120, 1);
    // Its head and shoulders in bands of their own, both across the face: drawn where its figure reaches, the body
    // comes in pieces that the face's part crosses.
    const Bitmap standing = StandingFigure();
    // Enlarged, so that a cover's texel spans several pixels, and shrunk; off the pixel grid and on it; drawn from a
    // copy at its place, and too small for one.
    const Case cases[] = {{{13.7f, -21.3f}, {520, 1040}, 0.3f, random},
                          {{-40.25f, 7.5f}, {300, 600}, 0.97f, random},
                          {{0.5f, 0.5f}, {96, 192}, 0.6f, random},
                          {{0, 0}, {150, 250}, 0.05f, random},
                          {{10.5f, 3.5f}, {467, 701}, 0.4f, standing}};
    for (const Case& each : cases)
    {
        const Ref<Patch> body = AddPatch(canvas, Color::White().WithAlpha(each.alpha), each.position, each.size);
        body->texture = Texture::FromBitmap(each.body);
        const MaterialPtr material = Material::Create("Test/Covered");
        material->SetVector("_Area", {0.2f, 0.55f, 0.6f, 0.4f});
        material->SetVector("_CoverUv", {0.5f, 0, 0.5f, 1});
        material->SetTexture("_CoverTex", cover);
        body->SetMaterial(material);
        EXPECT_TRUE(Graphics::CaptureScreen() == DrawnAfresh()) << each.size.x << " " << each.alpha;
        // Drawn whole, the face's opaque middle would be green. Left out are most of it, but for the streak's side in
        // its rows and the texels at the runs' ends.
        material->SetInt("_Green", 1);
        const int hidden = GreenPixels(DrawnAfresh());
        EXPECT_GT(hidden, 0) << each.size.x;
        EXPECT_LT(GreenPixels(Graphics::CaptureScreen()), hidden / 2) << each.size.x;
        material->SetInt("_Green", 0);
        // Turned a little, as a character shaken.
        body->Owner()->SetLocalRotation({0, 0, 10});
        EXPECT_TRUE(Graphics::CaptureScreen() == DrawnAfresh()) << each.size.x << " turned";
        DestroyImmediate(body->Owner());
    }
}

/// Draws green for a clear texel, though it says it draws it clear: where the painter leaves pixels out shows.
constexpr const char* ClearIsGreenSource = R"(
vec4 Shade()
{
    vec4 color = Sample(uv);
    return color.a == 0.0 ? vec4(0.0, 1.0, 0.0, 1.0) : color * clamp(tint, 0.0, 1.0);
})";

TEST_F(RendererTest, APictureWithClearMarginsIsDrawnOnlyWhereItsFigureReachesAsIfDrawnWhole)
{
    Service<Screen>().SetSize({750, 1334});
    // Tinted, so that it is shaded alike with shortcuts or without.
    const Color tinted(0.9f, 0.95f, 1);
    AddPatch(canvas, tinted, {0, 0}, {750, 1334})->texture = Texture::FromBitmap(RandomPicture(75, 133, 1));
    // A figure inside its picture, and one that touches two of its edges.
    const Bitmap inside = FigureInMargins(64, 96, {20, 14, 23, 61});
    const Bitmap atEdges = FigureInMargins(64, 96, {0, 30, 41, 66});
    const Bitmap standing = StandingFigure();
    const MaterialPtr grey = Material::Create(Shader::GreyOut);
    grey->SetFloat("_Brightness", 0.8f);
    struct Case
    {
        const char* name;
        const Bitmap& picture;
        Vec2 position, size;
        Color tint;
        MaterialPtr material;
        float turn = 0;
    };
    const Color faded = Color::White().WithAlpha(0.6f);
    const Case cases[] = {
        {"texel for texel", inside, {0, 0}, {64, 96}, Color::White(), nullptr},
        {"half a pixel off", inside, {0.5f, -0.5f}, {64, 96}, faded, nullptr},
        // Filtering carries each texel several pixels beyond its own.
        {"enlarged", inside, {10.5f, 3.5f}, {467, 701}, faded, nullptr},
        {"enlarged at the edges", atEdges, {-20.5f, 7}, {467, 701}, faded, nullptr},
        {"enlarged without a tint", atEdges, {-20.5f, 7}, {467, 701}, Color::White(), nullptr},
        {"shrunk", inside, {0.5f, 0.5f}, {41, 59}, faded, nullptr},
        {"with a material", inside, {-0.5f, 0.5f}, {300, 450}, faded, grey},
        {"turned", atEdges, {0.5f, 0}, {300, 450}, faded, nullptr, 10},
        // Drawn band by band of its rows.
        {"standing, enlarged", standing, {10.5f, 3.5f}, {467, 701}, faded, nullptr},
        {"standing, upside down", standing, {-0.5f, 0.5f}, {300, -450}, faded, grey},
        {"standing, turned", standing, {0.5f, 0}, {300, 450}, faded, nullptr, 30},
    };
    for (const Case& each : cases)
    {
        const Ref<Patch> picture = AddPatch(canvas, each.tint, each.position, each.size);
        picture->Owner()->SetLocalRotation({0, 0, each.turn});
        picture->SetMaterial(each.material);
        picture->texture = WithoutShownTexels(each.picture);
        const Bitmap whole = DrawnAfresh(true);
        // Drawn once to decode it.
        picture->texture = Texture::FromBitmap(each.picture);
        picture->Invalidate();
        Graphics::CaptureScreen();
        ASSERT_TRUE(picture->texture->Storage().ShownTexels());
        EXPECT_TRUE(DrawnAfresh(true) == whole) << each.name;
        EXPECT_TRUE(Graphics::CaptureScreen() == whole) << each.name;
        // The software renderer copies a picture without a tint a few steps apart from shading it.
        if (each.tint != Color::White())
            EXPECT_TRUE(whole == DrawnAfresh()) << each.name;
        DestroyImmediate(picture->Owner());
    }

    // Far from the figure nothing is drawn, but without shortcuts.
    Shader::Register({.name = "Test/ClearIsGreen", .source = ClearIsGreenSource, .keepsClear = [](const Material&) {
                          return true;
                      }});
    const Ref<Patch> picture = AddPatch(canvas, faded, {0, 0}, {640, 960});
    picture->texture = Texture::FromBitmap(inside);
    picture->SetMaterial(Material::Create("Test/ClearIsGreen"));
    // Drawn whole until it is decoded.
    EXPECT_THAT(DrawnAfresh(true).At(75, 700), IsAbout(Color(0, 1, 0)));
    EXPECT_THAT(DrawnAfresh().At(75, 700), IsAbout(Color(0, 1, 0)));
    const Bitmap narrowed = DrawnAfresh(true);
    EXPECT_THAT(narrowed.At(75, 700), testing::Not(IsAbout(Color(0, 1, 0))));
    EXPECT_TRUE(narrowed.At(375, 667) == DrawnAfresh().At(375, 667));

    // Beside the head of a standing figure, though within the rectangle of all its texels.
    picture->texture = Texture::FromBitmap(standing);
    picture->Invalidate();
    EXPECT_THAT(DrawnAfresh(true).At(160, 292), IsAbout(Color(0, 1, 0)));
    EXPECT_THAT(DrawnAfresh(true).At(160, 292), testing::Not(IsAbout(Color(0, 1, 0))));
    EXPECT_THAT(DrawnAfresh().At(160, 292), IsAbout(Color(0, 1, 0)));
}

/// A round button's picture: noise inside a circle, clear outside it.
Bitmap Disc(int side)
{
    Bitmap picture(side, side);
    const Vec2 middle(static_cast<float>(side) / 2);
    for (int y = 0; y < side; ++y)
    {
        for (int x = 0; x < side; ++x)
        {
            if (glm::distance(Vec2(x, y) + 0.5f, middle) < middle.x - 4)
                picture.Set(x, y,
                            Color(Random::Value(), Random::Value(), Random::Value(), 0.5f + 0.5f * Random::Value()));
        }
    }
    return picture;
}

TEST_F(RendererTest, ASmallFigureIsDrawnInOnePieceAndATallOneBandByBand)
{
    Service<Screen>().SetSize({750, 1334});
    const Color faded = Color::White().WithAlpha(0.6f);
    const Ref<Patch> button = AddPatch(canvas, faded, {-200, 300}, {88, 88});
    button->texture = Texture::FromBitmap(Disc(168));
    const Ref<Patch> standing = AddPatch(canvas, faded, {100, 0}, {467, 701});
    standing->texture = Texture::FromBitmap(StandingFigure());
    // Decoded as they are drawn.
    Graphics::CaptureScreen();

    const DrawList list(SceneSurvey::OfScreen());
    const auto piecesOf = [&](const TexturePtr& texture) {
        const auto item = std::ranges::find(list.Items(), texture, &DrawItem::texture);
        return item == list.Items().end() ? std::nullopt : item->PixelsShown();
    };
    ASSERT_TRUE(piecesOf(button->texture) && piecesOf(standing->texture));
    EXPECT_EQ(piecesOf(button->texture)->size(), 1);
    EXPECT_GT(piecesOf(standing->texture)->size(), 1);
}

TEST_F(RendererTest, APictureWithClearMarginsThatFadesOrMovesIsRedrawnOnlyRoundItsFigure)
{
    Service<Screen>().SetSize({750, 1334});
    Renderer& renderer = Service<Renderer>();
    AddPatch(canvas, Color(0.9f, 0.95f, 1), {0, 0}, {750, 1334})->texture =
        Texture::FromBitmap(RandomPicture(75, 133, 1));
    // Each texel ten pixels wide, its figure 23 × 61 of them.
    const Ref<Patch> picture = AddPatch(canvas, Color::White().WithAlpha(0.6f), {0.5f, 0}, {640, 960});
    picture->texture = Texture::FromBitmap(FigureInMargins(64, 96, {20, 14, 23, 61}));
    // Decoded as it is first drawn: its first change redraws the whole of it.
    renderer.DrawFrame();
    picture->SetColor(Color::White().WithAlpha(0.5f));
    EXPECT_GE(renderer.DrawFrame(), 640 * 960);
    const int figure = 230 * 610, reached = 270 * 650;

    picture->SetColor(Color::White().WithAlpha(0.4f));
    EXPECT_THAT(renderer.DrawFrame(), testing::AllOf(testing::Ge(figure), testing::Le(reached)));
    EXPECT_TRUE(Graphics::ReadPixels(renderer.Picture()) == DrawnAfresh());

    // Where it was and where it is, side by side.
    picture->Owner()->SetAnchoredPosition({150.5f, 10});
    EXPECT_THAT(renderer.DrawFrame(),
                testing::AllOf(testing::Ge(figure + 150 * 610), testing::Le(reached + 160 * 660)));
    EXPECT_TRUE(Graphics::ReadPixels(renderer.Picture()) == DrawnAfresh());

    // Without knowing its figure, the whole of it, as far as the screen shows it.
    picture->texture = WithoutShownTexels(FigureInMargins(64, 96, {20, 14, 23, 61}));
    picture->Invalidate();
    renderer.DrawFrame();
    picture->SetColor(Color::White().WithAlpha(0.6f));
    EXPECT_GE(renderer.DrawFrame(), 545 * 960);
    EXPECT_TRUE(Graphics::ReadPixels(renderer.Picture()) == DrawnAfresh());
}

TEST_F(RendererTest, AFadeOverAnUnderlayIsRestoredAndReadBackOnlyWhereItsItemsReachedOrReach)
{
    Service<Screen>().SetSize({750, 1334});
    Renderer& renderer = Service<Renderer>();
    AddPatch(canvas, Color(0.9f, 0.95f, 1), {0, 0}, {750, 1334})->texture =
        Texture::FromBitmap(RandomPicture(75, 133, 1));
    // Each texel ten pixels wide: a head over the shoulders, clear beside it, and a spark moving there.
    const Ref<Patch> figure = AddPatch(canvas, Color::White().WithAlpha(0.6f), {0.5f, 0}, {640, 960});
    figure->texture = Texture::FromBitmap(StandingFigure());
    const Ref<Patch> spark = AddPatch(canvas, Red, {-200, 300}, {20, 20});
    // The window as a presenter keeps it, reading back only what each frame says that it changed.
    Bitmap window;
    const auto show = [&] {
        const Bitmap drawn = Graphics::ReadPixels(renderer.Picture());
        if (window.pixels.empty())
            window = drawn;
        for (const PixelRect& changed : renderer.Redrawn())
        {
            for (int y = changed.y; y < changed.y + changed.height; ++y)
            {
                const auto row = static_cast<std::size_t>(drawn.height - 1 - y) * drawn.width + changed.x;
                std::copy_n(&drawn.pixels[row * 4], changed.width * 4, &window.pixels[row * 4]);
            }
        }
        return drawn;
    };
    renderer.DrawFrame();
    show();
    for (int frame = 0; frame < 6; ++frame)
    {
        figure->SetColor(Color::White().WithAlpha(0.5f - 0.05f * static_cast<float>(frame)));
        spark->Owner()->SetAnchoredPosition({-200.0f + 15.0f * static_cast<float>(frame), 300});
        const int redrawn = renderer.DrawFrame();
        const Bitmap drawn = show();
        EXPECT_TRUE(drawn == DrawnAfresh()) << frame;
        EXPECT_TRUE(window == drawn) << frame;
        const int readBack = std::transform_reduce(renderer.Redrawn().begin(), renderer.Redrawn().end(), 0, std::plus(),
                                                   [](const PixelRect& rect) { return rect.Area(); });
        // Once the fade's region is drawn again over the same underlay, the clear texels beside the head are left.
        if (frame >= 2)
            EXPECT_LT(readBack, redrawn * 19 / 20) << frame;
        else
            EXPECT_LE(readBack, redrawn) << frame;
    }
}

/// Drawn straight from the pictures, as a painter with nothing kept draws it.
Bitmap DrawnFromThePictures()
{
    const DrawList list(SceneSurvey::OfScreen());
    const TexturePtr picture = Texture::CreateTarget(list.Size().width, list.Size().height);
    Painter(list, picture, Color::Black()).Paint(list.Whole());
    return Graphics::ReadPixels(picture);
}

/// A carousel's banner: rounded corners, larger than it is shown.
Bitmap RoundedBanner(float blue = 0.5f)
{
    Bitmap banner(512, 160);
    for (int y = 0; y < banner.height; ++y)
    {
        for (int x = 0; x < banner.width; ++x)
        {
            const Vec2 nearest = glm::clamp(Vec2(x, y), Vec2(12), Vec2(banner.width - 13, banner.height - 13));
            const float alpha = glm::distance(Vec2(x, y), nearest) <= 12 ? 1 : 0;
            banner.Set(x, y, Color((x * 7 % 256) / 255.0f, (y * 5 % 256) / 255.0f, blue, alpha));
        }
    }
    return banner;
}

TEST_F(RendererTest, AScaledPictureSlidingByFractionsIsDrawnAsItLooksAtWholePixels)
{
    Service<Screen>().SetSize({750, 1334});
    // A banner of rounded corners over a dark box, shown smaller than its picture and clipped to its place, as a
    // carousel shows it.
    const Bitmap banner = RoundedBanner();
    AddPatch(canvas, Blue, {0, 0}, {750, 1334});
    const Ref<Patch> view = AddPatch(canvas, Color::Clear(), {0, 0}, {440, 132});
    view->Owner()->AddComponent<RectMask>();
    const Ref<Patch> box = AddPatch(view->Owner(), Color(0.1f, 0.1f, 0.2f), {0, 0}, {440, 132});
    const Ref<Patch> slide = AddPatch(view->Owner(), Color::White(), {0, 0}, {440, 132});
    slide->texture = Texture::FromFile(banner.EncodePng());
    const Ref<Patch> tinted = AddPatch(canvas, Color(1, 0.5f, 0.5f, 0.8f), {0, 400}, {440, 132});
    tinted->texture = slide->texture;

    // Kept at a channel's precision in between, and tinted after.
    constexpr int Rounding = 2;
    const auto place = [&](float x) {
        for (const Ref<Patch>& patch : {box, slide, tinted})
            patch->Owner()->SetAnchoredPosition({x, patch->Owner()->AnchoredPosition().y});
    };
    // Half out of its clip, the box hides less than 200 x 200.
    for (const float x : {0.0f, 10.3f, 25.4f, 41.8f, -60.2f, 250.3f, -300.6f, 0.0f})
    {
        place(x);
        const Bitmap drawn = Graphics::CaptureScreen();
        EXPECT_TRUE(drawn == DrawnAfresh()) << x;
        const bool isWhole = x == std::round(x);
        EXPECT_EQ(LargestDifference(drawn, DrawnFromThePictures()) <= Rounding, isWhole) << x;
        place(std::round(x));
        EXPECT_LE(LargestDifference(drawn, DrawnFromThePictures()), Rounding) << x;
    }
    // Where the box's edge falls on pixel centres, the copy rounds away from it: each is drawn as it is.
    for (const float x : {10.5f, -7.5f, 0.0f})
    {
        place(x);
        EXPECT_TRUE(Graphics::CaptureScreen() == DrawnAfresh()) << x;
    }
}

TEST_F(RendererTest, ACopyOfAScaledPictureOutlastsItsLeavingTheScreenButNotAChangeOrAnUnloading)
{
    Service<Screen>().SetSize({750, 1334});
    AddPatch(canvas, Blue, {0, 0}, {750, 1334});
    const Ref<Patch> view = AddPatch(canvas, Color::Clear(), {0, 0}, {440, 132});
    view->Owner()->AddComponent<RectMask>();
    const Ref<Patch> slide = AddPatch(view->Owner(), Color::White(), {0, 0}, {440, 132});
    slide->texture = Texture::FromFile(RoundedBanner().EncodePng());
    const Renderer& renderer = Service<Renderer>();
    const auto copy = [&]() -> TexturePtr {
        const auto& copies = renderer.Kept().copies;
        return copies.empty() ? nullptr : copies.back().pixels;
    };
    const auto slideTo = [&](float x) {
        slide->Owner()->SetAnchoredPosition({x, 0});
        // A fresh renderer makes its copies afresh.
        EXPECT_TRUE(Graphics::CaptureScreen() == DrawnAfresh(true)) << x;
    };

    // Out of its clip, it leaves the list that the screen is drawn from, and comes back to the same copy.
    slideTo(0);
    const TexturePtr first = copy();
    ASSERT_NE(first, nullptr);
    slideTo(900);
    slideTo(0);
    EXPECT_EQ(copy(), first);

    // Changed while away, it is copied again.
    slideTo(900);
    ASSERT_TRUE(slide->texture->Load(RoundedBanner(0.9f).EncodePng()));
    slideTo(0);
    EXPECT_NE(copy(), first);

    // Gone back to being a file, it takes its copy with it.
    slideTo(900);
    slide->texture->Storage().Unload();
    view->Owner()->SetActive(false);
    EXPECT_THAT(Graphics::CaptureScreen().At(375, 667), IsAbout(Blue));
    EXPECT_EQ(copy(), nullptr);
    view->Owner()->SetActive(true);
    slideTo(0);
}

/// Each square of four texels as one texel.
Bitmap Halved(const Bitmap& picture)
{
    Bitmap half(picture.width / 2, picture.height / 2);
    for (int y = 0; y < half.height; ++y)
    {
        for (int x = 0; x < half.width; ++x)
        {
            const Color sum = picture.At(2 * x, 2 * y) + picture.At(2 * x + 1, 2 * y) + picture.At(2 * x, 2 * y + 1) +
                              picture.At(2 * x + 1, 2 * y + 1);
            half.Set(x, y, sum * 0.25f);
        }
    }
    return half;
}

TEST_F(RendererTest, APicturePulsingAtAboutHalfItsSizeIsDrawnFromOneCopyAtHalfItsSize)
{
    Service<Screen>().SetSize({750, 1334});
    AddPatch(canvas, Blue, {0, 0}, {750, 1334});
    const Bitmap picture = RandomPicture(168, 168, 1);
    const Ref<Patch> button = AddPatch(canvas, Color::White(), {-200, 300}, {84, 84});
    button->texture = Texture::FromFile(picture.EncodePng());
    // What the copy should hold, drawn texel for texel beside it.
    const Ref<Patch> expected = AddPatch(canvas, Color::White(), {200, 300}, {84, 84});
    expected->texture = Texture::FromBitmap(Halved(picture));
    const Renderer& renderer = Service<Renderer>();
    const auto halves = [&] { return renderer.Kept().halves; };
    const auto shown = [&](const Ref<Patch>& patch) {
        const Bitmap screen = Graphics::CaptureScreen();
        const Vec2 centre = Vec2(375, 667) + patch->Owner()->AnchoredPosition() * Vec2(1, -1);
        return screen.Crop({static_cast<int>(centre.x) - 50, static_cast<int>(centre.y) - 50, 100, 100});
    };

    // The copy and the expected picture each round their average to a step, and the filter rounds again.
    constexpr int Rounding = 3;
    TexturePtr copy;
    for (const float scale : {1.0f, 1.03f, 1.06f, 1.0f})
    {
        for (const Ref<Patch>& patch : {button, expected})
            patch->Owner()->SetLocalScale({scale, scale, 1});
        EXPECT_LE(LargestDifference(shown(button), shown(expected)), Rounding) << scale;
        EXPECT_TRUE(Graphics::CaptureScreen() == DrawnAfresh(true)) << scale;
        ASSERT_EQ(halves().size(), 1) << scale;
        EXPECT_EQ(halves().back().source.lock(), button->texture);
        // Made once for the whole pulse.
        if (!copy)
            copy = halves().back().pixels;
        EXPECT_EQ(halves().back().pixels, copy) << scale;
    }

    // Changed, it is copied again; gone from the screen, it takes its copy with it.
    ASSERT_TRUE(button->texture->Load(RandomPicture(168, 168, 1).EncodePng()));
    Graphics::CaptureScreen();
    ASSERT_EQ(halves().size(), 1);
    EXPECT_NE(halves().back().pixels, copy);
    button->Owner()->SetActive(false);
    Graphics::CaptureScreen();
    EXPECT_TRUE(halves().empty());
}

TEST_F(RendererTest, EachOfAScreenOfIconsAtHalfTheirSizeKeepsItsCopyWhileTheyMove)
{
    Service<Screen>().SetSize({750, 1334});
    AddPatch(canvas, Blue, {0, 0}, {750, 1334});
    constexpr int Icons = 24;
    std::vector<Ref<Patch>> icons;
    for (int index = 0; index < Icons; ++index)
    {
        const Vec2 place{-300 + 100 * (index % 6), -300 + 100 * (index / 6)};
        icons.push_back(AddPatch(canvas, Color::White(), place, {80, 80}));
        icons.back()->texture = Texture::FromFile(RandomPicture(160, 160, 1).EncodePng());
    }
    const auto& halves = Service<Renderer>().Kept().halves;
    const auto copies = [&] {
        std::vector<Texture*> pixels;
        for (const Painter::HalfCopy& copy : halves)
            pixels.push_back(copy.pixels.get());
        std::ranges::sort(pixels);
        return pixels;
    };
    Graphics::CaptureScreen();
    const std::vector<Texture*> first = copies();
    EXPECT_EQ(first.size(), Icons);
    // As a list scrolled: each frame draws every icon again, from the copy that it made first.
    for (const float by : {3.0f, 7.0f})
    {
        for (const Ref<Patch>& icon : icons)
            icon->Owner()->SetAnchoredPosition(icon->Owner()->AnchoredPosition() + Vec2(0, by));
        EXPECT_TRUE(Graphics::CaptureScreen() == DrawnAfresh(true)) << by;
        EXPECT_EQ(copies(), first) << by;
    }
}

/// A carousel's arrow: a translucent diamond of many colours, clear round it.
Bitmap Arrow()
{
    Bitmap arrow(104, 144);
    for (int y = 0; y < arrow.height; ++y)
    {
        for (int x = 0; x < arrow.width; ++x)
        {
            const float across = std::abs(static_cast<float>(x) - 51.5f) / 52,
                        up = std::abs(static_cast<float>(y) - 71.5f) / 72;
            const float alpha = across + up <= 1 ? 0.2f + 0.8f * Random::Value() : 0;
            arrow.Set(x, y, Color(Random::Value(), Random::Value(), Random::Value(), alpha));
        }
    }
    return arrow;
}

TEST_F(RendererTest, ACarouselSlidingUnderItsArrowsIsComposedInMemoryToTheRenderersPixels)
{
    Service<Screen>().SetSize({750, 1334});
    AddPatch(canvas, Blue, {0, 0}, {750, 1334});
    // Two banners over their boxes, side by side in a view that clips them, and an arrow at about half its size
    // across either edge of the view, at fractions of a pixel.
    const Ref<Patch> view = AddPatch(canvas, Color::Clear(), {0, 0}, {440, 132});
    view->Owner()->AddComponent<RectMask>();
    std::vector<Ref<Patch>> banners;
    for (const float blue : {0.5f, 0.9f})
    {
        banners.push_back(AddPatch(view->Owner(), Color(0.1f, 0.1f, 0.2f), {0, 0}, {440, 132}));
        banners.push_back(AddPatch(view->Owner(), Color::White(), {0, 0}, {440, 132}));
        banners.back()->texture = Texture::FromFile(RoundedBanner(blue).EncodePng());
    }
    const Ref<Patch> left = AddPatch(canvas, Color::White(), {-219.6f, 0.3f}, {52, 72.6f});
    left->texture = Texture::FromFile(Arrow().EncodePng());
    const Ref<Patch> right = AddPatch(canvas, Color::White(), {220.3f, -0.2f}, {52, 72.6f});
    right->texture = Texture::FromFile(Arrow().EncodePng());
    const auto slideTo = [&](float x) {
        for (std::size_t at = 0; at < banners.size(); ++at)
            banners[at]->Owner()->SetAnchoredPosition({x + (at < 2 ? 0.0f : 440.0f), 0});
    };

    // Drawn by the renderer the same frames, region for region: on its fast path the renderer filters the arrows
    // within the view's region to other pixels than drawn whole.
    Renderer other;
    other.composesInMemory = false;
    const auto drawsAsTheRenderer = [&](const std::string& what, bool isComposed) {
        const auto [drawn, drawnWith] = CaptureCountingDraws();
        other.DrawFrame();
        EXPECT_EQ(LargestDifference(drawn, Graphics::ReadPixels(other.Picture())), 0) << what;
        EXPECT_TRUE(ReadBackMatches(drawn)) << what;
        if (isComposed)
            EXPECT_EQ(drawnWith, 0u) << what;
    };
    // The first frames draw the whole screen and make the copies as each banner comes into the view, by the renderer;
    // the next draws the arrows over clear. Where a box's edge falls on pixel centres, its banner is drawn by the
    // renderer. Between boxes at fractions of a pixel the backdrop shows in a seam, which the copies hide.
    const std::pair<float, bool> slides[] = {{0.0f, false},   {-0.4f, false},   {-12.7f, false}, {-55.3f, false},
                                             {-130.6f, true}, {-221.5f, false}, {-300.2f, true}, {-410.8f, true},
                                             {-439.6f, true}, {-440.0f, true}};
    for (const auto& [x, isComposed] : slides)
    {
        slideTo(x);
        drawsAsTheRenderer(std::to_string(x), isComposed);
    }
    // An arrow moved, or changed, is drawn over clear again.
    right->Owner()->SetAnchoredPosition({220.7f, 0.1f});
    drawsAsTheRenderer("moved", false);
    for (const float x : {-300.3f, -120.9f})
    {
        slideTo(x);
        drawsAsTheRenderer("after moving " + std::to_string(x), x != -300.3f);
    }
    ASSERT_TRUE(left->texture->Load(Arrow().EncodePng()));
    // Its region reaches out of the view, and the next frame draws it over clear.
    for (const float x : {-60.1f, -20.4f, -5.2f})
    {
        slideTo(x);
        drawsAsTheRenderer("after changing " + std::to_string(x), x == -5.2f);
    }
}

TEST_F(RendererTest, OnlyAnUntintedPictureOfEvenSidesAtAboutHalfItsSizeIsDrawnFromAHalfCopy)
{
    Service<Screen>().SetSize({750, 1334});
    AddPatch(canvas, Blue, {0, 0}, {750, 1334});
    struct Case
    {
        const char* what;
        int side;
        float shown;
        Color tint;
        bool isHalved;
    };
    const Case cases[] = {
        {"at half", 168, 84, Color::White(), true},          {"a little larger", 168, 90, Color::White(), true},
        {"a little smaller", 168, 80, Color::White(), true}, {"at two thirds", 168, 112, Color::White(), false},
        {"at a third", 168, 56, Color::White(), false},      {"of odd sides", 167, 84, Color::White(), false},
        {"tinted", 168, 84, Color(1, 0.5f, 0.5f), false},    {"fading", 168, 84, Color::White().WithAlpha(0.5f), false},
    };
    for (const Case& each : cases)
    {
        const Ref<Patch> patch = AddPatch(canvas, each.tint, {0, 0}, {each.shown, each.shown});
        patch->texture = Texture::FromFile(RandomPicture(each.side, each.side, 1).EncodePng());
        EXPECT_TRUE(Graphics::CaptureScreen() == DrawnAfresh(true)) << each.what;
        const auto& halves = Service<Renderer>().Kept().halves;
        const bool isHalved = std::ranges::any_of(
            halves, [&](const Painter::HalfCopy& copy) { return copy.source.lock() == patch->texture; });
        EXPECT_EQ(isHalved, each.isHalved) << each.what;
        DestroyImmediate(patch->Owner());
    }
}

TEST_F(RendererTest, AnItemHiddenButForASeamIsDrawnThereAndWholeWhereAnUnderlayKeepsIt)
{
    Service<Screen>().SetSize({750, 1334});
    AddPatch(canvas, Blue, {0, 0}, {750, 1334});
    // Two opaque halves whose seam falls between pixel centres, where neither is sure to hide the backdrop.
    const Ref<Patch> left = AddPatch(canvas, Red, {-100.5f, 0}, {200, 300});
    const Ref<Patch> right = AddPatch(canvas, Green, {99.5f, 0}, {200, 300});
    const Ref<Patch> pulse = AddPatch(canvas, Color(1, 1, 1, 0.5f), {0, 0}, {60, 60});
    for (int frame = 0; frame < 12; ++frame)
    {
        const float scale = 1 + 0.1f * static_cast<float>(frame % 4);
        pulse->Owner()->SetLocalScale({scale, scale, 1});
        // The halves part and meet again, the seam sliding by fractions, under the pulse's region.
        if (frame % 4 == 1)
            right->Owner()->SetAnchoredPosition({99.5f + 0.3f * static_cast<float>(frame), frame % 8 == 1 ? 0 : 400});
        ASSERT_TRUE(Graphics::CaptureScreen() == DrawnAfresh()) << "frame " << frame;
    }
}

TEST_F(RendererTest, EachKindOfChangeIsDrawnInTheNextFrameAsIfDrawnAfresh)
{
    struct Change
    {
        const char* name;
        bool isStructural;
        std::function<void(Still&)> make;
    };
    const std::vector<Change> changes{
        {"a move", false, [](Still& s) { s.left->Owner()->SetAnchoredPosition({-50, 50}); }},
        {"a turn", false, [](Still& s) { s.group->Owner()->SetLocalRotation({0, 0, 30}); }},
        {"a scale", false, [](Still& s) { s.group->Owner()->SetLocalScale({1.3f, 0.8f, 1}); }},
        {"a colour", false, [](Still& s) { s.right->SetColor(Color(1, 1, 0, 0.5f)); }},
        {"a tint", false, [](Still& s) { s.left->SetTint(Color(0.5f, 0.5f, 0.5f)); }},
        {"a group's alpha", false, [](Still& s) { s.group->SetAlpha(0.5f); }},
        {"a clip that moves", false, [](Still& s) { s.panel->Owner()->SetAnchoredPosition({40, 260}); }},
        {"a mask that moves", false, [](Still& s) { s.masked->Owner()->SetLocalRotation({0, 0, 20}); }},
        {"what a mask holds moving", false, [](Still& s) { s.inside->Owner()->SetAnchoredPosition({-100, 50}); }},
        {"leaving the clip", false, [](Still& s) { s.right->Owner()->SetAnchoredPosition({700, 100}); }},
        {"fading out", false, [](Still& s) { s.right->SetAlpha(0); }},
        {"fading in again", false,
         [](Still& s) {
             s.right->SetAlpha(0);
             Graphics::CaptureScreen();
             s.right->SetAlpha(0.5f);
         }},
        {"a group and its first fading", false,
         [](Still& s) {
             s.left->SetAlpha(0);
             s.group->SetAlpha(0.5f);
         }},
        {"what a group holds, again after the group fades", false,
         [](Still& s) {
             s.left->SetColor(Green);
             Graphics::CaptureScreen();
             s.group->SetAlpha(0.5f);
             Graphics::CaptureScreen();
             s.left->SetColor(Red);
         }},
        {"what a clip holds, again after the clip moves", false,
         [](Still& s) {
             s.right->SetColor(Red);
             Graphics::CaptureScreen();
             s.panel->Owner()->SetAnchoredPosition({40, 260});
             Graphics::CaptureScreen();
             s.right->SetColor(Green);
         }},
        {"a mesh brought nearest", false, [](Still& s) { s.far->Owner()->SetLocalPosition({0, 0, -2}); }},
        {"a camera that moves", false, [](Still& s) { s.camera->Owner()->SetLocalPosition({60, 0, 0}); }},
        {"a mesh's triangles", false,
         [](Still& s) { s.far->SetMesh(Mesh::Quad({-60, -140, 150, 120}, Mesh::WholeTexture, Color(0, 1, 1))); }},
        {"a material's value", false, [](Still& s) { s.greyed->GetMaterial()->SetFloat("_Brightness", 0.4f); }},
        {"a material's texture offset", false,
         [](Still& s) { s.shifted->GetMaterial()->SetMainTextureOffset({0.25f, 0.5f}); }},
        {"a material's value and a move", false,
         [](Still& s) {
             s.greyed->GetMaterial()->SetFloat("_Brightness", 0.4f);
             s.greyed->Owner()->SetAnchoredPosition({-150, -600});
         }},
        {"a staged mesh's triangles", false,
         [](Still& s) { s.staged->SetMesh(Mesh::Quad({-40, -40, 90, 160}, Mesh::WholeTexture, Color(1, 0.5f, 0))); }},
        {"moves over undrawn frames", false,
         [](Still& s) {
             s.left->Owner()->SetAnchoredPosition({-50, 50});
             Runtime::Current().Tick(FrameSeconds);
             s.right->Owner()->SetAnchoredPosition({50, -50});
         }},
        {"moves drawn one after another", false,
         [](Still& s) {
             s.left->Owner()->SetAnchoredPosition({-50, 50});
             Graphics::CaptureScreen();
             s.left->Owner()->SetAnchoredPosition({50, -50});
             s.right->SetColor(Color(1, 1, 0, 0.5f));
         }},
        {"too many moves to follow", true,
         [](Still& s) {
             for (const Ref<Patch>& patch : s.crowd)
                 patch->Owner()->SetLocalY(500);
         }},
        {"a resize", true, [](Still& s) { s.left->Owner()->SetSize({300, 100}); }},
        {"a new order", true, [](Still& s) { s.left->Owner()->SetAsLastSibling(); }},
        {"hiding", true, [](Still& s) { s.right->Owner()->SetActive(false); }},
        {"switching off", true, [](Still& s) { s.inside->SetEnabled(false); }},
        {"adding", true, [](Still& s) { AddPatch(s.group->Owner(), Color::White(), {0, -200}, {100, 100}); }},
        {"removing", true, [](Still& s) { DestroyImmediate(s.left->Owner()); }},
        {"re-parenting", true, [](Still& s) { s.right->Owner()->SetParent(s.masked->Owner()); }},
        {"new geometry", true,
         [](Still& s) {
             s.left->texture = Texture::FromFile(Bitmap(4, 4, Green).EncodePng());
             s.left->Invalidate();
         }},
        {"another layer", true, [](Still& s) { s.near->Owner()->SetLayer(RenderLayers::Named("Stage")); }},
        {"a mask shown", true, [](Still& s) { s.mask->SetShowsMaskGraphic(true); }},
        {"a clip switched off", true, [](Still& s) { s.panel->Owner()->GetComponent<RectMask>()->SetEnabled(false); }},
    };
    for (const Change& change : changes)
    {
        Still still(canvas);
        const Bitmap before = Graphics::CaptureScreen();
        const std::uint64_t structure = runtime->StructureRevision();
        change.make(still);
        EXPECT_EQ(runtime->StructureRevision() != structure, change.isStructural) << change.name;
        const Bitmap after = Graphics::CaptureScreen();
        EXPECT_FALSE(after == before) << change.name;
        EXPECT_TRUE(after == DrawnAfresh()) << change.name;
    }
}

TEST_F(RendererTest, ATextWhoseWordsChangeIsDrawnAsIfTheScreenWereSurveyedAgain)
{
    struct Case
    {
        const char* name;
        std::string words;
    };
    // Glyphs at the largest size fill a page after a few: the last cases need another.
    std::string crowd;
    for (char32_t ideograph = U'\u4e00'; ideograph < U'\u4e00' + 40; ++ideograph)
        Unicode::Append(crowd, ideograph);
    const std::vector<Case> cases{
        {"longer", "晨光港灣"},
        {"shorter", "晨光"},
        {"other glyphs", "永遠和平"},
        {"empty", ""},
        {"back from empty", "港灣"},
        {"the same", "港灣"},
        {"on another page too", "港灣" + crowd},
        {"shorter again", "港"},
    };
    Service<Screen>().SetSize({750, 1334});
    const Ref<Patch> backdrop = AddPatch(canvas, Color::White(), {0, 0}, {750, 1334});
    backdrop->texture = Texture::FromBitmap(RandomPicture(75, 133, 1));
    // One text plain, one under a mask that cuts a corner off it, one in a group at an alpha.
    const auto addText = [](const Ref<SceneObject>& parent, Vec2 position) {
        const auto object = SceneObject::Create("Text", parent);
        object->SetAnchoredPosition(position);
        object->SetSize({700, 300});
        const auto text = object->AddComponent<Text>();
        text->SetStyle({.size = GlyphAtlas::LargestPixelSize / 2, .alignment = TextAnchor::MiddleLeft});
        text->SetColor(Color(0.2f, 0.1f, 0.6f));
        return text;
    };
    const Ref<Patch> window = AddPatch(canvas, Color::White(), {-100, 0}, {500, 200});
    window->Owner()->AddComponent<Mask>()->SetShowsMaskGraphic(false);
    const auto group = SceneObject::Create("Group", canvas)->AddComponent<CanvasGroup>();
    group->SetAlpha(0.6f);
    const std::vector<Ref<Text>> texts{addText(canvas, {0, 400}), addText(window->Owner(), {100, 0}),
                                       addText(group->Owner(), {0, -400})};
    for (const Ref<Text>& text : texts)
        text->SetText("港");
    Step();
    Graphics::CaptureScreen();

    for (const Ref<Text>& text : texts)
    {
        for (const Case& change : cases)
        {
            // A renderer made afresh makes a picture, which is a change of its own.
            Graphics::CaptureScreen();
            const std::uint64_t structure = runtime->StructureRevision();
            text->SetText(change.words);
            Step();
            const Bitmap drawn = Graphics::CaptureScreen();
            EXPECT_EQ(runtime->StructureRevision(), structure) << change.name;
            EXPECT_TRUE(drawn == DrawnAfresh()) << text->Owner()->Parent()->Name() << ", " << change.name;
        }
    }
}

TEST_F(RendererTest, TextDrawnTexelForTexelIsRedrawnWithinItsGlyphsClearBordersAndScaledTextWhole)
{
    // A backdrop drawn texel for texel, which drawn in part differs from drawn whole by no step.
    Service<Screen>().SetSize({750, 1334});
    Renderer& renderer = Service<Renderer>();
    AddPatch(canvas, Color::White(), {0, 0}, {750, 1334})->texture = Texture::FromBitmap(RandomPicture(750, 1334, 1));
    const auto object = SceneObject::Create("Prompt", canvas);
    object->SetSize({700, 300});
    const auto text = object->AddComponent<Text>();
    text->SetStyle({.size = 40, .alignment = TextAnchor::MiddleCenter});
    text->SetText("Tap to begin");
    object->AddComponent<Shadow>()->SetColor(Color(0.1f, 0.1f, 0.3f, 0.7f));
    renderer.DrawFrame();
    const auto textBounds = [] {
        PixelRect bounds;
        const DrawList list(SceneSurvey::OfScreen());
        for (const DrawItem& item : list.Items())
            bounds = item.texture->Format() == TextureFormat::Alpha8 ? bounds.Union(item.bounds) : bounds;
        return bounds;
    };

    // Fading, and a letter more, as a prompt fades and a line is typed: its quads' outermost pixels never change.
    for (float scale : {1.0f, 1.5f})
    {
        object->SetLocalScale({scale, scale, 1});
        renderer.DrawFrame();
        const PixelRect bounds = textBounds();
        const int within = (bounds.width - 2) * (bounds.height - 2);
        text->SetColor(Color::White().WithAlpha(0.6f));
        Step();
        const int drawn = renderer.DrawFrame();
        if (scale == 1)
            EXPECT_LE(drawn, within);
        else
            EXPECT_GT(drawn, within);
        EXPECT_EQ(LargestDifference(Graphics::ReadPixels(renderer.Picture()), DrawnAfresh(true)), 0) << scale;
        text->SetText("Tap to begin!");
        Step();
        renderer.DrawFrame();
        EXPECT_EQ(LargestDifference(Graphics::ReadPixels(renderer.Picture()), DrawnAfresh(true)), 0) << scale;
        text->SetText("Tap to begin");
        text->SetColor(Color::White());
    }
}

TEST_F(RendererTest, ADrawableReshapedOntoAnotherPictureLetsGoOfTheOneThatItLeft)
{
    const Ref<Patch> patch = AddPatch(canvas, Color::White(), {0, 0}, {750, 1400});
    const TexturePtr first = Texture::FromFile(Bitmap(1100, 1000, Green).EncodePng());
    const TexturePtr second = Texture::FromFile(Bitmap(1100, 1000, Blue).EncodePng());
    patch->texture = first;
    EXPECT_THAT(Seen(), IsAbout(Green));
    ASSERT_TRUE(first->Storage().IsOnDevice());

    patch->texture = second;
    patch->Reshape();
    EXPECT_THAT(Seen(), IsAbout(Blue));
    EXPECT_FALSE(first->Storage().IsOnDevice());
}

TEST_F(RendererTest, EffectsSpreadWhatLiesBeforeThemOnly)
{
    AddPatch(canvas, Color::White());
    const auto volume = canvas->AddComponent<PostProcessVolume>(Bloom{.threshold = 0.5f});
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetDepth(1);
    const Ref<SceneObject> front = AddCanvas(0);
    front->GetComponent<Canvas>()->SetCamera(camera);
    const Ref<Patch> label = AddPatch(front, Green, {0, 400});

    EXPECT_GT(Seen({105, 0}).r, 0.05f);
    EXPECT_THAT(Seen({105, 400}), IsAbout(Color::Black()));
    label->SetColor(Blue);
    EXPECT_LT(Service<Renderer>().DrawFrame(), 45 * 45);

    volume->Set(DepthOfField{DepthOfField::BlurriestFocalLength});
    EXPECT_LT(Seen({95, 0}).r, 0.9f);
}

TEST_F(RendererTest, MovingParticlesAreDrawnInEachFrameAsIfDrawnAfresh)
{
    AddPatch(canvas, Blue, {0, 0}, {600, 600});
    const SceneObjectPtr original = SceneObject::Make();
    original->AddComponent<ParticleSystem>()->settings = {
        .burst = 6, .lifetime = {0.2f, 0.4f}, .speed = 300, .size = {40, 120}, .spin = 90, .color = Red};
    Instantiate(original, canvas);
    Graphics::CaptureScreen();

    // From the first frame on, and past the last particle's end.
    for (int frame = 0; frame < 15; ++frame)
    {
        const std::uint64_t structure = runtime->StructureRevision();
        Step();
        EXPECT_EQ(runtime->StructureRevision(), structure) << "frame " << frame;
        EXPECT_TRUE(Graphics::CaptureScreen() == DrawnAfresh()) << "frame " << frame;
    }
    EXPECT_THAT(Seen(), IsAbout(Blue));
}

TEST_F(RendererTest, ParticlesStopOnceTheLastHasGone)
{
    const SceneObjectPtr original = SceneObject::Make();
    original->AddComponent<ParticleSystem>()->settings = {.burst = 5, .lifetime = 0.5f, .size = 200, .color = Red};
    const auto particles = Instantiate(original, canvas)->GetComponent<ParticleSystem>();
    int stops = 0;
    particles->stopped.Add([&] { ++stops; });

    StepSeconds(0.3f);
    EXPECT_THAT(Seen(), IsAbout(Red));
    EXPECT_EQ(stops, 0);
    StepSeconds(1);
    EXPECT_THAT(Seen(), IsAbout(Color::Black()));
    EXPECT_EQ(stops, 1);
}

}

}
