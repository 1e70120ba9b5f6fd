/*
 * Declares the component that turns a card's level bonuses into reward cells and answers their
 * taps. OnStart launches Initialize as a routine, and the API responses are held by value in the
 * members. MakeRow turns one bonus into a CardAwardSelectItem row, or into nothing.
 * ReceiveAwardRequest has the signature of the cell's requestAction, and the letter, story and
 * voice handlers take an award code as the row's content actions do, so a cell can report back
 * without knowing this class.
 */
#pragma once

#include "App/Card/CardAwardSelectItem.h"
#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Letter.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Api/Response/Voice.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Navigation/Card.h"

namespace App::CommonUI
{
// Forward declarations are enough for these controllers because the class names them just as Ref
// arguments; code that calls into them needs their full headers.
class LetterDetailPopupController;
}

namespace App::CommonUI::EventBonus
{
class EventBonusPopupController;
}

namespace App::Common::UI
{
class TutorialInfoModalController;
}

namespace App::Common::StoryPlayer
{
class CommonStoryPlayerController;
}

namespace App::Card
{

/// The level rewards of one card: which are locked, which wait and which were received, and what the received ones
/// unlocked: a special story, a letter or a voice.
class CardAwardSceneController : public Component
{
public:
    enum class Status
    {
        None,
        Initalize,
        Select,
        End
    };

    using SceneParam = Navigation::CardAward::SceneParam;
    using Row = CardAwardSelectItem::Row;

    // The cell passes its DoSuccess as onSuccess, so unlocked content opens when that callback
    // runs, not on the tap itself.
    void ReceiveAwardRequest(Row row, Action onSuccess, std::function<void(const std::string&)> onError);
    void OnLetterClick(const std::string& letterCd);
    void OnSpecialStoryClick(const std::string& ticketCd);
    void OnVoiceClick(const std::string& voiceCd);
    void OnItemClick() {}

    const std::vector<Ref<CardAwardSelectItem>>& Cells() const { return cells; }

    Status currentStatus = Status::None;

    Ref<RawImage> bgImage;
    Ref<CommonText> cardNameText;
    Ref<RawImage> levelTitleImage;
    Ref<CommonText> levelText;
    Ref<CardAwardSelectItem> cellBase;
    Ref<SceneObject> cellParent;
    Ref<Common::StoryPlayer::CommonStoryPlayerController> playSavedStory;

    Ref<CommonUI::LetterDetailPopupController> letterDetailPopupController;
    Ref<CommonUI::EventBonus::EventBonusPopupController> collectEventBonusPopupController;
    Ref<Common::UI::TutorialInfoModalController> tutorialInfoModalController;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    /// False when the request failed; the error notice then takes over.
    Routine LoadApiData(std::shared_ptr<bool> succeeded);
    // The codes come by value because a coroutine copies such parameters into its own frame; a
    // reference could dangle once the routine suspends and the caller's string is gone.
    Routine SetBg(std::string cardCd, std::string charaCd);
    void AddAwardCells();
    // Empty when the bonus yields no row, so the result must be tested before use.
    std::optional<Row> MakeRow(const Api::CardMst::CardSynthesisBonus& bonus) const;
    std::optional<Row> MakePresentRow(const Api::CardMst::CardSynthesisBonus& bonus) const;
    Routine Receive(Row row, Action onSuccess, std::function<void(const std::string&)> onError);
    Routine Reload();
    Routine ShowVoice(Api::VoiceMst::Voice voice);
    void GoToFinishReading(std::string ticketCd);
    Routine FinishReading(std::string ticketCd);
    void ShowComplete();

    Inject<AppSceneManager> appSceneManager;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<LanguageManager> languageManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<HeaderController> headerController;
    Inject<FooterController> footerController;

    SceneParam sceneParam;
    Api::CardMst cardMst;
    Api::CardList::UserCard userCard;
    Api::CardMst::Card mstCard;
    Api::LetterMst letterMst;
    Api::VoiceMst voiceMst;
    Api::PresentMst presentMst;
    Api::AvatarMst avatarMst;
    Api::ItemMst itemMst;
    Api::StorySpecialMst storySpecialMst;
    Api::LetterList letterList;
    Api::UserStatus userStatus;
    Api::CardStatus cardStatus;
    std::vector<Ref<CardAwardSelectItem>> cells;
};

Node CardAwardLayout(CardAwardSceneController& c);

}
