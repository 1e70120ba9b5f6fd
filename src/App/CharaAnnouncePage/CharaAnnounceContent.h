#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/CharaAnnounce.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

namespace App::Common::StoryPlayer
{
class CommonStoryPlayerController;
}

namespace App::CharaAnnouncePage
{

class CharaAnnounceSceneController;
class CharaAnnounceCharaDetailModalController;

using Panel = Api::CharaAnnounce::Panel;

/// One panel for each code, in the order the codes first occur: the open stage, else the one that ended last, else
/// the one that starts first.
std::vector<Panel> ChoosePanels(const std::vector<Panel>& panels);

/// Opens an address from the server in the system browser, but only a web address: nothing else reaches the shell.
bool OpenWebAddress(const std::string& url);

/// One panel of the grid.
class CharaAnnounceGridViewCell : public Component
{
public:
    Routine Initialize(Api::CharaAnnounce announce, Panel panel, std::function<void(Panel)> onPress);
    void SetNewFlg(bool isNew) { newMarkObj->SetActive(isNew); }
    /// Seen: the mark goes, and a later press reports nothing.
    void ClearNew()
    {
        panel.SetNewFlg(false);
        SetNewFlg(false);
    }
    bool IsReady() const { return isReady; }
    const Panel& MyPanel() const { return panel; }

    Ref<CommonButton> panelButton;
    Ref<RawImage> panelImage;
    Ref<SceneObject> newMarkObj;

private:
    Inject<PackageDataManager> packages;
    Panel panel;
    bool isReady = false;
};

/// The body of a panel's dialog: its pictures, its text and a button that reads a story or opens a page.
class CharaAnnouncePanelModalController : public Component
{
public:
    /// `close` closes the dialog, and then runs what it is given.
    Routine Initialize(std::string announceCd, Panel shown, Action storyAction, std::function<void(Action)> close);

    Ref<RawImage> detailImage;
    Ref<SceneObject> detailImageParent;
    Ref<CommonText> detailText;
    Ref<CommonButton> detailButton;
    Ref<CommonText> detailButtonText;

private:
    Inject<PackageDataManager> packages;
    Inject<LanguageManager> language;
    Panel panel;
};

/// The announcement's grid of panels.
class CharaAnnounceContent : public Component
{
public:
    Routine Initialize(Api::CharaAnnounce announce, Api::CharaMst charaMst);

    Ref<CharaAnnounceGridViewCell> cellTemplate;
    Ref<SceneObject> cellParent;
    Ref<CharaAnnouncePanelModalController> panelModalTemplate;
    Ref<CharaAnnounceCharaDetailModalController> charaDetailModal;
    Ref<Common::StoryPlayer::CommonStoryPlayerController> commonStoryPlayer;
    Ref<CharaAnnounceSceneController> page;

private:
    void OnPressPanel(Panel panel);
    Routine PressPanel(Panel panel);
    Routine ShowPanelDialog(Panel panel);
    void PlayStory(std::string ticketCd);
    void OnStoryEnded();

    Inject<ICommonUIManager> ui;
    Inject<CommonModalController> frame;
    Inject<SystemSoundManager> sound;
    Inject<PackageDataManager> packages;
    std::vector<Ref<CharaAnnounceGridViewCell>> cells;
    Api::CharaAnnounce announce;
    Api::CharaMst charaMst;
};

}
