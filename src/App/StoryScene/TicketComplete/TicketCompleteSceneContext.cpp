/*
 * Works out which packages a completion screen needs, loads them, and then serves names, pictures
 * and voices from them and from the masters. The summary, the controller and the reward kinds have
 * to be in place before `Initialize`, because `RunInitialize` reads all three to build
 * `packageList`. It takes the masters, loads the packages and only then sets `isReady`. Look-ups
 * return null or nullopt for whatever is not found, and `OnDestroyed` unloads the same
 * `packageList`.
 */
#include "App/StoryScene/TicketComplete/TicketCompleteSceneContext.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/Voice/HardCodeVoice.h"
#include "Engine/Data/Numbers.h"
#include "Vestra/CommonUI/ICommonUIManager.h"

namespace App::StoryScene
{

using namespace Common::ResourceDataRequest;

namespace
{

// A kind other than these three gives `None`, which `PackagesFor` later drops.
Package PackageOfKind(std::string_view itemKind)
{
    if (itemKind == Present::TypeCode::Avatar)
        return Package::TextureAvatar;
    if (itemKind == Present::TypeCode::Card)
        return Package::TextureCard;
    return itemKind == Present::TypeCode::Item ? Package::TextureItem : Package::None;
}

// Turns a null record into nullopt and otherwise copies the text. `Owner` is deduced apart from
// `Record`, so a field declared in a base of the record fits too.
template <class Record, class Owner>
std::optional<std::string> TextOf(const Record* record, std::string Owner::* field)
{
    return record ? std::optional(record->*field) : std::nullopt;
}

}

// Keeps the order of first mention and drops repeats. With rewards {Item, None, Item} and only
// `gotLetter` set, the result is {TextureChara, TextureStoryChara, TextureItem}: `None` is
// skipped, and both the second Item and the letter's are already there.
std::vector<Package> PackagesFor(const TicketCompleteSummary& s, const std::vector<Package>& rewardPackages)
{
    std::vector<Package> packages{Package::TextureChara, Package::TextureStoryChara};
    const auto addIf = [&](bool isNeeded, Package package) {
        if (isNeeded && !std::ranges::count(packages, package))
            packages.push_back(package);
    };

    for (const Package package : rewardPackages)
        addIf(package != Package::None, package);
    addIf(s.gotStill, Package::TextureStill);
    addIf(s.gotCard, Package::TextureCard);
    addIf(s.gotLetter, Package::TextureItem);

    // The two voice packages are added together or not at all. `RunInitialize` looks for
    // `VoiceMypage` in the list to decide on its second load.
    const bool speaks = s.isChapterEnd || s.isStoryEnd || s.isPrologue || s.isPremium || s.isPov || s.isCard ||
                        s.isLetterMission || s.isCardMission || s.isGainedMaximumlly || s.gotPovStory;
    addIf(speaks, Package::VoiceStory);
    addIf(speaks, Package::VoiceMypage);
    addIf(s.gotPovStory, Package::TextureStorySpecial);
    addIf(s.isStoryEnd || s.isRouteAppealName || s.isBothRouteClear || s.isEpilogueMission, Package::TextureMission);
    return packages;
}

void ShowCompletionChrome()
{
    Resolve<ICommonUIManager>().HideHeader();
    Resolve<ICommonUIManager>().ShowFooter();
    Resolve<FooterController>().SetActiveBg(false);
}

// Records only the kinds of the items; `RewardPackages` turns them into packages during
// `RunInitialize`, so a later call no longer affects what is loaded. The two bonus lists count
// only if the result says they were won, `init_item` in any case.
void TicketCompleteSceneContext::AddPackagesForReward(const Api::StoryCompleteTicket& result)
{
    const auto addKinds = [this](const std::vector<ItemData>& items) {
        for (const ItemData& item : items)
            bonusItemTypeList.push_back(item.type);
    };
    if (result.IsGotRouteClearBonus())
        addKinds(result.route_clear_bonus);
    if (result.IsGotBothRouteClearBonus())
        addKinds(result.list_both_route_clear_bonus);
    addKinds(result.init_item);
}

Routine TicketCompleteSceneContext::RunInitialize()
{
    isReady = false;
    // Has to precede `RewardPackages`, which looks up present codes in `presentMst` and would get
    // `None` for each without it. It also runs before the routine first waits.
    TakeMasters();
    packageList = PackagesFor(*this, RewardPackages());
    co_await packageDataManager->LoadPackageCoroutine(packageList, {.isAutoUnload = true});

    // The character's own part of `VoiceMypage` is a second load, keyed by the number in
    // `original_chara_cd`. It is skipped for an unknown character, a code that does not parse, or
    // a screen without voices.
    const Api::CharaMst::Chara* chara = FindChara();
    const std::optional<int> partition = chara ? ParseInt(chara->original_chara_cd) : std::nullopt;
    if (partition && std::ranges::count(packageList, Package::VoiceMypage))
        co_await packageDataManager->LoadPackageCoroutine(Package::VoiceMypage, {*partition}, {.isAutoUnload = true});
    isReady = true;
}

// Premium stories take no master here, and `userStatus` keeps its defaults. Pov and CompEpilogue
// take avatars, presents and the scene controller's items; the other kinds take everything,
// including the status behind `GetLovePoint`.
void TicketCompleteSceneContext::TakeMasters()
{
    if (storyKind == StoryKind::Premium)
        return;
    avatarMst = apiRequestManager->GetMasterClassData<Api::AvatarMst>();
    presentMst = apiRequestManager->GetMasterClassData<Api::PresentMst>();
    if (storyKind == StoryKind::Pov || storyKind == StoryKind::CompEpilogue)
    {
        itemMst = sceneController->itemMst;
        return;
    }
    stillMst = apiRequestManager->GetMasterClassData<Api::StillMst>();
    cardMst = apiRequestManager->GetMasterClassData<Api::CardMst>();
    itemMst = apiRequestManager->GetMasterClassData<Api::ItemMst>();
    userStatus = apiRequestManager->Get<Api::UserStatus>();
}

// Bonus entries are already kinds, whereas mission rewards and a special story's presents are
// codes that go through `presentMst`. Repeats and `None` are left in for `PackagesFor` to remove.
std::vector<Package> TicketCompleteSceneContext::RewardPackages() const
{
    std::vector<Package> packages;
    for (const std::string& kind : bonusItemTypeList)
        packages.push_back(PackageOfKind(kind));
    for (const std::string& code : missionCompleteRewards)
        packages.push_back(GetPresentPackage(code));
    if (const SpecialStory* story = FindSpecialStoryByTicketCode(ticketCode))
    {
        for (const Api::StorySpecialMst::Present& present : story->present_list)
            packages.push_back(GetPresentPackage(present.present_cd));
    }
    return packages;
}

void TicketCompleteSceneContext::OnDestroyed()
{
    // The registered cue sheets come from the voice packages, so they go before those packages are
    // unloaded.
    systemSoundManager->RemoveAllCueSheet();
    packageDataManager->UnloadPackage(packageList, /*isQueue=*/true);
}

ItemData TicketCompleteSceneContext::ItemOf(const Present& present)
{
    return {.item_cd = present.item_cd,
            .item_count = SaturatingCast<int>(present.item_count),
            .type = present.type,
            .card_cd = present.card_cd,
            .avatar_item_cd = present.avatar_item_cd};
}

// Each kind has its own code field and master. An unknown kind, an absent master and an unknown
// code all give nullopt, so a caller cannot tell them apart. `FindCardName` does its own check for
// an absent master.
std::optional<std::string> TicketCompleteSceneContext::GetItemName(const ItemData& item) const
{
    if (item.type == Present::TypeCode::Card)
        return FindCardName(item.card_cd);
    if (item.type == Present::TypeCode::Avatar && avatarMst)
        return TextOf(avatarMst->GetByAvatarItemCd(item.avatar_item_cd), &Api::AvatarMst::Avatar::item_name);
    if (item.type == Present::TypeCode::Item && itemMst)
        return TextOf(itemMst->GetByItemCd(item.item_cd), &Api::ItemMst::Item::item_name);
    return std::nullopt;
}

const Present* TicketCompleteSceneContext::FindItemByPresentItemCode(std::string_view code) const
{
    return presentMst ? presentMst->GetByPresentItemCd(code) : nullptr;
}

Package TicketCompleteSceneContext::GetPresentPackage(std::string_view presentItemCode) const
{
    const Present* present = FindItemByPresentItemCode(presentItemCode);
    return present ? PackageOfKind(present->type) : Package::None;
}

std::optional<std::string> TicketCompleteSceneContext::FindStillName(std::string_view stillCode) const
{
    return TextOf(stillMst ? stillMst->GetByStillCd(stillCode) : nullptr, &Api::StillMst::Still::still_name);
}

std::optional<std::string> TicketCompleteSceneContext::FindCardName(std::string_view cardCode) const
{
    return TextOf(cardMst ? cardMst->GetByCardCd(cardCode) : nullptr, &Api::CardMst::Card::name);
}

// This look-up and those for special stories, characters and missions read the scene controller's
// masters, so they work for every story kind but need `SetController` first.
const Api::LetterMst::Letter* TicketCompleteSceneContext::FindLetter(std::string_view letterCode) const
{
    return sceneController->letterMst.GetByLetterCd(letterCode);
}

const SpecialStory* TicketCompleteSceneContext::FindSpecialStoryByTicketCode(std::string_view code) const
{
    return sceneController->storySpecialMst.GetByTicketCd(code);
}

const Api::CharaMst::Chara* TicketCompleteSceneContext::FindChara() const
{
    return sceneController->charaMst.GetByCharaCd(charaCode);
}

std::optional<std::string> TicketCompleteSceneContext::GetCharaName() const
{
    return TextOf(FindChara(), &Api::CharaMst::Chara::chara_name);
}

std::optional<std::string> TicketCompleteSceneContext::GetCharaFullName() const
{
    return TextOf(FindChara(), &Api::CharaMst::Chara::chara_fullname);
}

const Api::MissionMst::Info* TicketCompleteSceneContext::GetMissionInfo(std::string_view missionCode) const
{
    return sceneController->missionMst.GetMissionInfo(missionCode);
}

// The parameters are taken by value because the coroutine may outlive the caller's variables.
// Cards and avatars load by their code, but an item's code must first become a file name through
// `itemMst`, so without that master no picture is loaded.
Routine TicketCompleteSceneContext::LoadPresentItemImage(ItemData item, PictureTarget target) const
{
    if (item.type == Present::TypeCode::Card)
        co_await LoadImage(&PackageTextureCard::LoadThumbnail, item.card_cd, target);
    else if (item.type == Present::TypeCode::Avatar)
        co_await LoadImage(&PackageTextureAvatar::LoadThumbnail, item.avatar_item_cd, target);
    else if (item.type == Present::TypeCode::Item && itemMst)
        co_await LoadImage(&PackageTextureItem::LoadThumbnail, itemMst->GetImageFilename(item.item_cd), target);
}

// Not a coroutine itself: it moves its arguments into the routine of `LoadImage` and returns that.
Routine TicketCompleteSceneContext::LoadCharaFaceImage(std::string code, PictureTarget target) const
{
    return LoadImage(&PackageTextureChara::LoadCommonThumbnail, std::move(code), std::move(target));
}

std::optional<Voice> TicketCompleteSceneContext::FindVoice(HardCodeVoiceKind kind, const std::string& code) const
{
    std::optional<Voice> voice = HardCodeVoice::FindVoice(kind, code);
    // `PlayVoice(const Voice&)` does not register a sheet, so it is done here, before the caller
    // gets the voice.
    if (voice)
        RegisterCueSheet(voice->sheet);
    return voice;
}

void TicketCompleteSceneContext::PlayVoice(const Voice& voice) const
{
    systemSoundManager->PlayVoice(voice);
}

void TicketCompleteSceneContext::PlayVoice(const std::string& sheetName, std::string voiceCode,
                                           std::string_view soundName) const
{
    RegisterCueSheet(sheetName);
    systemSoundManager->PlayVoice(std::move(voiceCode), soundName);
}

// Derives the package from the sheet's name and adds the sheet through the matching type. A name
// that belongs to neither voice package registers nothing.
void TicketCompleteSceneContext::RegisterCueSheet(const std::string& sheetName) const
{
    const std::string packageName = PackageVoiceBase::CreatePackageName(sheetName);
    if (packageName == PackageCode(Package::VoiceStory))
        packageDataManager->AddVoicesToCueSheet<PackageVoiceStory>(sheetName);
    else if (packageName == PackageCode(Package::VoiceMypage))
        packageDataManager->AddVoicesToCueSheet<PackageVoiceMypage>(sheetName);
}

}
