#pragma once

#include "App/Common/Api/Response/Title.h"
#include "App/CommonUI/ProfileWidgets/SetTitleFrame.h"
#include "App/CommonUI/TitleSelection/FilterAndSortTitleInfo.h"

namespace App::Common::Manager
{
class PackageLoadImageCacheManager;
}

namespace App::CommonUI::TitleSelection
{

/// A list of titles in pages of frames, with the arrows between pages. Both title lists show theirs in one.
class TitlePageList : public Component
{
public:
    static constexpr std::size_t MaxCellCount = 100;

    static Node Make();

    /// How one title's frame looks and what its tap does.
    struct Cell
    {
        SetTitleFrame::SetIconType setIconType = SetTitleFrame::SetIconType::None;
        bool isLock = false;
        bool isNew = false;
        Action onClick;
    };
    using CellOf = std::function<Cell(const Common::Api::TitleMst::Title&)>;

    /// Starts again on the first page.
    void SetTitles(const std::vector<Common::Api::TitleMst::Title>& titles, CellOf cellOf);
    void OnClickPageNextButton() { TurnTo(pageIndex + 1); }
    void OnClickPagePrevButton() { TurnTo(pageIndex - 1); }

    /// Whether the arrows may turn the page now.
    std::function<bool()> canTurn;

    Ref<SetTitleFrame> frameTemplate;
    Ref<SceneObject> contentRoot;
    Ref<ScrollRect> scrollRect;
    Ref<SceneObject> noAcquiredObject;
    Ref<SceneObject> pagingArrowBaseObject;
    Ref<CommonText> pageNumText;
    Ref<CommonButton> nextArrowButton;
    Ref<CommonButton> prevArrowButton;

    /// The frames of the page shown.
    std::vector<Ref<SetTitleFrame>> cellDisplayTitleList;

private:
    void TurnTo(int index);
    void UpdatePageDataList(const std::vector<Common::Api::TitleMst::Title>& titles);
    void UpdateCellDisplayTitleList();

    Inject<LanguageManager> language;
    Inject<Common::Manager::PackageLoadImageCacheManager> imageCache;
    std::vector<PageData> pageDataList;
    int pageIndex = 0;
    CellOf cellOf;
};

/// The button that opens the filter dialog with the sort's name, and the one that turns the order round.
Node SortBar(Ref<CommonButton>& filterAndSortButton, Ref<CommonText>& filterAndSortText,
             Ref<CommonButton>& ascDescButton, Ref<AtlasImage>& ascDescImage);

}
