/*
 * Plays out a minigame whose result is already known: it loads the pictures, then shows the
 * garden, the cards one by one, the last card and, when there are bonus presents, a choice of
 * three boxes, and at the end opens the result scene. playIndex holds the current stage and
 * decides what a tap or a skip does. The stages are chained by WaitClip, whose waits hang on
 * disposableList, so disposing that list cuts the chain. IsSkip mutes sounds and voices while a
 * stage is cut short. The card lists are filled side by side and share one index.
 */
#include "App/Minigame/MinigameAnimationSceneController.h"

#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Common/Voice/HardCodeVoice.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/Minigame/MinigameResultSceneController.h"
#include "App/Minigame/MinigameRules.h"
#include "App/Navigation/Navigation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Stream.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Minigame
{

using Self = MinigameAnimationSceneController;
using namespace Common::ResourceDataRequest;
using PresentType = Api::PresentMst::Present::TypeCode;
using Voice = HardCodeVoiceKind;

namespace
{

// Initialize loads this list and OnDestroyed unloads the same one, so a package added here is
// covered at both ends.
const std::vector<Package> PackageList{Package::TextureChara,   Package::TextureItem,   Package::TextureAvatar,
                                       Package::TextureCard,    Package::VoiceMinigame, Package::VoiceCommon,
                                       Package::TextureMinigame};

// The key is the card's position in the deck, not its turn in the animation. In PlayCardVoice a
// position without an entry stays silent.
const std::map<int, Voice> CardVoiceAnimationTable{{1, Voice::Minigame_Animation_Deck_1},
                                                   {2, Voice::Minigame_Animation_Deck_2},
                                                   {3, Voice::Minigame_Animation_Deck_3},
                                                   {4, Voice::Minigame_Animation_Deck_4},
                                                   {5, Voice::Minigame_Animation_Deck_5}};
const std::map<int, Voice> PartyEventCardVoiceAnimationTable{{1, Voice::Party_Event_Minigame_Animation_Deck_1},
                                                             {2, Voice::Party_Event_Minigame_Animation_Deck_2},
                                                             {3, Voice::Party_Event_Minigame_Animation_Deck_3},
                                                             {4, Voice::Party_Event_Minigame_Animation_Deck_4},
                                                             {5, Voice::Party_Event_Minigame_Animation_Deck_5}};

// A missing package leaves the target as it was, which for the callers here is a null texture. The
// callback holds its own share of the target, so the target outlives the awaiting routine if the
// load ends later.
template <class PackageType, class Load, class... Args>
Routine LoadInto(Ref<PackageType> package, std::shared_ptr<TexturePtr> into, Load load, Args... args)
{
    if (package)
        co_await ((*package).*load)([into](TexturePtr texture) { *into = std::move(texture); }, args...);
}

}

void MinigameBonusBox::ShowLook(int shown)
{
    // The number is kept so that PresentOpen can give the opened item the same look. A number
    // outside the list hides all the pictures.
    look = shown;
    for (std::size_t index = 0; index < BoxImageList.size(); ++index)
        BoxImageList[index]->SetActive(static_cast<int>(index) == shown);
}

void Self::ChangeScene(std::shared_ptr<AnimationSceneParam> played)
{
    Navigation::Open(SceneConst::Name::MinigameAnimationScene, {.argument = std::move(played)});
}

Routine Self::Initialize()
{
    co_await sceneManager->UnloadScenes();
    param = sceneManager->GetArgument<AnimationSceneParam>();
    if (!param)
        co_return;
    // LoadImages reads the mode to decide whether to load present pictures, so it has to be set
    // first. The packages must also be loaded before LoadImages looks them up.
    mode = param->minigameExec.bonus_present_list.empty() ? AnimationMode::Normal : AnimationMode::Bonus;
    co_await packageDataManager->LoadPackageCoroutine(PackageList, {.autoRegisterVoices = true, .isAutoUnload = true});
    co_await LoadImages();
    co_await LoadBackgrounds();
    SetupPlay();
}

std::string Self::GetCharaCode(const Api::DeckGet::Deck::Card& card) const
{
    // A card that is missing from the master data gives an empty code, which the callers pass on
    // unchanged.
    const Api::CardMst::Card* master = param->cardMst.GetByCardCd(card.card_cd);
    return master ? master->chara_cd : std::string();
}

Routine Self::LoadImages()
{
    const auto cards = packageDataManager->FindPackage<PackageTextureCard>();
    for (const Api::DeckGet::Deck::Card& card : param->deck.card_list)
    {
        // Empty slots are left out, so the index in the animation can differ from the position.
        // With position 3 empty, index 2 holds the card of position 4, and its voice is still
        // found by 4.
        if (card.card_cd.empty())
            continue;
        const Api::CardList::UserCard* owned = param->cardList.GetByCardCd(card.card_cd);
        auto texture = std::make_shared<TexturePtr>();
        co_await LoadInto(cards, texture, &PackageTextureCard::LoadLongThumbnail, card.card_cd,
                          owned && owned->ChangeIllustFlg());
        // The texture is added even when it is null; skipping it would shift the later textures
        // against deckCardAnimationList.
        cardTextureList.push_back(*texture);
        deckCardAnimationList.push_back(card);
    }
    // The rented card always plays last; without one there is nothing to add.
    const auto& rented = param->minigameExec.rentaled_friend.leader_card_info;
    if (!rented.card_cd.empty() && param->cardMst.GetByCardCd(rented.card_cd))
    {
        auto texture = std::make_shared<TexturePtr>();
        co_await LoadInto(cards, texture, &PackageTextureCard::LoadLongThumbnail, rented.card_cd,
                          rented.ChangeIllustFlg());
        cardTextureList.push_back(*texture);
        deckCardAnimationList.push_back({.position = Api::MinigameTop::Deck::MemberGuest, .card_cd = rented.card_cd});
    }

    if (mode != AnimationMode::Bonus)
        co_return;
    for (const Api::MinigameExec::TreasurePresentInfo& bonus : param->minigameExec.bonus_present_list)
    {
        auto texture = std::make_shared<TexturePtr>();
        // A present that is not found keeps a null picture and a count of 0 but is still added
        // below, because PresentOpen reads both lists by the index in bonus_present_list.
        int count = 0;
        if (const Api::PresentMst::Present* present = param->presentMst.GetByPresentItemCd(bonus.present_item_cd))
        {
            count = static_cast<int>(present->item_count);
            if (present->type == PresentType::Item)
                co_await LoadInto(packageDataManager->FindPackage<PackageTextureItem>(), texture,
                                  &PackageTextureItem::LoadThumbnail,
                                  param->itemMst.GetImageFilename(present->item_cd));
            else if (present->type == PresentType::Card)
                co_await LoadInto(cards, texture, &PackageTextureCard::LoadThumbnail, present->card_cd, false);
            else if (present->type == PresentType::Avatar)
                co_await LoadInto(packageDataManager->FindPackage<PackageTextureAvatar>(), texture,
                                  &PackageTextureAvatar::LoadThumbnail, present->avatar_item_cd);
        }
        bonusTextures.push_back(*texture);
        bonusCounts.push_back(count);
    }
    // The card at position 1 is the one shown beside the boxes. Without it the view is not loaded,
    // and PlayPresentVoice stays silent too.
    const auto leader = std::ranges::find(param->deck.card_list, 1, &Api::DeckGet::Deck::Card::position);
    if (leader != param->deck.card_list.end())
    {
        // The character view lies under presentRoot, so the root is switched on while the view
        // gets ready and off again afterwards. The wait also ends if the view is destroyed.
        presentRoot->SetActive(true);
        characterView->Show(GetCharaCode(*leader), CommonUI::EyeBlinkState::Blink);
        co_await Until([view = characterView] { return !view || view->IsReady(); });
        presentRoot->SetActive(false);
    }
}

Routine Self::LoadBackgrounds()
{
    const auto package = packageDataManager->FindPackage<PackageTextureMinigame>();
    const bool isParty = param->minigameType == Api::MinigameType::PartyEvent;
    const auto& list = isParty ? partyBackgrounds : normalBackgrounds;
    for (std::size_t index = 0; index < list.size(); ++index)
    {
        auto texture = std::make_shared<TexturePtr>();
        co_await LoadInto(package, texture,
                          isParty ? &PackageTextureMinigame::LoadPartyBg : &PackageTextureMinigame::LoadNormalBg,
                          static_cast<int>(index));
        list[index]->SetTexture(*texture);
        // The place behind the cards reuses one of the street textures, and its index depends on
        // the kind, so it needs no load of its own.
        if (static_cast<int>(index) == (isParty ? PartyCardEffectBgIndex : NormalCardEffectBgIndex))
            for (const Ref<RawImage>& image : cardEffectBackgrounds)
                image->SetTexture(*texture);
    }
    for (const Ref<RawImage>& image : isParty ? normalBackgrounds : partyBackgrounds)
        image->Owner()->SetActive(false);
}

void Self::SetupPlay()
{
    commonUIManager->InputOK();
    playIndex = PlayStatus::StartWait;
    ShowTapArea(false);
    skipButton->Owner()->SetActive(false);
    for (const Ref<CommonButton>& button : presentButtons)
        button->SetInteractable(false);
    for (const Ref<SceneObject>& root : {gardenRoot, partyGardenRoot, cardRoot, presentRoot})
        root->SetActive(false);
    cardAnimation->Owner()->SetActive(false);
    finalCardAnimation->Owner()->SetActive(false);
    // From here on the later stages use gardenRoot and gardenAnimation for either kind. The swap
    // comes after the loop above, which still needs the normal garden's own root.
    if (param->minigameType == Api::MinigameType::PartyEvent)
    {
        gardenRoot = partyGardenRoot;
        gardenAnimation = partyGardenAnimation;
    }
    // The old handler has to be read before it is replaced, because it is put back when the scene
    // ends. Until then the back key acts as a tap.
    previousBackKey = appManager->GetBackKeyEvent();
    appManager->SetBackKeyEvent(Bind(this, &Self::OnTap));
    allTapButton->onClick.Add(this, Bind(this, &Self::OnTap));
    skipButton->onClick.Add(this, Bind(this, &Self::OnSkip));
    // The stage check lets one box through: PresentOpen changes playIndex at once, so a second tap
    // in the same frame does nothing.
    for (std::size_t index = 0; index < presentButtons.size(); ++index)
        presentButtons[index]->onClick.Add(this, Guard(this, [this, index] {
                                               if (playIndex == PlayStatus::PresentSelectWait)
                                                   PresentOpen(static_cast<int>(index));
                                           }));
    disposableList = Subscription::For(this);
    commonUIManager->HideHeaderFooter();
    // playIndex stays at StartWait until the fade ends, so taps and skips have no effect before
    // StartGarden.
    commonUIManager->FadeIn(Bind(this, &Self::StartGarden));
}

void Self::WaitClip(const Ref<Animator>& clip, Action onEnd, Action onStart)
{
    // Each wait is a child of disposableList, so disposing that list cancels it and its onEnd is
    // not called.
    const Subscription step = disposableList.Child();
    // The wait has two phases: first it must see the clip playing, then see it stop. A clip that
    // has not started yet is therefore not taken for a finished one. The flag is shared because
    // the lambda's own captures are const.
    auto started = std::make_shared<bool>(false);
    EveryFrame().Connect(step, [clip, started, step, onEnd = std::move(onEnd), onStart = std::move(onStart)](Unit) {
        const bool playing = clip && clip->IsPlaying();
        if (!*started)
        {
            // A null clip counts as started, runs onStart, and ends on the next call, so the chain
            // goes on without it.
            if (playing || !clip)
            {
                *started = true;
                if (onStart)
                    onStart();
            }
            return;
        }
        if (playing)
            return;
        // The step is disposed before onEnd so that it cannot fire again on the next frame, and
        // because onEnd may begin a new wait.
        step.Dispose();
        onEnd();
    });
}

void Self::ShowTapArea(bool isShown)
{
    tapArea->SetActive(isShown);
    allTapButton->Owner()->SetActive(isShown);
}

void Self::StartGarden()
{
    playIndex = PlayStatus::Garden;
    skipButton->Owner()->SetActive(true);
    systemSoundManager->PlayBgm(param->minigameType == Api::MinigameType::PartyEvent
                                    ? BgmSoundCd::PartyEventMinigamePlay
                                    : BgmSoundCd::MinigamePlay);
    gardenRoot->SetActive(true);
    gardenAnimation->PlayDefault();
    WaitClip(gardenAnimation, Guard(this, [this] {
                 gardenRoot->SetActive(false);
                 StartCards();
             }));
}

void Self::StartCards()
{
    playIndex = PlayStatus::Card;
    cardRoot->SetActive(true);
    cardEffectBackgroundAnimation->PlayDefault();
    cardAnimationIndex = 0;
    // With one card or none there is nothing to pass by, since the last card belongs to FinalCard.
    if (deckCardAnimationList.size() <= 1)
    {
        FinalCard();
        return;
    }
    cardAnimation->Owner()->SetActive(true);
    ShowCard();
}

void Self::ShowCard()
{
    cardImage->SetTexture(cardTextureList.at(cardAnimationIndex));
    cardAnimation->PlayDefault();
    WaitClip(cardAnimation,
             Guard(this,
                   [this] {
                       ++cardAnimationIndex;
                       // With three cards, indexes 0 and 1 pass by; after the second the index is
                       // 2, and 2 + 1 >= 3 hands card 2 to FinalCard. ShowCard calls itself from a
                       // frame callback, so the calls do not pile up.
                       if (cardAnimationIndex + 1 >= deckCardAnimationList.size())
                       {
                           cardAnimation->Owner()->SetActive(false);
                           FinalCard();
                       }
                       else
                           ShowCard();
                   }),
             Bind(this, &Self::PlayCardVoice));
}

void Self::FinalCard()
{
    // Without cards there is no clip to wait for, so the state that normally follows the landing
    // is set directly.
    if (deckCardAnimationList.empty())
    {
        playIndex = PlayStatus::CardWait;
        ShowTapArea(true);
        skipButton->Owner()->SetActive(false);
        IsSkip = false;
        return;
    }
    // The early return above matters here: on an empty list the unsigned size() - 1 would wrap
    // round to a huge value.
    cardAnimationIndex = std::min(cardAnimationIndex, deckCardAnimationList.size() - 1);
    finalCardAnimation->Owner()->SetActive(true);
    finalCardImage->SetTexture(cardTextureList.at(cardAnimationIndex));
    finalCardAnimation->PlayDefault();
    if (IsSkip)
        finalCardAnimation->Seek(AnimtionEndFrame);
    WaitClip(finalCardAnimation,
             Guard(this,
                   [this] {
                       playIndex = PlayStatus::CardWait;
                       ShowTapArea(true);
                       skipButton->Owner()->SetActive(false);
                       // IsSkip is cleared only once the card has landed, so the jump itself stays
                       // mute and the presents are heard again.
                       IsSkip = false;
                   }),
             Guard(this, [this] {
                 if (!IsSkip)
                     PlayCardVoice();
             }));
}

void Self::PlayCardVoice()
{
    if (cardAnimationIndex >= deckCardAnimationList.size())
        return;
    const Api::DeckGet::Deck::Card& card = deckCardAnimationList[cardAnimationIndex];
    const std::string charaCd = GetCharaCode(card);
    const bool isParty = param->minigameType == Api::MinigameType::PartyEvent;
    const auto& table = isParty ? PartyEventCardVoiceAnimationTable : CardVoiceAnimationTable;
    // In a party event only the character named by partyCharaCd speaks the line of its position;
    // the others share this one. At position 3 that character gets Deck_3 and a different one gets
    // this line.
    Voice kind = Voice::Party_Event_Minigame_Animation_Other;
    if (!isParty || charaCd == param->partyCharaCd)
    {
        const auto found = table.find(card.position);
        if (found == table.end())
            return;
        kind = found->second;
    }
    HardCodeVoice::PlayVoice(kind, charaCd);
}

void Self::OnTap()
{
    if (playIndex == PlayStatus::PresentOpened)
        GoToResult();
    else if (playIndex == PlayStatus::CardWait)
        StartPresents();
}

void Self::OnSkip()
{
    if (playIndex == PlayStatus::Garden || playIndex == PlayStatus::Card)
    {
        // Set before the seeks below, so that a sound event they may set off stays silent.
        IsSkip = true;
        // Disposing drops the pending wait, which would otherwise start the cards or the next card
        // after the jump. The list is made anew at once because FinalCard hangs its own wait on
        // it.
        disposableList.Dispose();
        disposableList = Subscription::For(this);
        gardenAnimation->Seek(AnimtionEndFrame);
        cardAnimation->Seek(AnimtionEndFrame);
        gardenRoot->SetActive(false);
        cardAnimation->Owner()->SetActive(false);
        // A skip in the garden has not been through StartCards, so the root may still be off.
        cardRoot->SetActive(true);
        // Whether the cards' place had begun to come in or not, the skip shows it whole.
        cardEffectBackgroundAnimation->PlayDefault();
        cardEffectBackgroundAnimation->Seek(AnimtionEndFrame);
        FinalCard();
    }
    else if (playIndex == PlayStatus::Present)
        SkipPresentsIn();
    else if (playIndex == PlayStatus::PresentOpening)
        SkipPresentsOpening();
}

void Self::StartPresents()
{
    if (mode == AnimationMode::Normal)
    {
        GoToResult();
        return;
    }
    ShowTapArea(false);
    skipButton->Owner()->SetActive(true);
    cardRoot->SetActive(false);
    playIndex = PlayStatus::Present;
    presentRoot->SetActive(true);
    // Each box gets a different look. With {2, 0, 1} the left box shows look 2. The looks say
    // nothing about the contents, which are set only when a box is opened.
    std::vector<int> looks{0, 1, 2};
    std::ranges::shuffle(looks, Random::Generator());
    for (std::size_t box = 0; box < bonusBoxes.size() && box < looks.size(); ++box)
    {
        bonusBoxes[box]->Owner()->SetActive(true);
        bonusBoxes[box]->ShowLook(looks[box]);
        bonusItems[box]->Owner()->SetActive(false);
    }
    presentAnimation->PlayDefault();
    // The boxes take taps only once they stand still. The skip button goes, because there is
    // nothing to skip while the player chooses.
    WaitClip(presentAnimation, Guard(this, [this] {
                 playIndex = PlayStatus::PresentSelectWait;
                 for (const Ref<CommonButton>& button : presentButtons)
                     button->SetInteractable(true);
                 skipButton->Owner()->SetActive(false);
                 IsSkip = false;
             }));
}

void Self::SkipPresentsIn()
{
    // This skip keeps the running wait, unlike the other two: the end of the clip still has to
    // enable the boxes and clear IsSkip. The flag is set first so that the voice in the clip stays
    // silent.
    IsSkip = true;
    presentAnimation->Seek(AnimtionEndFrame);
}

void Self::PresentOpen(int position)
{
    playIndex = PlayStatus::PresentOpening;
    skipButton->Owner()->SetActive(true);
    // The boxes hold what they open on, so they stay, and only stop taking taps.
    for (const Ref<CommonButton>& button : presentButtons)
        button->SetInteractable(false);
    // Each result is an optional index into bonusTextures and bonusCounts, and the loop below
    // needs one result for each item.
    boxes = BoxContents(param->minigameExec.bonus_present_list, static_cast<std::size_t>(position));
    Ref<Animator> firstMiss;
    for (std::size_t box = 0; box < bonusItems.size(); ++box)
    {
        const Ref<MinigameBonusItem> item = bonusItems[box];
        const bool isHit = static_cast<int>(box) == position;
        const std::optional<std::size_t> entry = boxes[box];
        item->Owner()->SetActive(true);
        (isHit ? item->hitBoxImage : item->missBoxImage)->ShowLook(bonusBoxes[box]->Look());
        bonusBoxes[box]->Owner()->SetActive(false);
        item->hitAnimation->Owner()->SetActive(isHit);
        item->missAnimation->Owner()->SetActive(!isHit);
        const Ref<RawImage> image = isHit ? item->hitItemImage : item->missItemImage;
        const Ref<CommonText> countText = isHit ? item->hitCountText : item->missCountText;
        // An entry that is not there leaves its box empty.
        image->SetTexture(entry ? bonusTextures.at(*entry) : nullptr);
        // The image is also switched off when the entry exists but its picture is null.
        image->SetEnabled(entry && bonusTextures.at(*entry));
        const int count = entry ? bonusCounts.at(*entry) : 0;
        countText->SetText(languageManager->LocalizeText("TIMES_STRING") + FormatValue(count, "N0"));
        // A count shows from 2 upwards; a single present appears without a number.
        countText->Owner()->SetActive(count > 1);
        (isHit ? item->hitAnimation : item->missAnimation)->PlayDefault();
        // One miss clip stands for all the boxes. If box 0 is chosen, box 1 is waited for;
        // otherwise box 0 is.
        if (!isHit && !firstMiss)
            firstMiss = item->missAnimation;
    }
    WaitClip(firstMiss, Bind(this, &Self::FinishOpening),
             Guard(this, [this] { presentTapDeleteAnimation->PlayDefault(); }));
}

void Self::FinishOpening()
{
    playIndex = PlayStatus::PresentOpened;
    ShowTapArea(true);
    skipButton->Owner()->SetActive(false);
}

void Self::SkipPresentsOpening()
{
    IsSkip = true;
    // The old wait has to go first, or it would call FinishOpening a second time. It may not have
    // started the prompt's fade yet, so the fade is moved to its end here as well.
    disposableList.Dispose();
    disposableList = Subscription::For(this);
    for (const Ref<MinigameBonusItem>& item : bonusItems)
    {
        item->hitAnimation->Seek(AnimtionEndFrame);
        item->missAnimation->Seek(AnimtionEndFrame);
    }
    presentTapDeleteAnimation->Seek(AnimtionEndFrame);
    FinishOpening();
}

void Self::GoToResult()
{
    disposableList.Dispose();
    // Finish makes further taps and skips do nothing, and tells OnDestroyed that the back key has
    // already been given back.
    playIndex = PlayStatus::Finish;
    commonUIManager->InputNG();
    appManager->SetBackKeyEvent(previousBackKey);
    sceneManager->DeleteSceneHistory(SceneConst::Name::MinigameAnimationScene, false);
    auto result = std::make_shared<ResultSceneParam>();
    result->minigameExec = param->minigameExec;
    result->eventFever = param->eventFever;
    result->partyExec = param->partyExec;
    result->deck = param->deck;
    result->minigameType = param->minigameType;
    MinigameResultSceneController::ChangeScene(std::move(result));
}

void Self::PlayMinigameSE(std::string cueName)
{
    // Clip events call this by cue name, so the check here covers the sounds of all the clips
    // during a skip.
    if (!IsSkip)
        systemSoundManager->PlaySe(cueName);
}

void Self::PlayPresentVoice()
{
    if (IsSkip || !param)
        return;
    const auto leader = std::ranges::find(param->deck.card_list, 1, &Api::DeckGet::Deck::Card::position);
    if (leader != param->deck.card_list.end())
        HardCodeVoice::PlayVoice(Voice::Minigame_Animation_Present, GetCharaCode(*leader));
}

void Self::OnDestroyed()
{
    // After Finish the handler is left alone, since GoToResult has restored it and the next scene
    // may have set its own.
    if (appManager && playIndex != PlayStatus::Finish && playIndex != PlayStatus::StartWait)
        appManager->SetBackKeyEvent(previousBackKey);
    if (packageDataManager)
        packageDataManager->UnloadPackage(PackageList, /*isQueue=*/true);
}

}
