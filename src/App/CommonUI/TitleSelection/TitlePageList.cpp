/*
 * Shows a list of titles one page at a time. SetTitles cuts the list into pages and returns to the
 * first, TurnTo moves between them, and both end in UpdateCellDisplayTitleList, which replaces the
 * frames on screen.
 */
#include "App/CommonUI/TitleSelection/TitlePageList.h"

#include "App/Common/Manager/PackageLoadImageCacheManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/TitleSelection/FilterAndSortTitleInfo.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollRect.h"

namespace App::CommonUI::TitleSelection
{

void TitlePageList::SetTitles(const std::vector<Common::Api::TitleMst::Title>& titles, CellOf cells)
{
    // Stored first, because building the frames below asks it for each title's cell.
    cellOf = std::move(cells);
    UpdatePageDataList(titles);
    UpdateCellDisplayTitleList();
}

void TitlePageList::UpdatePageDataList(const std::vector<Common::Api::TitleMst::Title>& titles)
{
    // There is at least one page, even for no titles, so page 0 can be shown without a check. 250
    // titles make pages of 100, 100 and 50.
    pageDataList = PagesOf(titles, MaxCellCount);
    pageIndex = 0;
    pagingArrowBaseObject->SetActive(pageDataList.size() > 1);
}

void TitlePageList::TurnTo(int index)
{
    // Without canTurn the arrows are free to turn. The range check ignores a step past either end.
    if ((canTurn && !canTurn()) || index < 0 || index >= std::ssize(pageDataList))
        return;
    pageIndex = index;
    UpdateCellDisplayTitleList();
}

void TitlePageList::UpdateCellDisplayTitleList()
{
    // Destroyed at once, so that the old frames are gone before the layout is rebuilt.
    for (const auto& frame : std::exchange(cellDisplayTitleList, {}))
        DestroyImmediate(frame->Owner());

    for (const Common::Api::TitleMst::Title& title : pageDataList.at(pageIndex).DisplayTitleList)
    {
        const auto frame = Instantiate(frameTemplate, contentRoot);
        frame->Owner()->SetActive(true);
        frame->Owner()->SetName("Title_" + title.title_cd);
        cellDisplayTitleList.push_back(frame);
        frame->SetInactiveColor();
        imageCache->LoadTexture<Common::ResourceDataRequest::PackageTextureTitle>(
            Guard(frame,
                  [frame, cell = cellOf(title)](TexturePtr texture) {
                      frame->Set(std::move(texture), cell.onClick, cell.setIconType, cell.isLock, cell.isNew);
                      frame->SetActiveColor();
                  }),
            Common::ResourceDataRequest::PackageTextureTitle::GetImagePath(title.image_filename));
    }

    Layout::Rebuild(scrollRect->Owner());
    // 1 is the top, so a new page starts at its beginning.
    scrollRect->SetVerticalNormalizedPosition(1);
    // With one page the arrows are hidden and need no update.
    if (pageDataList.size() > 1)
    {
        pageNumText->SetText(language->Format("NUM_SEPARATOR", pageIndex + 1, static_cast<int>(pageDataList.size())));
        nextArrowButton->SetInteractable(pageIndex + 1 < std::ssize(pageDataList));
        prevArrowButton->SetInteractable(pageIndex > 0);
    }
    noAcquiredObject->SetActive(cellDisplayTitleList.empty());
}

}
