#pragma once

// The commands that put pictures on the stage. A load that fails leaves the layer as it was.

#include "Vestra/Story/Driver/Commands/INovelCommand.h"
#include "Vestra/Story/Driver/Images/FaceExpression.h"
#include "Vestra/Story/Driver/Images/ImageLoaders.h"
#include "Vestra/Story/Driver/Images/ImagePosition.h"
#include "Vestra/Story/Driver/Layers/ILayer.h"

namespace Vestra::Story::Driver
{

struct CharaImageParam
{
    std::string imageLayerName;
    std::string imageName;
    std::string expression;
    int zPosIndex = 0;
    ImagePosition position = ImagePosition::Origin;
    float brightness = 1;
    EyeBlinkState eyeBlinkState = EyeBlinkState::None;
    int distance = 1;
    std::string sizeCd;
    /// The face changes when this many letters of the line are shown.
    int progressNumLetters = 0;
    std::string progressExpressionName;
    EyeBlinkState progressEyeBlinkState = EyeBlinkState::None;
};

/// Loads several characters, and places them all in the frame in which the last arrives.
class CharaImageCommand : public INovelCommand
{
public:
    explicit CharaImageCommand(const std::vector<CharaImageParam>& imageParams);

    bool IsBusy() const override { return isBusy; }
    bool IsFlushable() const override { return false; }
    void Start(NovelContext& context) override;
    void Update(NovelContext& context) override;

private:
    struct Actor
    {
        void Load(NovelContext& context);
        bool IsLoading() const { return loader && loader->IsLoading(); }
        void Setup(NovelContext& context) const;

        CharaImageParam param;
        Ref<IImageLayer> imageLayer;
        /// Empty when the layer shows the character already.
        Ref<IAsyncLoader> loader;
        Ref<INovelImage> novelImage;
    };

    std::vector<Actor> actors;
    bool isBusy = false;
};

class ClearCharacterCommand : public INovelCommand
{
public:
    explicit ClearCharacterCommand(std::string layerName) : layerName(std::move(layerName)) {}

    void Start(NovelContext& context) override;

private:
    std::string layerName;
};

/// Shows a background, card, still or cut-in.
class ImageCommand : public INovelCommand
{
public:
    struct Param
    {
        std::string layerName, packageName, imageName;
        /// Only a cut-in is placed by these two.
        int zIndex = 0;
        ImagePosition position = ImagePosition::Origin;
        float brightness = 1;
        /// 0 keeps the picture's own.
        float preferedHeight = 0;
        bool enableColorConversion = false;
        bool isCutin = false;
    };

    explicit ImageCommand(Param param) : param(std::move(param)) {}

    bool IsBusy() const override { return isBusy; }
    bool IsFlushable() const override { return false; }
    void Start(NovelContext& context) override;
    void Update(NovelContext& context) override;

private:
    void SetupLayer(INovelImage& image) const;

    Param param;
    Ref<IImageLayer> layer;
    Ref<IAsyncLoader> loader;
    bool isBusy = false;
};

class LayerCommand : public InstantCommand
{
public:
    enum class Kind
    {
        None,
        Show,
        Hide,
        Clear,
        SetPosition,
        AspectOptimize,
        AspectHeightFit,
        ResetScale,
        ResetPosition
    };

    LayerCommand(std::string layerName, Kind commandKind, ImagePosition position = ImagePosition::Origin)
        : layerName(std::move(layerName)), commandKind(commandKind), position(position)
    {
    }

private:
    void Apply(NovelContext& context) override;

    std::string layerName;
    Kind commandKind;
    ImagePosition position;
};

}
