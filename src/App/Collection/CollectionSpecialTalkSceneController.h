/*
 * Declares the cell of the special talk list and the controller that fills it. A cell keeps its
 * widgets together with the codes behind each button, while the controller keeps the templates,
 * the filtered API results and the ticket being read. OnStart launches Initialize as a routine,
 * which needs the widget references to be bound.
 */
#pragma once

#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/Widgets/Switches.h"

namespace App::Collection
{

/// One special talk, with a button for each of its short talks.
class SpecialTalkCellItem : public Component
{
public:
    // Tint of the cell image when the cell is disabled; an enabled cell uses plain white.
    static constexpr Color DisableColor = Color::Rgb(0xA5A09B);

    struct TalkButton
    {
        Ref<CommonButton> readButton;
        Ref<SceneObject> newIcon;
        // Stays empty unless AddCell finds an entry of the user for this button's talk.
        std::string SpecialStoryCd;
        std::string TicketCd;
    };

    void SetInteractable(bool isInteractable);

    Ref<CommonText> titleText;
    /// In button order; the layout fixes how many talks a cell can show.
    std::vector<TalkButton> talkButtonList;
    Ref<Image> cellImage;
};

/// A character's special talks, read again one short talk at a time. No screen opens it.
class CollectionSpecialTalkSceneController : public Component
{
public:
    // Remains Select during playback, when input is blocked through ui instead; a failed request
    // ends in End.
    enum class Status
    {
        None,
        Initalize,
        Select,
        End
    };

    static constexpr char SceneTitle[] = "COLLECTION_SPECIAL_TALK_TITLE";

    void OnClickReadButton(const std::string& specialStoryCd, Ref<SpecialTalkCellItem> cell);
    void GoToFinishReading();
    void ReturnToTop();

    Status currentStatus = Status::None;

    // Kept inactive by Initialize and copied by AddCell under cellItemParent.
    Ref<SpecialTalkCellItem> cellItemBase;
    Ref<SceneObject> cellItemParent;
    Ref<CommonStoryPlayerController> playSpecialTalk;
    Ref<RawImage> nameTagImage;
    Ref<SelectCharaBg> selectCharaBg;
    Ref<CharacterViewController> characterViewController;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    void AddCell(const Api::StorySpecialMst::SpecialStory& specialTalk);
    Routine FinishReading(std::string ticket);

    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<HeaderController> header;
    Inject<FooterController> footer;

    Api::StorySpecialMst storySpecialMst;
    // Talks that get a cell, in the order of the master list.
    std::vector<Api::StorySpecialMst::SpecialStory> specialTalkMstList;
    // The user's entries under this character's talks; a short talk missing here gets a disabled
    // button.
    std::vector<Api::StoryListSpecial::SpecialInfo> specialTalkList;
    std::vector<std::pair<std::string, Ref<SpecialTalkCellItem>>> cellItemList;
    // Ticket of the last tapped talk, read when the player starts and again when it finishes.
    std::string ticketCd;
};

Node CollectionSpecialTalkLayout(CollectionSpecialTalkSceneController& c);

}
