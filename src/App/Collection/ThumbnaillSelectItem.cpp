/*
 * Switches the marks of a single gallery cell and answers questions about the gallery as a whole.
 * The gallery keeps its entries in the order they were added, and its searches, counts and filter
 * are plain walks over that list.
 */
#include "App/Collection/ThumbnaillSelectItem.h"

#include "App/Common/UI/UI.h"

namespace App::Collection
{

void ThumbnaillSelectItem::OnCreated()
{
    // Both marks start hidden, so a gallery that never sets them shows neither.
    if (storyIconImage)
        storyIconImage->Owner()->SetActive(false);
    if (awardIcon)
        awardIcon->SetActive(false);
}

void ThumbnaillSelectItem::SetAcquired(bool isAcquired)
{
    if (unacquiredIcon)
        unacquiredIcon->SetActive(!isAcquired);
    // A null material takes the grey look off again.
    if (unacquiredMaterial && thumbnailImage)
        thumbnailImage->SetMaterial(isAcquired ? nullptr : unacquiredMaterial);
}

void ThumbnaillSelectItem::SetStoryIcon(bool hasStory, bool isAcquired)
{
    if (!storyIconImage)
        return;
    storyIconImage->Owner()->SetActive(hasStory);
    storyIconImage->SetMaterial(isAcquired ? nullptr : unacquiredMaterial);
}

void ThumbnaillSelectItem::SetAwardIcon(bool isAward)
{
    if (!awardIcon)
        return;
    awardIcon->SetActive(isAward);
    // Only hides the new mark; passing false does not bring it back. Set the new mark before
    // calling this, or it will lie over the award.
    if (isAward && newIcon)
        newIcon->SetActive(false);
}

const CollectionThumbnailInfo* ThumbnailGallery::Find(std::string_view code) const
{
    // The first entry wins if a code was added twice. The pointer leads into the vector, so a
    // later Add can invalidate it.
    const auto found = std::ranges::find(entries, code, [](const auto& entry) { return entry.first; });
    return found == entries.end() ? nullptr : &found->second;
}

int ThumbnailGallery::AcquiredCount() const
{
    return static_cast<int>(std::ranges::count_if(entries, [](const auto& entry) { return entry.second.IsAcquired; }));
}

std::vector<std::string> ThumbnailGallery::UnreadCodes() const
{
    std::vector<std::string> codes;
    for (const auto& [code, info] : entries)
        if (!info.IsRead)
            codes.push_back(code);
    return codes;
}

int ThumbnailGallery::FirstUnreadIndex() const
{
    const auto found = std::ranges::find_if(entries, [](const auto& entry) { return !entry.second.IsRead; });
    // Counts hidden cells too: read, read, unread gives 2 whatever Filter has switched off.
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

bool ThumbnailGallery::Filter(bool isAcquiredOnly) const
{
    bool isAnyShown = false;
    for (const auto& [code, info] : entries)
    {
        // With the filter off each cell shows, yet an empty gallery still returns false.
        const bool isShown = !isAcquiredOnly || info.IsAcquired;
        info.SelectItem->SetActive(isShown);
        isAnyShown |= isShown;
    }
    return isAnyShown;
}

}
