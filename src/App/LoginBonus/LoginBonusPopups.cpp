/*
 * Announces presents in popups, either a single one for a day total or a queue of them for a
 * birthday. ShowPopup fills the content and opens it, OnOpened reveals the glow and the tap hint
 * with a sound, and OnTap hides them again and closes. The action given for the end of closing is
 * what moves the birthday queue on, so its popups come strictly one after another.
 */
#include "App/LoginBonus/LoginBonusPopups.h"

#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/LoginBonus/RewardOfPresent.h"

namespace App::LoginBonus
{

using namespace Theme;

namespace
{

/// `ribbonKey` names what the present is for.
Node ContentLayout(LoginBonusPopupContentItem& c, std::string_view ribbonKey)
{
    const Node glow = Picture("shape_glow").Tint(Color::Rgb(0xF7D9A8)).Size(320).Overlay();
    const Node panel =
        PopupPanel(Ribbon(ribbonKey), Body({}, {.align = TextAnchor::MiddleCenter}).Into(c.dayText),
                   Stack(glow.Into(c.fadeHideObjectList), Thumbnail(200).Into(c.thumbnailImage)).Height(260),
                   Heading({}, {.align = TextAnchor::MiddleCenter}).Into(c.itemNameText),
                   Caption("COMMU_ROOM_POPUP_TAP", {.size = TypeSize::Tiny}).Into(c.fadeHideObjectList));
    // The tap area has no look of its own and is stacked after the panel, so the popup needs no
    // visible button.
    return Stack(panel, Tappable(Node()).Name("Continue").Into(c.tapButton));
}

// The layout only needs the base class, whose baseContentObject it fills; the template parameter
// decides which controller is actually built.
template <class Controller>
Node MakePopup(std::string_view ribbonKey)
{
    return Build<Controller>([ribbonKey](LoginBonusPopup& c) {
        return Node().Template(c.baseContentObject, Build(ContentLayout, ribbonKey));
    });
}

}

void LoginBonusPopupContentItem::Setup(TexturePtr thumbnail, const std::string& dayMessage, const std::string& itemName,
                                       Action tapAction)
{
    thumbnailImage->SetTexture(std::move(thumbnail));
    dayText->SetActive(!dayMessage.empty());
    dayText->SetText(dayMessage);
    itemNameText->SetText(itemName);
    // This adds a listener, so Setup is meant to run once for each content; ShowPopup calls it on
    // the one it has just obtained.
    tapButton->onClick.Add(this, std::move(tapAction));
}

void LoginBonusPopupContentItem::SetFadeActiveObject(bool isActive)
{
    for (const Ref<SceneObject>& object : fadeHideObjectList)
        object->SetActive(isActive);
}

void LoginBonusPopup::ShowPopup(const std::string& name, const std::string& dayMessage, TexturePtr thumbnail,
                                Action onCloseEnd)
{
    commonUIManager->InputNG();
    // onCloseEnd is tied to the end of closing rather than to the tap, so a following popup does
    // not start while this one is still on its way out.
    commonPopupController->SetupBegin(
        {.openEndAction = Bind(this, &LoginBonusPopup::OnOpened), .closeEndAction = std::move(onCloseEnd)});
    instantiatedContent = commonPopupController->SetupViewContent(baseContentObject);
    instantiatedContent->Setup(std::move(thumbnail), dayMessage, name, Bind(this, &LoginBonusPopup::OnTap));
    instantiatedContent->SetFadeActiveObject(false);
    commonPopupController->Show();
}

void LoginBonusPopup::OnOpened()
{
    instantiatedContent->SetFadeActiveObject(true);
    systemSoundManager->PlaySe(GetSE);
}

void LoginBonusPopup::OnTap()
{
    instantiatedContent->SetFadeActiveObject(false);
    commonPopupController->Close();
}

Node TotalLoginBonusPopupController::Make()
{
    return MakePopup<TotalLoginBonusPopupController>("LOGIN_BONUS_POPUP_TITLE");
}

void TotalLoginBonusPopupController::Show(const std::string& name, int dayCount, TexturePtr thumbnail,
                                          Action onCloseEnd)
{
    ShowPopup(name, languageManager->Format("TOTAL_LOGIN_BONUS_MESSAGE_01", dayCount), std::move(thumbnail),
              std::move(onCloseEnd));
}

Node BirthdayLoginBonusPopupController::Make()
{
    return MakePopup<BirthdayLoginBonusPopupController>("BIRTHDAY_BONUS_POPUP_TITLE");
}

void BirthdayLoginBonusPopupController::Show(Api::BirthdayBonus bonus, std::shared_ptr<const LoginBonusMasters> masters,
                                             Action onFinish)
{
    // Starting from an empty sequence drops steps that an earlier Show may have left.
    sequentialAction = {};
    // Each step runs after Show has returned, so it holds its own copy of the entry and a share of
    // the masters.
    for (const Api::BirthdayBonus::Bonus& entry : bonus.bonus_list)
        sequentialAction.Add(
            Guard(this, [this, entry, masters, onFinish] { StartRoutine(ShowStep(entry, masters, onFinish)); }));
    commonUIManager->InputNG();
    // With two presents Exec is called three times: here, and after each popup closes. The third
    // call finds no step left and runs onFinish.
    sequentialAction.Exec(onFinish);
}

// The parameters are taken by value because the routine goes on after the lambda that started it
// has returned.
Routine BirthdayLoginBonusPopupController::ShowStep(Api::BirthdayBonus::Bonus bonus,
                                                    std::shared_ptr<const LoginBonusMasters> masters, Action onFinish)
{
    commonUIManager->InputNG();
    const Action next = Guard(this, [this, onFinish] { sequentialAction.Exec(onFinish); });
    const std::optional<RewardOfPresent> reward =
        RewardOfPresent::Find(bonus.present_item_cd, *masters, *languageManager);
    if (!reward)
    {
        // Nothing can be shown for it; the next present still comes.
        Log::Warning("Birthday bonus {} names no known present", bonus.present_item_cd);
        // Releases the input block from the start of this step, as no popup is opened on this
        // path.
        commonUIManager->InputOK();
        next();
        co_return;
    }
    // The local lives in the routine's frame across the wait, so the callback can fill it by
    // reference. If no picture arrives it stays null and the popup is still shown with its name.
    TexturePtr thumbnail;
    co_await LoadRewardThumbnail(*reward, [&thumbnail](TexturePtr texture) { thumbnail = std::move(texture); });
    ShowPopup(reward->name, {}, thumbnail, next);
}

}
