/*
 * Fills the reward pages. Lists of items become pages through AddPage, which also starts their
 * pictures, while stills, cards and letters take a single picture through LoadPicture. Lead texts
 * and voices are chosen by the kind of reward. Cards and letters keep their data after the set-up,
 * because a later press opens them.
 */
#include "App/StoryScene/TicketComplete/RewardViews.h"

#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/StoryWidgets/RouteType.h"
#include "App/StoryScene/StoryConst.h"
#include "App/StoryScene/StoryDialogs.h"

namespace App::StoryScene
{

using namespace Common::ResourceDataRequest;
using Vestra::Missions::MissionGroupCd;

void RouteClearItemView::Setup(std::string_view route, const std::vector<ItemData>& bonusItemList)
{
    const bool isA = RouteType::IsRouteA(route);
    const char* ending = isA ? "ROUTE_A_END" : RouteType::IsRouteB(route) ? "ROUTE_B_END" : "BOTH_ROUTE_END";
    leadText->SetText(languageManager->Format("STORY_COMPLETE_ROUTE_CLEARED", languageManager->LocalizeText(ending)));

    using enum HardCodeVoiceKind;
    SetupVoice(route.empty() ? Story_BothRouteClear : isA ? Story_RouteClearA : Story_RouteClearB);
    for (const ItemData& item : bonusItemList)
        AddPage(item);
    FinishSetup();
}

void MissionRewardView::Setup(MissionGroupCd group, const std::vector<std::string>& presentItemCodes)
{
    // Any other group leaves the lead text alone and gets no voice.
    if (group == MissionGroupCd::Avatar)
        leadText->SetText(languageManager->LocalizeText("STORY_COMPLETE_AVATAR_MISSION_CLEAR"));
    else if (group == MissionGroupCd::Parameter)
    {
        leadText->SetText(languageManager->LocalizeText("STORY_COMPLETE_PARAMETER_MISSION_CLEAR"));
        SetupVoice(HardCodeVoiceKind::Mission_Parameter_GrantAvatar);
    }

    for (const std::string& code : presentItemCodes)
    {
        const Present* present = sceneContext->FindItemByPresentItemCode(code);
        // A code that is not found still gets a page, made from an empty item, so three codes
        // always give three pages.
        AddPage(present ? TicketCompleteSceneContext::ItemOf(*present) : ItemData());
    }
    FinishSetup();
}

void ClearRewardView::Setup(const std::vector<ItemData>& initItems)
{
    // Must be set before the first AddPage, which calls ShowPage(0) at once. With a single item,
    // page 0 is already the last and has to show the message.
    itemCount = static_cast<int>(initItems.size());
    leadText->SetText(languageManager->LocalizeText("STORY_COMPLETE_CLEAR_BONUS_NUMBER_N"));
    for (const ItemData& item : initItems)
    {
        AddPage(item, languageManager->Format("STORY_COMPLETE_CLEAR_BONUS_ITEM_QT_FORMAT",
                                              sceneContext->GetItemName(item).value_or(""), item.item_count));
    }
    FinishSetup();
}

void ClearRewardView::ShowPage(int page)
{
    ItemPagesView::ShowPage(page);
    completeMessage->SetActive(page == itemCount - 1);
}

void PovPresentView::Setup(const std::string& charaCode, const std::vector<Api::StorySpecialMst::Present>& presentList)
{
    for (const Api::StorySpecialMst::Present& entry : presentList)
    {
        const Present* present = sceneContext->FindItemByPresentItemCode(entry.present_cd);
        if (present && sceneContext->GetItemNameOfPresent(*present))
            AddPage(TicketCompleteSceneContext::ItemOf(*present));
    }
    // Counts the pages that were really added, so a list in which no present could be named hides
    // the view just as an empty one does.
    if (InformationCount() > 0)
        SetupVoice(HardCodeVoiceKind::Pov_ReadComplete_Present, charaCode);
    else
        Hide();
    FinishSetup();
}

// The first call only counts page 0, which AddPage has already shown. With two presents it returns
// false, and the second call turns to page 1 and returns true. A single present returns true on
// the first call, and none at all is complete from the start. Calls after that change nothing.
bool PovPresentView::Next()
{
    if (!IsViewComplete() && nextIndex++ > 0)
        ItemPagesView::Next();
    return IsViewComplete();
}

void PremiumView::Setup(const std::string& charaCode)
{
    SetupVoice(HardCodeVoiceKind::Mission_Avatar_PremiumClear, charaCode);
    FinishSetup();
}

void StillView::SetStillCode(const std::string& stillCode)
{
    nameText->SetText(sceneContext->FindStillName(stillCode).value_or(""));
    LoadPicture(&PackageTextureStill::LoadThumbnail, stillCode);
}

void CardView::SetCardCode(const std::string& code)
{
    cardCode = code;
    nameText->SetText(sceneContext->FindCardName(cardCode).value_or(""));
    LoadPicture(&PackageTextureCard::LoadThumbnail, cardCode);
}

// Opens the card stored by SetCardCode, which must have run first.
void CardView::ShowCardDetail()
{
    ui->InputNG();
    StoryDialogs::Of(*this).cardDetailPopup->SetupToShow(cardCode, {.onEndOfPlayStory = ShowCompletionChrome});
}

void LetterView::SetLetterView(std::optional<Letter> received)
{
    letter = std::move(received);
    // Without a letter the title stays as it was; the button is still set up, but ShowLetter then
    // does nothing.
    if (letter)
        titleText->SetText(letter->LetterTitle);
    actionOtherButton = Bind(this, &LetterView::ShowLetter);
    actionOtherButtonText = languageManager->LocalizeText("STORY_COMPLETE_LETTER_READ");
    LoadPicture(&PackageTextureItem::LoadThumbnail, LetterThumbnail);
}

void LetterView::ShowLetter()
{
    // The context stays when the player pages on meanwhile.
    if (letter)
        StoryConst::SendReadLetter(sceneContext, *letter);
}

}
