/*
 * Fills one page of the partner carousel and plays the outline story from it. SetupCell runs the
 * steps one after another: the figures, the bonus icons, the texts, the background and last the
 * outline button. The steps are coroutines that wait for their loading, so they take their data by
 * value. What a page shows depends on the event type in its data, and the running event and the
 * user's status come from the event manager. ReadOutlineStory hands the screen to a story player,
 * and OnEndOfPlayStory takes it back.
 */
#include "App/ScenarioEvent/ScenarioEventCharaDetailGridViewCell.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/ItemDetail/ItemDetailModalController.h"
#include "App/CommonUI/StoryWidgets/EndingLooks.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Vestra/CommonUI/Effects/GaussianBlur.h"
#include "Vestra/User/StringExtension.h"

namespace App::ScenarioEvent
{

using Common::Api::EventStoryList;
using Common::ResourceDataRequest::PackageTextureScenarioevent;
using Common::ResourceDataRequest::PackageTextureStoryBg;
using Common::ResourceDataRequest::ScenarioTexturePackage;
using EndingIconType = ScenarioEventChangePartnerBonusIcon::EndingIconType;
using ItemType = Common::Api::EventReward::ItemType;
using Route = EventStoryList::Route;
using RouteSelect = Common::Api::EventMst::ScenarioEvent::EventChara::RouteSelect;

namespace
{
// Given to PlaySceneBgm together with the scene name when the outline story has ended.
constexpr char DefaultBgm[] = "1002";
}

// Only puts ready values into the widgets; SetupBonusIcon works them out and loads the texture
// first. The type becomes the index of the badge switch, so its numbers must follow the order of
// looks in BonusIconLayout.
void ScenarioEventChangePartnerBonusIcon::SetupIcon(const std::string& endName, EndingIconType type, bool isClear,
                                                    TexturePtr texture, Action clickAction, bool isStoryIcon)
{
    endNameText->SetText(endName);
    bgToggle->SetIndex(static_cast<int>(type));
    clearObject->SetActive(isClear);
    itemIcon->SetTexture(texture);
    // An empty action adds no handler, so the tap on a letter or a title has no effect.
    if (clickAction)
        buttonItem->onClick.Add(this, std::move(clickAction));
    storyIconObject->SetActive(isStoryIcon);
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<Package>& ScenarioEventCharaDetailGridViewCell::GetPackageList()
{
    static const std::vector<Package> list{Package::TextureAvatar, Package::TextureStoryBg, Package::TextureItem,
                                           Package::TextureCard, Package::TextureEventCollectEvent};
    return list;
}

// True only for a card that has at least one story. The type is checked first because card_cd has
// a meaning for cards alone, and a card the master does not know gives false.
bool ScenarioEventCharaDetailGridViewCell::IsStoryIcon(const Common::Api::CardMst& cardMst,
                                                       const Common::Api::EventReward& item)
{
    if (item.Type() != ItemType::Card)
        return false;
    const auto* card = cardMst.GetByItemCd(item.card_cd);
    return card && !card->card_story_list.empty();
}

Routine ScenarioEventCharaDetailGridViewCell::SetupCell(ScenarioEventCharaDetailGridViewCellData data,
                                                        std::optional<EventStoryList> eventStoryList,
                                                        Common::Events::BonusMastersPtr masters)
{
    co_await ShowCharacters(data);
    // The data struct declares B before A, so the bonuses are put in the order A, B, C here to
    // match the routes and the icons. Index 1, for example, joins BPresentItemInfo, Route::B and
    // the second icon.
    const std::optional<Bonus> bonuses[] = {data.APresentItemInfo, data.BPresentItemInfo, data.CPresentItemInfo};
    const Route routes[] = {Route::A, Route::B, Route::C};
    for (std::size_t index = 0; index < 3 && index < listScenarioEventChangePartnerBonusIcon.size(); ++index)
    {
        const auto& icon = listScenarioEventChangePartnerBonusIcon[index];
        // An icon without a bonus is hidden at once. One with a bonus is shown here, but
        // SetupBonusIcon may still hide it.
        icon->Owner()->SetActive(bonuses[index].has_value());
        if (bonuses[index])
            co_await SetupBonusIcon(icon, *bonuses[index], data.EventRouteCd, routes[index], eventStoryList, masters);
    }
    // The status may be missing; the preview then gets an empty player name.
    const auto user = events->UserStatus();
    characterInfo->SetText(
        Vestra::User::StringExtension::ReplacePlayerName(data.Preview, user ? user->nickname : std::string()));
    routeNameText->SetText(language->Format(LocalizeKey::RouteName, data.RouteTitle));
    co_await LoadBackground(data);

    // An empty ticket code means there is no outline story, so the button disappears and gets no
    // handler. Otherwise the handler keeps its own copy of the code, because data ends with this
    // routine.
    peepingButton->Owner()->SetActive(!data.PrologueTicketCd.empty());
    if (!data.PrologueTicketCd.empty())
        peepingButton->onClick.Set(Guard(this, [this, ticket = data.PrologueTicketCd] { ReadOutlineStory(ticket); }));
    clearBonusBg->SetActive(data.Type != EventType::Partner);
    Owner()->SetLocalScale(Vec3(1));
}

// Normal, Partner and Versus read the event directly, so it must be loaded by then. The user's
// status may be missing, and then no page is marked as selected.
Routine ScenarioEventCharaDetailGridViewCell::ShowCharacters(ScenarioEventCharaDetailGridViewCellData data)
{
    const auto event = events->ScenarioEvent();
    const auto status = events->EventUserStatus();
    switch (data.Type)
    {
    case EventType::Normal:
    case EventType::Partner:
    {
        normalEventObject->SetActive(true);
        versusEventObject->SetActive(false);
        const auto& settings = event->scene_setting_list;
        // The look comes from the setting of this route whose progress is the text "1". A row of
        // the same route with progress "2" is passed over, and without a match the character
        // appears in the default look.
        const auto setting = std::ranges::find_if(
            settings, [&](const auto& s) { return s.event_route_cd == data.EventRouteCd && s.progress == "1"; });
        if (setting != settings.end())
            characterViewController->ShowCustomCode(data.CharaCd, setting->chara_image_cd, {});
        else
            characterViewController->Show(data.CharaCd);
        co_await Until([this] { return characterViewController->IsReady(); });
        selectIcon->SetActive(status && data.EventCharaCd == status->event_chara_cd);
        break;
    }
    case EventType::Versus:
    {
        normalEventObject->SetActive(false);
        versusEventObject->SetActive(true);
        // Both figures of a versus page share one route code and differ only in their position.
        // The end iterator means that nobody stands on that side, and the side is then skipped
        // without waiting.
        const auto onSide = [&](const char* position) {
            return std::ranges::find_if(event->event_chara, [&](const auto& chara) {
                return chara.event_route_cd == data.EventRouteCd && chara.select_route.position == position;
            });
        };
        if (const auto left = onSide(RouteSelect::Left); left != event->event_chara.end())
        {
            versusLeftCharacterViewController->ShowCustomCode(left->chara_cd, left->select_route.chara_image_cd, {});
            co_await Until([this] { return versusLeftCharacterViewController->IsReady(); });
        }
        if (const auto right = onSide(RouteSelect::Right); right != event->event_chara.end())
        {
            versusRightCharacterViewController->ShowCustomCode(right->chara_cd, right->select_route.chara_image_cd, {});
            co_await Until([this] { return versusRightCharacterViewController->IsReady(); });
        }
        // A versus choice is a route and not a single character, so the route codes are compared
        // here. After the post end no route is marked.
        selectIcon->SetActive(status && !status->IsPostEnd() && status->event_route_cd == data.EventRouteCd);
        break;
    }
    // No figure is loaded for a group; with a background code set, LoadBackground brings the
    // change partner image of the route.
    case EventType::Group:
        normalEventObject->SetActive(true);
        versusEventObject->SetActive(false);
        selectIcon->SetActive(status && data.EventCharaCd == status->event_chara_cd);
        break;
    case EventType::Birthday: break;
    }
}

Routine ScenarioEventCharaDetailGridViewCell::SetupBonusIcon(Ref<ScenarioEventChangePartnerBonusIcon> icon, Bonus bonus,
                                                             std::string eventRouteCd, Route route,
                                                             std::optional<EventStoryList> eventStoryList,
                                                             Common::Events::BonusMastersPtr masters)
{
    // Null when the bonus has nothing that this screen can show.
    const auto* found = bonus.GetChangePartnerViewItemBase();
    if (!found)
    {
        icon->Owner()->SetActive(false); // A bonus with nothing to show has no icon.
        co_return;
    }
    // A copy, because the click handler keeps the item after this routine and its bonus are gone.
    const Common::Api::EventReward item = *found;
    const auto end = events->GetRouteEndName(eventRouteCd, route);
    const bool isClear = eventStoryList && eventStoryList->IsRouteClear(route, eventRouteCd);
    const bool isStory = IsStoryIcon(masters->cardMst, item);
    const std::string filename =
        item.Type() == ItemType::Item ? masters->itemMst.GetImageFilename(item.item_cd) : std::string();
    // The callback writes into this local by reference. That works because the local lives in the
    // coroutine's frame, which stays in place while the load is awaited.
    TexturePtr texture;
    co_await Common::Events::CommonEventManager::LoadItemImage([&texture](TexturePtr t) { texture = t; }, item,
                                                               filename);
    Action click;
    // Only a present has a detail; letters, stories, stills and titles do nothing.
    if (item.Type() == ItemType::Item || item.Type() == ItemType::Card || item.Type() == ItemType::Avatar)
        click = Guard(this, [this, item, texture, masters] {
            ui->InputNG();
            StartRoutine(events->OpenItemDetailModal(Ref<Common::Events::IItemDetailModal>(itemDetailModal), item,
                                                     texture, masters));
        });
    // Versus has one look for its routes. Otherwise the route's number is reused as the icon type:
    // a route numbered 1 gives switch index 1, the Special badge.
    const EndingIconType type =
        events->IsVersus() ? EndingIconType::IconVs : static_cast<EndingIconType>(static_cast<int>(route));
    const auto event = events->ScenarioEvent();
    CommonUI::DressEndingBadges(*icon->bgToggle, event ? event->EventTypeCd() : EventType::Normal);
    icon->SetupIcon(end ? end->end_name : std::string(), type, isClear, texture, std::move(click), isStory);
}

// Chooses among three sources. No background code gives the event's my page image, a group gives
// its change partner image, and the rest load the story background by its code. If the package is
// not of the expected type, the load is skipped and the picture stays as it was.
Routine ScenarioEventCharaDetailGridViewCell::LoadBackground(ScenarioEventCharaDetailGridViewCellData data)
{
    const auto eventPackage = packages->FindPackage(events->GetEventPackage());
    const std::string eventCd = events->ScenarioEvent()->event_cd;
    if (data.BgCd.empty())
    {
        if (const auto package = eventPackage.As<ScenarioTexturePackage>())
            co_await package->LoadMyPageImage(bgImage, eventCd);
        bgBlur->Owner()->SetActive(false);
    }
    else if (data.Type == EventType::Group)
    {
        if (const auto package = eventPackage.As<PackageTextureScenarioevent>())
            co_await package->LoadChangepartnerImage(bgImage, eventCd, data.EventRouteCd);
        bgBlur->Owner()->SetActive(false);
    }
    else if (const auto package = packages->FindPackage<PackageTextureStoryBg>())
        co_await package->LoadImage(
            [this](TexturePtr texture) {
                bgImage->SetTexture(texture);
                bgBlur->SetTexture(texture);
            },
            data.BgCd);
}

// The voice is stopped first so that it does not run on into the story. A new player is made for
// each reading, and control returns through OnEndOfPlayStory.
void ScenarioEventCharaDetailGridViewCell::ReadOutlineStory(std::string ticketCd)
{
    sound->StopVoice();
    const auto player = Instantiate(commonStoryPlayer);
    player->SetSkipButtonType(SkipButtonType::Skip);
    AdUtility::TrackScenarioEventReadOutline(ticketCd);
    player->Play(ticketCd, Bind(this, &ScenarioEventCharaDetailGridViewCell::OnEndOfPlayStory));
}

// Brings the screen back in order: input off, header and footer restored without their
// backgrounds, music started, then the fade in. Input returns only when the fade has ended, so no
// tap lands on a half visible screen.
void ScenarioEventCharaDetailGridViewCell::OnEndOfPlayStory()
{
    ui->InputNG();
    ui->ShowHeaderFooter();
    header->SetActiveBg(false);
    footer->SetActiveBg(false);
    footer->SetUp(FooterTab::None);
    events->PlaySceneBgm("ChangePartner", DefaultBgm);
    ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
}

}
