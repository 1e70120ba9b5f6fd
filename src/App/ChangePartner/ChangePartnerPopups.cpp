/*
 * Fills and opens the two popups of partner selection through an injected popup controller. Each
 * passes the owner of its content template to that controller, takes the content component from
 * the object it gets back, fills it and shows it. Input is blocked through the UI manager while a
 * popup is being prepared.
 */
#include "App/ChangePartner/ChangePartnerPopups.h"

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Collection.h"
#include "Engine/Scene/Resources.h"

namespace App::ChangePartner
{

void ChangePartnerClearBonusPopupController::Show(const Models::Chara& character, const std::string& storyOutline,
                                                  const ClearFlags& flags)
{
    // Input stays blocked until openEndAction reports that the popup has finished opening, so taps
    // during the opening are not taken.
    ui->InputNG();
    commonPopupController->SetupBegin({.openEndAction = Guard(this, [this] { ui->InputOK(); }), .orderInLayer = 10});
    instantiatedContent = commonPopupController->SetupViewContent(baseContentObject->Owner())
                              ->GetComponent<ChangePartnerClearBonusPopupContent>();
    instantiatedContent->Owner()->SetActive(true);
    const auto& view = *instantiatedContent;
    view.clearBonusImage->SetTexture(character.ClearBonusTexture);
    view.storyText->SetText(storyOutline);
    // Each mark is set either way from its own flag; nothing is worked out here, so the "all"
    // flags have to come ready from the caller.
    view.aRouteClear->SetActive(flags.aRouteClear);
    view.aRouteMax->SetActive(flags.aRouteMax);
    view.bRouteClear->SetActive(flags.bRouteClear);
    view.bRouteMax->SetActive(flags.bRouteMax);
    view.allRouteClear->SetActive(flags.allRouteClear);
    view.allRouteMax->SetActive(flags.allRouteMax);
    view.CloseButton->onClick.Add(this, Guard(this, [this] { commonPopupController->Close(); }));
    commonPopupController->Show();
}

// Besides setting up, this also shows the popup, so the caller has no separate Show to call.
void NewCharaSelectedPopupController::SetupBegin(bool isHelp, bool isInTutorial, Action nextAction, Action statusAction)
{
    TexturePtr picture;
    // If the file cannot be read, the picture stays null and is handed on like that; the popup is
    // still opened.
    if (const auto file = Service<Resources>().ReadFile(PicturePath))
        picture = Texture::FromFile(*file);
    ui->InputNG();
    const auto content = commonPopupController->SetupViewContent(baseContentObject->Owner())
                             ->GetComponent<NewCharaSelectedPopupContent>();
    Setup(*content, std::move(picture), isHelp, isInTutorial, std::move(nextAction), std::move(statusAction));
    commonPopupController->Show();
    ui->InputOK();
}

void NewCharaSelectedPopupController::Setup(NewCharaSelectedPopupContent& content, TexturePtr picture, bool isHelp,
                                            bool isInTutorial, Action nextAction, Action statusAction)
{
    content.remindRawImage->SetTexture(std::move(picture));
    const Action close = Guard(this, [this, statusAction] {
        Close(statusAction);
        ui->InputOK();
    });
    // The back key closes as the close button and the background do, status action and all.
    commonPopupController->SetupBegin({.orderInLayer = 10});
    commonPopupController->SetupCloseControl(*content.closeButton, close);
    content.bgButton->onClick.Add(this, close);
    // Exactly one of the two buttons is active: close when opened as help, next otherwise. The
    // background closes in both cases.
    content.closeButton->Owner()->SetActive(isHelp);
    content.nextButton->Owner()->SetActive(!isHelp);
    // nextAction is handed over as the close callback instead of being run directly on the click.
    content.nextButton->onClick.Add(this, Guard(this, [this, nextAction] { Close(nextAction); }));
    content.read2PButton->Owner()->SetActive(!isInTutorial);
    content.read2PButton->onClick.Add(
        this, Guard(this, [this] {
            // Opens the saved story under the fixed common code, whichever character was chosen.
            // The lambda captures nothing, so it needs nothing from this popup once closed.
            Close([] { Navigation::CollectionSavedStory::ChangeScene(Api::CharaMst::CommonCharaCd); });
        }));
}

void NewCharaSelectedPopupController::Close(Action callback)
{
    commonPopupController->Close(std::move(callback));
}

}
