/*
 * Declares a letter's cell and the scene controller that owns the list of them. The cell keeps its
 * letter's data and answers which tab it belongs to and whether it is unread; the controller
 * derives visibility, badges and scroll positions from those answers. The layout fills the public
 * Refs, which the routine started by OnStart relies on.
 */
#pragma once

#include "App/Common/Api/Response/Letter.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/Letter/LetterDetailPopupController.h"
#include "App/CommonUI/Widgets/Switches.h"

namespace Engine
{
// A forward declaration is enough for a Ref member; sources that call into the group include its
// header.
class VerticalLayoutGroup;
}

namespace App::Collection
{

class LetterSelectItem : public Component
{
public:
    void Setup(const Api::LetterList::LetterInfo& info, const Api::LetterMst::Letter& master, Action onRead);
    // The tab follows from the master's event flag, so master must be set by Setup before this is
    // asked.
    bool IsMain() const { return !master.EventFlag(); }
    bool IsNew() const;

    // Copies, so the cell does not depend on the response lists it was built from.
    Api::LetterList::LetterInfo info;
    Api::LetterMst::Letter master;

    Ref<CommonButton> readButton;
    Ref<CommonText> titleText;
    Ref<CommonText> dateText;
    Ref<CommonText> situationText;
    Ref<SceneObject> newIcon;
};

/// One character's letters: those of the story on one tab, those of events on the other.
class CollectionLetterSceneController : public Component
{
public:
    // Clicks on tabs, filters and letters act only in Select. ReadWait lasts while a first reading
    // is reported, and End follows a failed request.
    enum class Status
    {
        None,
        Initalize,
        Select,
        ReadWait,
        End
    };

    void OnClickReadButton(const std::string& letterCd);
    void OnClickTabMainButton() { OnClickTab(true); }
    void OnClickTabOtherButton() { OnClickTab(false); }
    void OnClickFilterAllButton() { OnClickFilter(false); }
    void OnClickFilterUnReadButton() { OnClickFilter(true); }

    Status currentStatus = Status::None;

    Ref<CharacterViewController> characterViewController;
    Ref<SelectCharaBg> selectCharaBg;
    Ref<RawImage> nameTagImage;
    // The pattern for the cells; it is not itself in selectItemList.
    Ref<LetterSelectItem> selectItemBase;
    Ref<SceneObject> selectItemParent;
    Ref<ScrollRect> scrollRect;
    Ref<VerticalLayoutGroup> verticalLayoutGroup;
    Ref<CommonButton> tabMainButton;
    Ref<CommonButton> tabOtherButton;
    Ref<CommonButton> filterAllButton;
    Ref<CommonButton> filterUnReadButton;
    Ref<SceneObject> noAcquiredObject;
    Ref<LetterDetailPopupController> letterDetailPopup;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    void ListLetters(const std::string& charaCd);
    float PositionOfFirstUnread(bool isMain) const;
    Routine Show();

    void OnClickTab(bool isMain);
    void OnClickFilter(bool isUnreadOnly);
    void FilterExec();
    void RefreshBadges();
    float& ScrollPositionOf(bool isMain);
    void ScrollTo(float position);

    Ref<LetterSelectItem> FindItem(std::string_view letterCd) const;
    Routine ReportFirstReading(Ref<LetterSelectItem> item);
    void ShowLetter(const LetterSelectItem& item);

    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<HeaderController> header;
    Inject<FooterController> footer;

    // Holds the cells of both tabs in the order of the received list. Filtering leaves it
    // untouched.
    std::vector<Ref<LetterSelectItem>> selectItemList;
    std::string nickname;
    bool isMainTab = true;
    bool isUnreadFilter = false;
    // Each tab remembers its own position, set first from its earliest unread letter.
    float mainScrollNormalizedPosition = 1;
    float otherScrollNormalizedPosition = 1;
};

Node CollectionLetterLayout(CollectionLetterSceneController& c);

}
