#pragma once

#include "Vestra/Story/Driver/Images/INovelImage.h"

namespace Vestra::Story::Driver
{

/// Loads one stage image. Its owner polls `IsLoading`, takes `Loaded`, and ends with `DestroySelf`.
class IAsyncLoader
{
public:
    virtual ~IAsyncLoader() = default;

    virtual const std::string& AssetName() const = 0;
    virtual bool IsLoading() const = 0;
    /// Hidden at first; empty when the load failed.
    virtual Ref<INovelImage> Loaded() const = 0;
    virtual void Load() = 0;
    virtual void DestroySelf() = 0;
};

/// Makes the loaders of backgrounds, cards, stills and cut-ins.
class AbstractImageLoaderFactory : public Component
{
public:
    /// Empty when there is no package for that kind of image. A height of 0 keeps the picture's own.
    virtual Ref<IAsyncLoader> Create(const std::string& packageName, const std::string& imageName,
                                     float preferedHeight) = 0;
};

/// Makes the loaders of characters.
class AbstractCharacterLoaderFactory : public Component
{
public:
    virtual Ref<IAsyncLoader> Create(const std::string& imageName, int distance, const std::string& sizeCd,
                                     Ref<SceneObject> parent) = 0;
};

/// Holds the stage's image loader components on its object.
class ImageLoaderRepository : public Component
{
public:
    template <class T>
    Ref<T> Find() const
    {
        return Owner()->GetComponent<T>();
    }
};

}
