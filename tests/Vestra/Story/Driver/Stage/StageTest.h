#pragma once

#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Screen.h"
#include "Support/ColorMatchers.h"
#include "Support/EngineTest.h"
#include "Vestra/Story/Corvalis/ImageLoaders/CharacterImageLoader.h"
#include "Vestra/Story/Corvalis/ImageLoaders/RawImageLoader.h"
#include "Vestra/Story/Driver/Stage/StageLayout.h"

namespace Vestra::Story::Driver
{

/// A package whose files are in memory.
class MemoryPackage : public ResourceData::PackageDataRequest
{
public:
    struct Files : ResourceData::BaseBinder
    {
        Files() : BaseBinder(ResourceData::DecryptTypes::None) {}

        Routine Bind(ResourceData::Partition) override { co_return; }
        Routine Disporse() override { co_return; }
        int GetBindNum() const override { return 1; }
        bool Exists(const std::string& path) const override { return contents.contains(path); }

        Routine LoadByte(std::string path, ResourceData::BytesCallback callback) override
        {
            reads.push_back(path);
            co_await NextFrame();
            if (Exists(path))
                callback(contents[path]);
        }

        void DiscardUndecodable(const std::string& path) override { discarded.push_back(path); }

        std::map<std::string, std::string> contents;
        std::vector<std::string> reads, discarded;
    };

    MemoryPackage() { binder = files; }
    std::string Code() const override { return "Memory"; }
    PixelSize LargestPicture(const std::string& /*path*/) const override { return largest; }

    PixelSize largest = Texture::AnySize;

    const std::shared_ptr<Files> files = std::make_shared<Files>();
};

/// The real stage on a fifth of the screen, with a blue background and a red character, 1_2_3, to load.
/// The character's face is green, and white with its eyes closed.
class StageTest : public EngineTest
{
protected:
    StageTest();

    static Bitmap Painted(int width, int height, Color (*paint)(int x, int y));
    static std::string Pvr(Bitmap bitmap);

    template <class T = IImageLayer>
    Ref<T> Layer(std::string_view name) const
    {
        return stage.layerManager->GetLayer<T>(name);
    }

    Ref<INovelImage> Load(const Ref<IAsyncLoader>& loader);
    /// Loads an image and shows it on a layer.
    Ref<INovelImage> ShowCharacter(const std::string& layer = LayerName::Center);
    Ref<INovelImage> ShowBackground();

    /// Starts an effect as the story does, and steps it for at most that many frames. Gives the frames that it took.
    int Run(IEffect&& effect, int frames = 1000) { return Run(effect, frames); }
    int Run(IEffect& effect, int frames = 1000);

    /// The screen's colour at a point of the stage.
    static Color Seen(Vec2 point);

    static inline const Vec2 OnBody{0, -200}, OnFace{0, 150}, BesideBody{112, 0}, OnBackground{300, 400};

    MemoryPackage package;
    StageContext stage;
    Ref<SceneObject> player;
    Ref<Corvalis::CharacterImageLoaderFactory> characters;
    Ref<Corvalis::RawImageLoaderFactory> pictures;
};

}
