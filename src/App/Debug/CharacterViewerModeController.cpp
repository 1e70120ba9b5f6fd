/*
 * Drives a debug viewer that shows a character's image from typed codes. Start requests the
 * character master and remembers where the movable part belongs. A select then reads the fields,
 * shows the viewer and lifts that part over it, and a close unloads the image and undoes both.
 */
#include "App/Debug/CharacterViewerModeController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "Engine/UI/InputField.h"

#include <charconv>

namespace App::Debug
{

std::string CharacterViewerModeController::ImageName(std::string_view charaCd, std::string_view costume,
                                                     std::string_view picture)
{
    return fmt::format("{}_{}_{}", charaCd, costume, picture);
}

int CharacterViewerModeController::WholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "12" gives 12, while "12a", an empty text and a number
    // too large for int give 0.
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

Routine CharacterViewerModeController::Start()
{
    Api::CharaMstRequest request;
    co_await request.Request();
    if (request.IsSucceeded())
        charaMst = Resolve<ApiRequestManager>().Get<Api::CharaMst>();
    distanceField->SetText("0");
    eyeBlinkField->SetText("0");
    viewer->SetActive(false);
    movableHome = movablePart->Parent();
}

void CharacterViewerModeController::OnClickSelect()
{
    const std::string charaCd = charaCodeField->GetText();
    const int distance = WholeNumber(distanceField->GetText());
    const auto* chara = charaMst.GetByCharaCd(charaCd);
    // The view loads in a routine of its own, which a hidden viewer would not let start.
    viewer->SetActive(true);
    // The size is passed on only with a nonzero distance and a character found in the master;
    // otherwise it is empty.
    characterView->ShowCustom(charaCd, ImageName(charaCd, costumeField->GetText(), pictureField->GetText()),
                              expressionField->GetText(),
                              {.eyeBlinkState = static_cast<EyeBlinkState>(WholeNumber(eyeBlinkField->GetText())),
                               .distance = distance,
                               .size = distance != 0 && chara ? chara->size : ""});
    movablePart->SetParent(displayParent);
}

void CharacterViewerModeController::OnClickClose()
{
    characterView->UnloadCharacterImage();
    viewer->SetActive(false);
    // Empty until Start has got past its request; the part then stays where it is.
    if (movableHome)
        movablePart->SetParent(movableHome);
}

void CharacterViewerModeController::OnClickBackground(Ref<Image> swatch)
{
    background->SetColor(swatch->GetColor());
}

void CharacterViewerModeController::OnClickErase()
{
    // A toggle, so the same button brings the controls back.
    controls->SetActive(!controls->IsActive());
}

}
