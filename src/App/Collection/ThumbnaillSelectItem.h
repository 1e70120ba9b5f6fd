#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Material.h"

namespace App::Collection
{

/// One picture of a gallery. Any of its parts may be missing from a layout; the operations skip it.
class ThumbnaillSelectItem : public Component
{
public:
    void SetAcquired(bool isAcquired);
    void SetStoryIcon(bool hasStory, bool isAcquired);
    /// Takes the place of the new mark.
    void SetAwardIcon(bool isAward);

    Ref<CommonButton> button;
    /// Enabled once its picture has come.
    Ref<RawImage> thumbnailImage;
    Ref<SceneObject> unacquiredIcon;
    /// Drawn on what the player does not own.
    MaterialPtr unacquiredMaterial;
    Ref<SceneObject> newIcon;
    Ref<Image> storyIconImage;
    Ref<SceneObject> awardIcon;
    bool IsLoadedThumbnail = false;

protected:
    void OnCreated() override;
};

inline constexpr float GalleryCellSide = 200;

/// The cell of both galleries.
Node ThumbnailCellLayout(ThumbnaillSelectItem& c);

struct CollectionThumbnailInfo
{
    Ref<ThumbnaillSelectItem> SelectItem;
    bool IsAcquired = false;
    bool IsRead = true;
};

/// The cells of a gallery by code, in the order shown, and what the filter and the read report need of them.
class ThumbnailGallery
{
public:
    void Add(std::string code, CollectionThumbnailInfo info) { entries.emplace_back(std::move(code), info); }
    const CollectionThumbnailInfo* Find(std::string_view code) const;

    int Count() const { return static_cast<int>(entries.size()); }
    int AcquiredCount() const;
    /// In the order shown.
    std::vector<std::string> UnreadCodes() const;
    /// -1 when everything has been seen.
    int FirstUnreadIndex() const;
    /// Shows every cell, or only the owned ones; false when none shows.
    bool Filter(bool isAcquiredOnly) const;

private:
    std::vector<std::pair<std::string, CollectionThumbnailInfo>> entries;
};

}
