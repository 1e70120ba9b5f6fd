/*
 * Turns bonus rows into cells on the screen and handles the taps on rewarded stories and letters.
 * `ReadRecords` has to run first, as all later steps look things up in the masters and lists it
 * stores. `CreateRow` then makes a row with its texts at once, and `FillRow` adds the slow parts
 * in a coroutine: the banner, then one cell per shown reward through `GenerateItemCell` and
 * `MakeCell`. A cell's button leads to `PlayTalk` or `ReadLetter`, which lock input while they
 * work.
 */
#include "App/EventBonusList/EventBonusListBase.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/CollectionRequests.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Const/ParameterConst.h"
#include "App/Common/Events/EventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Letter/LetterDetailPopupController.h"
#include "Vestra/Utilities/UnicodeUtil.h"

namespace App::EventBonusList
{

namespace
{

using ItemType = Common::Api::EventReward::ItemType;
using Common::Api::EventReward;

/// The reward's name and its own line, or none when its record is missing.
struct RewardTexts
{
    std::string name;
    std::string description;
};

// The masters name their fields differently, so the caller passes pointers to the members that
// hold the name and the description. The strings are copied, and the result does not depend on the
// record afterwards.
template <class Record>
std::optional<RewardTexts> TextsOf(const Record* record, std::string Record::* name, std::string Record::* description)
{
    if (!record)
        return std::nullopt;
    return RewardTexts{record->*name, record->*description};
}

// Cards and avatars take their name from their own master but their description from the present
// record. A missing present only leaves the description empty, while a missing card or avatar
// means no texts at all.
std::optional<RewardTexts> RewardTextsOf(const EventReward& reward, const Common::Events::BonusMasters& masters)
{
    using namespace Common::Api;
    const auto* present = reward.Type() == ItemType::Card || reward.Type() == ItemType::Avatar
                              ? masters.presentMst.GetByPresentItemCd(reward.present_cd)
                              : nullptr;
    const std::string presentText = present ? present->description : "";
    switch (reward.Type())
    {
    case ItemType::Item:
        return TextsOf(masters.itemMst.GetByItemCd(reward.item_cd), &ItemMst::Item::item_name,
                       &ItemMst::Item::description);
    case ItemType::Card:
        if (const auto* card = masters.cardMst.GetByCardCd(reward.card_cd))
            return RewardTexts{card->name, presentText};
        return std::nullopt;
    case ItemType::Avatar:
        if (const auto* avatar = masters.avatarMst.GetByAvatarItemCd(reward.avatar_item_cd))
            return RewardTexts{avatar->item_name, presentText};
        return std::nullopt;
    case ItemType::SpecialStory:
        // The type is given explicitly because the lookup returns the derived story record while
        // these members belong to its base; deduction would find two different types and fail to
        // compile.
        return TextsOf<StorySpecialMst::BaseSpecialStory>(
            masters.storySpecialMst.GetBySpecialStoryCd(reward.special_story_cd),
            &StorySpecialMst::BaseSpecialStory::title, &StorySpecialMst::BaseSpecialStory::get_situation);
    case ItemType::Letter:
        return TextsOf(masters.letterMst.GetByLetterCd(reward.letter_cd), &LetterMst::Letter::title,
                       &LetterMst::Letter::get_situation);
    case ItemType::Still:
        return TextsOf(masters.stillMst.GetByStillCd(reward.still_cd), &StillMst::Still::still_name,
                       &StillMst::Still::get_situation);
    case ItemType::Title:
        return TextsOf(masters.titleMst.GetByTitleCd(reward.title_cd), &TitleMst::Title::title_name,
                       &TitleMst::Title::get_situation);
    // A type without a case has no texts, so `MakeCell` skips the reward instead of showing an
    // empty cell.
    default: return std::nullopt;
    }
}

// These are the types whose count stands in the present master. For the others `MakeCell` uses a
// count of 0, which shows no number.
bool IsPresent(const EventReward& reward)
{
    return reward.Type() == ItemType::Item || reward.Type() == ItemType::Card || reward.Type() == ItemType::Avatar;
}

}

std::string EventBonusListBase::GetItemNameText(const std::string& name, std::int64_t count)
{
    // A count of 0 or 1 gives the bare name; from 2 on the number joins it.
    const std::string text =
        count < 2 ? name : LanguageManager::Instance().Format("NUM_VALUE_WITH_ITEM_NAME", name, count);
    // Done after formatting, so that spaces coming from the localized pattern are replaced too,
    // not only those in the name.
    return Vestra::Utilities::UnicodeUtil::ReplaceSpToNbsp(text);
}

void EventBonusListBase::ReadRecords(Package package, std::string code, std::vector<Package> loaded)
{
    eventPackage = package;
    eventCd = std::move(code);
    packages = std::move(loaded);
    // The records are copied into members. Calling this again replaces them, so no pointer into
    // the old masters may be kept across a call; the click handlers hold copies for that reason.
    masters = *Common::Events::BonusMasters::Read(*api);
    storyListSpecial = api->Get<Common::Api::StoryListSpecial>();
    letterList = api->Get<Common::Api::LetterList>();
    nickname = api->Get<Common::Api::UserStatus>().nickname;
}

std::string EventBonusListBase::TextOf(const BonusText& text) const
{
    // Without a key the first argument is the finished text: no key and the argument "A" gives
    // "A", and no key and no arguments gives an empty string. Further arguments are ignored.
    if (text.key.empty())
        return text.args.empty() ? "" : text.args.front();
    const std::vector<Engine::FormatArg> args(text.args.begin(), text.args.end());
    return Engine::FormatList(language->LocalizeText(text.key), args);
}

namespace
{

/// By the row's layout: a ranking's medals of the first three places and then the crown, else the bonus star and then
/// each kind of ending's emblem.
int EmblemIndexOf(const BonusRow& row)
{
    // Ranks 1, 2 and 3 give indexes 0, 1 and 2, and every lower place gives 3: rank 57 is clamped
    // to 4, then reduced by one. The clamp also keeps a rank of 0 from giving -1.
    if (row.kind == RowKind::Ranking || row.kind == RowKind::PartnerRanking)
        return std::clamp(row.bestRank, 1, 4) - 1;
    // Index 0 is the star, so the endings are shifted by one: the ending with value 0 gives index
    // 1. The emblem's pictures must stand in the order of the enum.
    return row.ending ? 1 + static_cast<int>(*row.ending) : 0;
}

}

Ref<EventBonusListRootCell> EventBonusListBase::CreateRow(const Ref<EventBonusListRootCell>& rowTemplate,
                                                          const Ref<SceneObject>& page, const BonusRow& row)
{
    const Ref<EventBonusListRootCell> cell = Instantiate(rowTemplate, page);
    cell->Owner()->SetActive(true);
    // These are the row's own copies of the cell templates. They stay hidden in the row, and
    // `MakeCell` instantiates from them.
    for (const auto& cellTemplate : {cell->cellWithParam, cell->cellNormal, cell->cellWithButton})
        cellTemplate->Owner()->SetActive(false);
    cell->nonDescriptionObject->SetActive(false);
    cell->spaceObject->SetActive(row.showsSpace);
    cell->bonusLabel->SetActive(row.label.has_value());
    // A row template may come without an emblem, so this one reference is checked before use.
    if (cell->bonusEmblem)
        cell->bonusEmblem->SetIndex(EmblemIndexOf(row));
    if (row.label)
        cell->bonusLabelText->SetText(TextOf(*row.label));
    // At most one of the two blocks shows, and a row whose section is neither shows none.
    cell->bonusDescriptionObject->SetActive(row.section == RowSection::Description);
    cell->startDashDescriptionObject->SetActive(row.section == RowSection::Early);
    if (row.section == RowSection::Description)
        cell->bonusDescriptionText->SetText(TextOf(row.sectionText));
    if (row.section == RowSection::Early)
    {
        cell->startDashDescriptionText->SetText(TextOf(row.sectionText));
        cell->startDashLimitText->SetText(TextOf(row.limitText));
        cell->startDashLimitText->Owner()->SetActive(row.showsLimit);
    }
    // Stays hidden until `FillRow` has a texture for it.
    cell->bonusBannerImage->Owner()->SetActive(false);
    return cell;
}

// The cell and the row are taken by value because the coroutine goes on after its caller has
// returned; references could point to objects that are gone by then.
Routine EventBonusListBase::FillRow(Ref<EventBonusListRootCell> cell, BonusRow row)
{
    if (!row.bannerCd.empty())
    {
        // The cast gives nothing when the event has no package of this kind. The banner is then
        // left hidden and the reward cells are still made.
        const auto package =
            packageDataManager->FindPackage(eventPackage).As<Common::ResourceDataRequest::EventTexturePackage>();
        if (package)
        {
            // Shown only with a picture, so that a missing one leaves no empty frame.
            const Ref<RawImage> banner = cell->bonusBannerImage;
            co_await package->LoadBonusImage(Guard(banner,
                                                   [banner](TexturePtr texture) {
                                                       if (!texture)
                                                           return;
                                                       banner->SetTexture(std::move(texture));
                                                       banner->Owner()->SetActive(true);
                                                   }),
                                             eventCd, row.bannerCd);
        }
    }
    // Starts only after the banner's load has ended, and runs whether or not there was a banner.
    co_await GenerateItemCell(std::move(cell), std::move(row));
}

Routine EventBonusListBase::GenerateItemCell(Ref<EventBonusListRootCell> cell, BonusRow row)
{
    for (const EventReward& reward : OrderedRewards(row.rewards))
    {
        if (!IsShown(reward, row.category))
            continue;
        // The cell appears with its texts first and gets its picture afterwards. As each load is
        // awaited, the next reward's cell is made only when this one's picture is done, which
        // keeps the cells in order.
        const auto item = MakeCell(cell, reward, row);
        if (!item)
            continue;
        co_await Common::Events::EventManager::LoadItemImage(item->thumbnailImage, reward,
                                                             masters.itemMst.GetImageFilename(reward.item_cd));
    }
}

Ref<EventBonusListAnyCell> EventBonusListBase::MakeCell(const Ref<EventBonusListRootCell>& cell,
                                                        const EventReward& reward, const BonusRow& row)
{
    // This check also covers the lookups further down. Texts exist only if the card, avatar, story
    // or letter was found, so the later lookups by the same code are used without another null
    // check.
    const auto texts = RewardTextsOf(reward, masters);
    if (!texts)
        return nullptr; // A code that no master knows.
    const ItemType type = reward.Type();
    // Cards and avatars need the template with rarity and charm, stories and letters the one with
    // a button, and the rest the plain one. The blocks below fill only the fields that belong to
    // the chosen template.
    const bool withParam = type == ItemType::Card || type == ItemType::Avatar;
    const bool withButton = type == ItemType::SpecialStory || type == ItemType::Letter;
    const auto& itemTemplate = withParam ? cell->cellWithParam : withButton ? cell->cellWithButton : cell->cellNormal;
    const Ref<EventBonusListAnyCell> item = Instantiate(itemTemplate, cell->cellParent);
    item->Owner()->SetActive(true);

    const auto* present = IsPresent(reward) ? masters.presentMst.GetByPresentItemCd(reward.present_cd) : nullptr;
    const std::int64_t count = present ? present->item_count : 0;
    // With a count key the number has its own line, shown from 2 up, and the name stays bare.
    // Without one that line is hidden and the number goes into the name: a count of 3 appears in
    // exactly one of the two places.
    if (cellKeys.itemNum)
    {
        item->itemNameText->SetText(texts->name);
        item->itemNumText->Owner()->SetActive(count > 1);
        if (count > 1)
            item->itemNumText->SetText(language->Format(cellKeys.itemNum, count));
    }
    else
    {
        item->itemNameText->SetText(IsPresent(reward) ? GetItemNameText(texts->name, count) : texts->name);
        item->itemNumText->Owner()->SetActive(false);
    }

    if (type == ItemType::Card)
    {
        const auto* card = masters.cardMst.GetByCardCd(reward.card_cd);
        item->rarityValueText->SetText(
            language->Format("RARITY_VALUE_WITH_UNIT", ParameterConst::GetRarityMarkNum(card->rarity)));
        item->charmValueText->SetText(language->Format("NUM_COMMA", card->parameter));
        item->storyIconObject->SetActive(!card->card_story_list.empty());
    }
    else if (type == ItemType::Avatar)
    {
        const auto* avatar = masters.avatarMst.GetByAvatarItemCd(reward.avatar_item_cd);
        item->rarityValueText->SetText(
            language->Format("RARITY_VALUE_WITH_UNIT", ParameterConst::GetRarityMarkNum(avatar->rarity)));
        item->charmValueText->SetText(language->Format("NUM_COMMA", avatar->charm_value));
    }

    // A description set on the row replaces the reward's own in all its cells, except for titles
    // when the row lets them keep theirs.
    const bool ownText = !row.cellDescription || (type == ItemType::Title && row.titleKeepsOwnText);
    item->itemDescriptionText->SetText(ownText ? texts->description : TextOf(*row.cellDescription));
    item->completeImageObject->SetActive(row.reached);

    if (type == ItemType::SpecialStory)
    {
        item->playButtonText->SetText(language->LocalizeText(cellKeys.playStory));
        const auto* story = masters.storySpecialMst.GetBySpecialStoryCd(reward.special_story_cd);
        // The reward can be replayed only once the player holds the story. Otherwise the button
        // stays visible but cannot be pressed, and no handler is added.
        const bool isHeld = std::ranges::any_of(storyListSpecial.story_list, [&](const auto& held) {
            return held.special_story_cd == reward.special_story_cd;
        });
        item->playButton->SetInteractable(isHeld);
        if (isHeld)
            item->playButton->onClick.Add(this,
                                          Guard(this, [this, record = *story] { OnClickPlayStoryButton(record); }));
    }
    else if (type == ItemType::Letter)
    {
        item->playButtonText->SetText(language->LocalizeText(cellKeys.readLetter));
        const auto* letter = masters.letterMst.GetByLetterCd(reward.letter_cd);
        const bool isHeld = letterList.GetLetterByLetterCd(letter->cd) != nullptr;
        item->playButton->SetInteractable(isHeld);
        if (isHeld)
            item->playButton->onClick.Add(this,
                                          Guard(this, [this, record = *letter] { OnClickReadLetterButton(record); }));
    }
    return item;
}

// Replaying a story

void EventBonusListBase::OnClickPlayStoryButton(const Common::Api::StorySpecialMst::SpecialStory& story)
{
    StartRoutine(PlayTalk(story.ticket_cd));
}

// Locks input and fades out before the player is made, so the change of screens is not seen.
// `OnStoryEnded` undoes these steps.
Routine EventBonusListBase::PlayTalk(std::string ticketCd)
{
    ui->InputNG();
    co_await ui->FadeOutAndWait();
    // Or the player's own loading would unload the list's pictures.
    packageDataManager->RemoveUnloadPackageQueue(packages);
    const auto player = Instantiate(commonStoryPlayer);
    player->SetSkipButtonType(SkipButtonType::Skip);
    // The same action serves as both of the player's callbacks, so the list is restored whichever
    // of them is called.
    const Action ended = Bind(this, &EventBonusListBase::OnStoryEnded);
    player->Play(std::move(ticketCd), root, ended, ended);
}

// Puts the packages that `PlayTalk` took off the unload queue up for unloading again, then brings
// back the picture, the header and footer and the music. Input returns only when the fade has
// finished, so nothing can be tapped while the list is still dark.
void EventBonusListBase::OnStoryEnded()
{
    packageDataManager->UnloadPackage(packages, true);
    ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
    ui->ShowHeaderFooter();
    sound->RestoreBgm(false);
}

// Reading a letter

void EventBonusListBase::OnClickReadLetterButton(const Common::Api::LetterMst::Letter& letter)
{
    StartRoutine(ReadLetter(letter));
}

// The letter is a copy because the routine may wait for the server before showing it.
Routine EventBonusListBase::ReadLetter(Common::Api::LetterMst::Letter letter)
{
    ui->InputNG();
    const auto* entry = letterList.GetLetterByLetterCd(letter.cd);
    // Without an entry in the player's list there is no receipt date to show, so input is given
    // back and nothing opens.
    if (!entry)
    {
        ui->InputOK();
        co_return;
    }
    // Filled before the request, so `entry` is not needed once the routine has waited.
    const LetterDetail detail{.title = letter.title,
                              .date = LetterDetail::DateText(entry->receipt_date),
                              .userName = nickname,
                              .message = letter.text,
                              .charaCd = letter.chara_cd};
    // The screen's copy keeps its read flag, so each reading of an unread letter tells the server again.
    if (!entry->ReadFlg())
    {
        Common::Api::LetterReadRequest request;
        co_await request.Request(entry->user_letter_id);
        if (!request.IsSucceeded())
            co_return; // The request's notice takes over.
    }
    letterDetailPopup->Show(detail);
}

}
