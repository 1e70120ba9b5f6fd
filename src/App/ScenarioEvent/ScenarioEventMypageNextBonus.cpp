/*
 * Turns the choice made by NextBonus::Choose into widgets. SetNextBonusItemToCome gathers the
 * event, the player's points and the special item records, writes the chosen line, waits for the
 * picture and then starts the countdown or settles the small text. ShowNextBonusPicture ties the
 * picture to the detail dialog, and RemainTimeCountDown rewrites the time once a second down to
 * zero. The player's status has to be loaded beforehand, as its points and codes are read right
 * away.
 */
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDetail/ItemDetailModalController.h"
#include "App/ScenarioEvent/ScenarioEventMypageController.h"
#include "Vestra/Utilities/UnicodeUtil.h"

// The event home page's line of the next bonus to aim for, with its picture and countdown.
namespace App::ScenarioEvent
{

using Common::Events::EventType;
using Common::Events::StoryEventTypeOf;

Routine ScenarioEventMypageController::SetNextBonusItemToCome(EventRecord m)
{
    const auto& kind = events->KindInfo();
    const auto& type = StoryEventTypeOf(m.EventTypeCd());
    // A birthday event has no texts of its own, and says what an ordinary one does.
    const auto& texts =
        type.nextBonusTexts.empty() ? StoryEventTypeOf(EventType::Normal).nextBonusTexts : type.nextBonusTexts;
    const auto status = events->EventUserStatus();
    const auto* partner = masters ? masters->charaMst.GetByCharaCd(status->chara_cd) : nullptr;
    nextBonusText->SetText("");
    // The event pointer leads to m, this routine's own copy. A type without a priority list of its
    // own takes the list of its kind.
    const NextBonus::Choice choice = NextBonus::Choose(
        {.event = &m,
         .priority = type.nextBonusPriority.empty() ? kind.nextBonusPriority : type.nextBonusPriority,
         .texts = texts,
         // Read from the cache: after an item use the last answer is the status, which holds no such record.
         .specialItems = api->Get<Common::Api::EventBonusSpecialitem>(kind.actions.bonusSpecialitem).special_item_list,
         .totalEventPoint = status->total_event_p,
         .partnerEventPoint = status->partner_event_p,
         .eventCharaCd = status->event_chara_cd,
         .partnerName = partner ? partner->chara_name : std::string()});

    // The name is tested first because a choice can hold both arguments: the walk over the point
    // bonuses sets the points, and a later step that adds a name leaves them in place.
    if (choice.nameArgument)
        nextBonusText->SetText(language->Format(choice.lineKey, *choice.nameArgument));
    else if (choice.pointArgument)
        nextBonusText->SetText(
            language->Format(choice.lineKey, language->Format(LocalizeKey::NumComma, *choice.pointArgument)));
    else
        nextBonusText->SetText(language->LocalizeText(choice.lineKey));
    if (choice.missingPartnerPoints)
        nextBonusTimeText->SetText(Vestra::Utilities::UnicodeUtil::ReplaceSpToNbsp(
            language->Format(NextBonus::Keys::PartnerParameterClearPoint, *choice.missingPartnerPoints)));
    nextBonusCompleteMark->SetActive(choice.completionMark);

    // When the point bonuses are all done and no later step chose a reward, there is no picture
    // reward, and the present of the highest point bonus is shown instead.
    const auto& source = choice.pictureReward ? choice.pictureReward : choice.chosenPresent;
    if (source)
    {
        const std::string filename = source->Type() == Common::Api::EventReward::ItemType::Item && masters
                                         ? masters->itemMst.GetImageFilename(source->item_cd)
                                         : std::string();
        TexturePtr texture;
        // The callback writes to a local of this coroutine, which stays alive during the wait.
        co_await Common::Events::CommonEventManager::LoadItemImage([&texture](TexturePtr t) { texture = t; }, *source,
                                                                   filename);
        ShowNextBonusPicture(choice, texture);
    }
    else
        nextBonusImageButton->Owner()->SetActive(false);

    // A countdown from an earlier call has to end before another starts, since both would write
    // the same text.
    countdown.Stop();
    if (choice.HasCountdown())
        countdown = StartRoutine(RemainTimeCountDown(choice.chosenItem->limit_time));
    else
    {
        // Without a countdown the small text shows only for partner points, where it holds the
        // number still missing.
        nextBonusTimeObject->SetActive(choice.chosenType ==
                                       Common::Api::EventMst::ScenarioEvent::Bonus::Type::PartnerParameterClear);
        if (!isEventActive)
            nextBonusImageButton->Owner()->SetActive(false);
    }
}

void ScenarioEventMypageController::ShowNextBonusPicture(const NextBonus::Choice& choice, TexturePtr texture)
{
    nextBonusImage->SetTexture(texture);
    nextBonusImageButton->Owner()->SetActive(true);
    // This runs again after an item use, and without the clearing one tap would start a dialog for
    // each earlier call.
    nextBonusImageButton->onClick.Clear();
    if (!choice.chosenPresent)
        return;
    // Copied because the choice belongs to the caller and can be gone by the time of the tap.
    const Common::Api::EventReward present = *choice.chosenPresent;
    nextBonusImageButton->onClick.Add(
        this, Guard(this, [this, present, texture] {
            ui->InputNG();
            StartRoutine(events->OpenItemDetailModal(Ref<Common::Events::IItemDetailModal>(itemDetailModal), present,
                                                     texture, masters));
        }));
}

// Shows one second less than it is given: 3725 becomes 3724, which is 1 hour, 62 - 60 = 2 minutes
// and 4 seconds. Zero is shown for a second before the routine ends, and the text then stays as it
// is.
Routine ScenarioEventMypageController::RemainTimeCountDown(std::int64_t seconds)
{
    nextBonusTimeObject->SetActive(true);
    if (seconds > 0)
        --seconds;
    while (true)
    {
        const std::int64_t hours = seconds / 3600;
        nextBonusTimeText->SetText(
            language->Format(NextBonus::Keys::NextBonusTime, hours, seconds / 60 - hours * 60, seconds % 60));
        co_await Seconds(1);
        if (seconds < 1)
            co_return;
        --seconds;
    }
}

}
