/*
 * Runs the page that plays a draw: it loads the packages, backgrounds and pictures, then steps
 * through the effects until the result scene opens. Initialize does the loading in a fixed order
 * and hands over to AnimationAction, after which taps, skips and the ends of effects move
 * _playIndex forward. PlayEffect is the shared step: it runs one clip and calls the next stage
 * when the clip ends. _selectIndex names the present being opened, and _gachaGetImageList and
 * _gachaHitCategoryList are indexed in the same order as the draw's PresentList. GoToResultScene
 * closes the sequence and gives the back key back.
 */
#include "App/GachaAnimation/GachaAnimationController.h"

#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/ParameterConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Common/Voice/HardCodeVoice.h"
#include "App/Navigation/GachaAnimation.h"
#include "App/Navigation/GachaResult.h"
#include "App/Navigation/MyPage.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Stream.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::GachaAnimation
{

using Self = GachaAnimationController;
using namespace Common::ResourceDataRequest;
using PresentType = Api::PresentMst::Present::TypeCode;

namespace
{

// One more than the highest mark, 5, so that a mark can index the texture lists directly. Slots 0
// and 1 stay null, because LoadBackgrounds fills only marks 2 to 5.
constexpr int Marks = 6;
/// Past its length and this, an effect counts as ended, so that no clip can hold the draw up.
constexpr double EffectGrace = 1;

// The package and the arguments are taken by value, because the routine may still be suspended
// after the caller's temporaries are gone. The texture is a bare pointer, so its target must stay
// in place until the load has ended.
template <class PackageType, class Load, class... Args>
Routine LoadInto(Ref<PackageType> package, TexturePtr* texture, Load load, Args... args)
{
    // Without the package the target keeps its old value, which is null for a texture not loaded
    // yet.
    if (package)
        co_await ((*package).*load)([texture](TexturePtr loaded) { *texture = std::move(loaded); }, args...);
}

void SetAll(const std::vector<Ref<RawImage>>& images, const TexturePtr& texture)
{
    for (const Ref<RawImage>& image : images)
        image->SetTexture(texture);
}

}

Routine Self::Initialize()
{
    co_await _appSceneManager->UnloadScenes();
    const auto param = _appSceneManager->GetArgument<Navigation::GachaAnimation::SceneParam>();
    if (!param || !param->GachaData)
    {
        // Nothing to show: leave for the home page rather than stay on a covered screen.
        Log::Warning("The draw animation was opened without a draw");
        Navigation::MyPage::ChangeScene();
        co_return;
    }
    _gacha = param->GachaData;

    // Must finish before the loads below, which look their packages up with FindPackage.
    co_await _packageDataManager->LoadPackageCoroutine(_packageList,
                                                       {.autoRegisterVoices = true, .isAutoUnload = true});
    if (_gacha->PresentList.empty())
    {
        // An empty draw has nothing to open.
        GoToResultScene();
        co_return;
    }
    // The order matters: LayOutBacks hands out the back textures loaded here and sets _isOnce,
    // which LoadImages reads. SetAnimationMode must also come before AnimationAction, which picks
    // the castle by the mode.
    co_await LoadBackgrounds();
    LayOutBacks();
    co_await LoadImages();

    SetAnimationMode();
    _systemSoundManager->PlayBgm(BgmSoundCd::GachaAnimationPoint);
    AnimationAction();
}

Routine Self::LoadBackgrounds()
{
    // The loads write to these locals through pointers, so the routine has to wait for all of them
    // before it reads the textures or returns.
    TexturePtr castle, castleOver4, room, roomDark;
    // Sized before any load starts, since the loads hold pointers to single elements and a later
    // resize could move them.
    _cardBackTextureList.assign(Marks, nullptr);
    _avatarBackTextureList.assign(Marks, nullptr);
    using Backs = PackageTextureGachaAnimation;
    std::vector<RoutineHandle> loads{
        StartRoutine(LoadInto<Backs>(_packageDataManager->FindPackage<Backs>(), &castle, &Backs::LoadBg,
                                     std::string(Backs::CastleBgCd))),
        StartRoutine(LoadInto<Backs>(_packageDataManager->FindPackage<Backs>(), &castleOver4, &Backs::LoadBg,
                                     std::string(Backs::CastleOver4BgCd))),
        StartRoutine(LoadInto<Backs>(_packageDataManager->FindPackage<Backs>(), &room, &Backs::LoadBg,
                                     std::string(Backs::RoomBgCd))),
        StartRoutine(LoadInto<Backs>(_packageDataManager->FindPackage<Backs>(), &roomDark, &Backs::LoadBg,
                                     std::string(Backs::RoomDarkBgCd)))};
    for (int mark = 2; mark < Marks; ++mark)
    {
        const auto slot = static_cast<std::size_t>(mark);
        loads.push_back(StartRoutine(LoadInto<Backs>(_packageDataManager->FindPackage<Backs>(),
                                                     &_cardBackTextureList[slot], &Backs::LoadCardBack, mark)));
        loads.push_back(StartRoutine(LoadInto<Backs>(_packageDataManager->FindPackage<Backs>(),
                                                     &_avatarBackTextureList[slot], &Backs::LoadAvatarBack, mark)));
    }
    loads.push_back(StartRoutine(
        LoadInto<Backs>(_packageDataManager->FindPackage<Backs>(), &_itemBackTexture, &Backs::LoadItemBack)));
    // The loads were all started above and run side by side; waiting for them in turn takes about
    // as long as the slowest one, not the sum.
    for (const RoutineHandle& load : loads)
        co_await load.WaitForEnd();
    SetAll(_castleBgList, castle);
    SetAll(_castleOver4BgList, castleOver4);
    SetAll(_roomBgList, room);
    SetAll(_roomDarkBgList, roomDark);
}

// Looks up the master record by the code of the drawn present, and returns null when the master
// does not have it. The pointer leads into the data held by _gacha, so it is good only while that
// data stays alive and its list is unchanged. An index past the draw throws.
const Api::PresentMst::Present* Self::PresentOf(std::size_t index) const
{
    const std::string& code = _gacha->PresentList.at(index).hit_present_cd;
    const auto& presents = _gacha->masters->PresentMaster.present_mst_list;
    const auto found = std::ranges::find(presents, code, &Api::PresentMst::Present::present_cd);
    return found == presents.end() ? nullptr : &*found;
}

const Api::CardMst::Card* Self::CardOf(std::size_t index) const
{
    const Api::PresentMst::Present* present = PresentOf(index);
    if (!present)
        return nullptr;
    const auto& cards = _gacha->masters->CardMasters.card_mst_list;
    // Cards are matched by item_cd, the code the present carries, not by card_cd, which the
    // texture loads use.
    const auto found = std::ranges::find(cards, present->item_cd, &Api::CardMst::Card::item_cd);
    return found == cards.end() ? nullptr : &*found;
}

std::string Self::CategoryOf(std::size_t index) const
{
    const Api::PresentMst::Present* present = PresentOf(index);
    if (!present)
        return PresentType::Item;
    // Gold and gems are items of the present table too; anything else unknown is shown as one.
    if (present->type == PresentType::Card || present->type == PresentType::Avatar)
        return present->type;
    return PresentType::Item;
}

// Reads the rarity from the draw itself, so it works even for a present that has no master record.
int Self::MarkOf(std::size_t index) const
{
    return ParameterConst::GetRarityMarkNum(_gacha->PresentList.at(index).rarity);
}

void Self::LayOutBacks()
{
    const std::size_t count = _gacha->PresentList.size();
    _isOnce = count == 1;
    _gachaHitCategoryList.clear();
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::string category = CategoryOf(i);
        _gachaHitCategoryList.push_back(category);
        // A draw of 12 gives all 12 presents a category, but only indices 0 to 9 get a back in the
        // layout. The category has to be stored before this check, because CardOpen reads it for
        // the later presents too.
        if (!_isOnce && i >= TenSlots)
            continue;
        const int slot = _isOnce ? 0 : static_cast<int>(i);
        const Ref<GachaAnimCardImageController> cards =
            _isOnce ? _gachaAnimOneCardImageController : _gachaAnimTenCardImageController;
        const Ref<GachaAnimAvatarImageController> avatars =
            _isOnce ? _gachaAnimOneAvatarImageController : _gachaAnimTenAvatarImageController;
        const Ref<GachaAnimItemImageController> items =
            _isOnce ? _gachaAnimOneItemImageController : _gachaAnimTenItemImageController;
        if (category == PresentType::Card)
            cards->SetRarityImage(_cardBackTextureList, MarkOf(i), slot);
        else if (category == PresentType::Avatar)
            avatars->SetRarityImage(_avatarBackTextureList, MarkOf(i), slot);
        else
            items->SetImage(_itemBackTexture, slot);
        if (_isOnce)
            _cardAvatarOneSelectBack->SetCardAvatar(category);
        else
            _cardAvatarTenSelectBack.at(i)->SetCardAvatar(category);
    }
    // The slots that no present fills stay empty.
    for (std::size_t i = count; !_isOnce && i < _cardAvatarTenSelectBack.size(); ++i)
        _cardAvatarTenSelectBack[i]->SetCardAvatar({});
}

Routine Self::LoadImages()
{
    // Sized once up front: LoadImage keeps a reference to its element across its waits, and
    // growing the list meanwhile could leave that reference dangling.
    _gachaGetImageList.assign(_gacha->PresentList.size(), {});
    const std::size_t count = _isOnce ? 1 : _gacha->PresentList.size();
    for (std::size_t i = 0; i < count; ++i)
        co_await LoadImage(i);
    // LoadImage sets IsLoad at its end whether or not it found a picture, so a missing record
    // cannot keep this wait open.
    co_await Until([this] {
        return std::ranges::all_of(_gachaGetImageList, [](const GetGachaImageClass& image) { return image.IsLoad; });
    });
}

Routine Self::LoadImage(std::size_t index)
{
    GetGachaImageClass& image = _gachaGetImageList.at(index);
    const Api::PresentMst::Present* present = PresentOf(index);
    const std::string category = CategoryOf(index);
    if (category == PresentType::Card)
    {
        if (const Api::CardMst::Card* card = CardOf(index))
        {
            co_await LoadInto<PackageTextureCard>(_packageDataManager->FindPackage<PackageTextureCard>(),
                                                  &image.ImageTexture, &PackageTextureCard::LoadLongThumbnail,
                                                  card->card_cd, false);
            // Only a card with mark 5 gets a sign texture, and its detail picture then takes the
            // place of the long thumbnail loaded just before. This reads the rarity of the card
            // record, while MarkOf reads that of the drawn present.
            if (ParameterConst::GetRarityMarkNum(card->rarity) == 5)
            {
                image.CharaCd = card->chara_cd;
                // Without this package SignTexture stays null, and CardOpen then shows the card
                // with the ordinary card opening.
                if (const auto gacha = _packageDataManager->FindPackage(Package::TextureGacha))
                    co_await gacha->LoadTexture(image.SignTexture,
                                                PackageTextureGacha::GetCharacterGroupPath(card->chara_cd));
                co_await LoadInto<PackageTextureCard>(_packageDataManager->FindPackage<PackageTextureCard>(),
                                                      &image.ImageTexture, &PackageTextureCard::LoadDetail,
                                                      card->card_cd, false);
            }
        }
    }
    else if (category == PresentType::Avatar && present)
        co_await LoadInto<PackageTextureAvatar>(_packageDataManager->FindPackage<PackageTextureAvatar>(),
                                                &image.ImageTexture, &PackageTextureAvatar::LoadThumbnail,
                                                present->item_cd);
    else if (present)
        co_await LoadInto<PackageTextureItem>(_packageDataManager->FindPackage<PackageTextureItem>(),
                                              &image.ImageTexture, &PackageTextureItem::LoadThumbnail,
                                              _gacha->masters->ItemMaster.GetImageFilename(present->item_cd));
    // A present without its records shows a blank picture, and keeps its place among the others.
    image.IsLoad = true;
}

// The best mark decides for the whole draw, not for each present. Marks 3, 4 and 5 together give
// SSR, 2, 3 and 4 give SR, and 2 and 3 give NorR.
void Self::SetAnimationMode()
{
    const auto anyMark = [this](int mark) {
        for (std::size_t i = 0; i < _gacha->PresentList.size(); ++i)
            if (MarkOf(i) == mark)
                return true;
        return false;
    };
    _animationMode = anyMark(5) ? AnimationMode::SSR : anyMark(4) ? AnimationMode::SR : AnimationMode::NorR;
}

// HideEffects works from this list, so a new effect has to be added here or it would stay visible
// at the start and after a skip.
std::vector<Ref<Animator>> Self::Effects() const
{
    return {_castleEffectAnimation,         _castleOver4EffectAnimation,    _roseEffectAnimation,
            _roseEffectOver4Animation,      _mirrorEffectAnimation,         _mirrorSSREffectAnimation,
            _oneCardDisplayEffectAnimation, _tenCardDisplayEffectAnimation, _cardOpenEffectAnimation,
            _avatarItemOpenEffectAnimation, _cardOpenSSREffectAnimation};
}

void Self::HideEffects()
{
    for (const Ref<Animator>& effect : Effects())
        effect->Owner()->SetActive(false);
}

void Self::ShowTapArea(bool shown)
{
    _allTapButton->Owner()->SetActive(shown);
    _tapButton->SetActive(shown);
}

void Self::AnimationAction()
{
    _commonUIManager->InputOK();
    _playIndex = PlayStatus::StartWait;
    ShowTapArea(false);
    _skipButton->Owner()->SetActive(false);
    _selectIndex = 0;
    HideEffects();
    // Read before the next line replaces it; the other way round, the page would save its own
    // handler and later restore that one.
    previousBackKey = _vestraAppManager->GetBackKeyEvent();
    _vestraAppManager->SetBackKeyEvent(Bind(this, &Self::OnTap));
    _allTapButton->onClick.Add(this, Bind(this, &Self::OnTap));
    _skipButton->onClick.Add(this, Bind(this, &Self::OnSkip));
    _commonUIManager->HideHeaderFooter();
    // Until the fade ends the status stays StartWait, in which both OnTap and OnSkip do nothing.
    // The back key already leads to OnTap at this point, so hiding the tap area alone would not
    // hold off input.
    _commonUIManager->FadeIn(Guard(this, [this] {
        _playIndex = PlayStatus::CastleWait;
        ShowTapArea(true);
        _skipButton->Owner()->SetActive(true);
        const Ref<Animator> castle =
            _animationMode == AnimationMode::NorR ? _castleEffectAnimation : _castleOver4EffectAnimation;
        // The castle is only made active and not run through PlayEffect, as no stage follows its
        // end: the page stays in CastleWait until a tap or a skip.
        castle->Owner()->SetActive(true);
    }));
}

// Plays the animator's default clip and calls onEnd once it is over, checking on every frame. A
// clip of 2.5 seconds started at time 10 has its deadline at 13.5, with the grace of 1. The effect
// is left active at the end, so hiding it is up to onEnd or to a later stage.
void Self::PlayEffect(const Ref<Animator>& effect, Action onEnd)
{
    // A child of _disposableList, so that CancelEffects can drop a running step before its onEnd
    // is called.
    const Subscription step = _disposableList.Child();
    effect->Owner()->SetActive(true);
    effect->PlayDefault();
    const double deadline = Time::Now() + effect->Length() + EffectGrace;
    // The clip reads as playing for its first whole frame; from then on its end, or the deadline, ends the step.
    auto started = std::make_shared<bool>(false);
    EveryFrame().Connect(step, [effect, started, deadline, step, onEnd = std::move(onEnd)](Unit) {
        const bool playing = effect && effect->IsPlaying();
        // Without this wait, a clip that does not yet read as playing on the first frame would be
        // taken for one that has ended. If it never starts, the first frame at or past the
        // deadline sets the flag and the next frame ends the step.
        if (!*started)
        {
            *started = playing || Time::HasReached(deadline);
            return;
        }
        if (playing && !Time::HasReached(deadline))
            return;
        // Disconnected first, so that this step is no longer watching frames when onEnd starts the
        // next effect.
        step.Dispose();
        onEnd();
    });
}

// Disposing the parent drops the pending steps, so an effect that is cut short does not start the
// stage after it. A fresh parent is needed at once, because the caller may go straight on to
// PlayEffect.
void Self::CancelEffects()
{
    _disposableList.Dispose();
    _disposableList = Subscription::For(this);
    HideEffects();
}

// Serves both the tap area and the back key. The back key works even while the tap area is hidden,
// so the status decides here: during a running effect the default case ignores the call.
void Self::OnTap()
{
    switch (_playIndex)
    {
    case PlayStatus::CastleWait: StartRose(); break;
    case PlayStatus::CardDisplayWait:
        _oneCardDisplayEffectAnimation->Owner()->SetActive(false);
        _tenCardDisplayEffectAnimation->Owner()->SetActive(false);
        CardOpen();
        break;
    case PlayStatus::CardWait:
        if (_isOnce)
            GoToResultScene();
        else if (_cardSkipFlag)
            SkipCard();
        else if (++_selectIndex >= static_cast<int>(_gacha->PresentList.size()))
            GoToResultScene();
        else
            CardOpen();
        break;
    default: break;
    }
}

void Self::OnSkip()
{
    if (_playIndex == PlayStatus::StartWait || _playIndex == PlayStatus::Finish)
        return;
    CancelEffects();
    // Relies on the numeric order of PlayStatus. Before the first opening, a skip only jumps over
    // the introduction and opens the present at index 0, and _cardSkipFlag stays unset, so later
    // taps still go one by one. From the first opening on, a skip sets the flag and goes to the
    // next present with mark 5.
    if (_playIndex <= PlayStatus::CardDisplayWait)
        CardOpen();
    else
    {
        _cardSkipFlag = true;
        SkipCard();
    }
}

void Self::StartRose()
{
    // Set before the effect starts, so that a second tap falls into the default case of OnTap and
    // does not start the petals again.
    _playIndex = PlayStatus::RoseEffect;
    ShowTapArea(false);
    _castleEffectAnimation->Owner()->SetActive(false);
    _castleOver4EffectAnimation->Owner()->SetActive(false);
    const Ref<Animator> rose = _animationMode == AnimationMode::NorR ? _roseEffectAnimation : _roseEffectOver4Animation;
    PlayEffect(rose, Guard(this, [this, rose] {
                   rose->Owner()->SetActive(false);
                   StartMirror();
               }));
}

void Self::StartMirror()
{
    _playIndex = PlayStatus::MirrorEffect;
    // Only SSR has its own flash here, whereas the castle and the petals already change at SR. A
    // draw whose best mark is 4 therefore gets the Over4 castle and petals but the ordinary
    // mirror.
    const Ref<Animator> mirror =
        _animationMode == AnimationMode::SSR ? _mirrorSSREffectAnimation : _mirrorEffectAnimation;
    PlayEffect(mirror, Guard(this, [this, mirror] {
                   mirror->Owner()->SetActive(false);
                   StartCardDisplay();
               }));
}

void Self::StartCardDisplay()
{
    _playIndex = PlayStatus::CardDisplay;
    // The display is not hidden when its clip ends, so that the presents stay in view until the
    // tap; OnTap then hides it before the first opening.
    PlayEffect(_isOnce ? _oneCardDisplayEffectAnimation : _tenCardDisplayEffectAnimation, Guard(this, [this] {
                   _playIndex = PlayStatus::CardDisplayWait;
                   ShowTapArea(true);
               }));
}

void Self::ShowCaption(GachaAnimCardCaption& caption, std::size_t index) const
{
    const Api::CardMst::Card* card = CardOf(index);
    // A present without a card record gets an empty name but still shows its mark.
    caption.Show(card ? card->name : std::string(), MarkOf(index));
}

// Opens the present at _selectIndex, which must lie inside the draw, as the lists below are read
// with at(). The way it opens follows from the loaded data: a sign texture leads to the SSR
// opening, any other card to the card opening, and avatars and items share the last one.
void Self::CardOpen()
{
    _playIndex = PlayStatus::CardOpen;
    ShowTapArea(false);
    _skipButton->Owner()->SetActive(true);
    _systemSoundManager->StopVoice();
    // An opening stays visible after its clip ends, so the last one has to be hidden here;
    // otherwise a card would remain on screen while a following avatar opens.
    for (const Ref<Animator>& open :
         {_cardOpenEffectAnimation, _avatarItemOpenEffectAnimation, _cardOpenSSREffectAnimation})
        open->Owner()->SetActive(false);

    const auto index = static_cast<std::size_t>(_selectIndex);
    const GetGachaImageClass& image = _gachaGetImageList.at(index);
    const Api::GachaExec::PresentInfo& present = _gacha->PresentList.at(index);
    const std::string& category = _gachaHitCategoryList.at(index);
    if (image.SignTexture)
    {
        GachaAnimParams& ssr = *_gachaAnimCardOpenSSRContent;
        ssr.GachaMainImage->SetTexture(image.ImageTexture);
        ssr.GachaSignImage->SetTexture(image.SignTexture);
        ssr.GachaNewImageObject->SetActive(present.NewFlg());
        ssr.CharaCd = image.CharaCd;
        ShowCaption(*_cardOpenSSRCaption, index);
        // Keeps the SSR opening from being skipped; EnterCardWait shows the button again once the
        // clip has ended.
        _skipButton->Owner()->SetActive(false);
        PlayEffect(_cardOpenSSREffectAnimation, Bind(this, &Self::EnterCardWait));
        return;
    }
    if (category == PresentType::Card)
    {
        _gachaAnimCardOpenContent->Setup(image.ImageTexture, present.NewFlg());
        ShowCaption(*_cardOpenCaption, index);
        _gachaAnimCardOpenImageController->SetRarityImage(_cardBackTextureList, MarkOf(index), 0);
        PlayEffect(_cardOpenEffectAnimation, Guard(this, [this, index] {
                       // Voiced only when the opening has run to its end, so a skip during the
                       // clip also drops the voice. PlayVoice reads _selectIndex, which still
                       // equals index here.
                       if (MarkOf(index) == 4)
                           PlayVoice(SrVoice);
                       EnterCardWait();
                   }));
        return;
    }
    _avatarItemOpenSelectBack->SetCardAvatar(category);
    _gachaAnimAvatarItemOpenContent->Setup(image.ImageTexture, present.NewFlg());
    if (category == PresentType::Avatar)
        _gachaAnimAvatarOpenImageController->SetRarityImage(_avatarBackTextureList, MarkOf(index), 0);
    else
        _gachaAnimItemOpenImageController->SetImage(_itemBackTexture, 0);
    PlayEffect(_avatarItemOpenEffectAnimation, Bind(this, &Self::EnterCardWait));
}

void Self::EnterCardWait()
{
    _playIndex = PlayStatus::CardWait;
    _skipButton->Owner()->SetActive(true);
    ShowTapArea(true);
}

// Looks past the current present for the next one with mark 5, of whatever category. With marks 3,
// 5, 4, 5, 3 and index 0, it opens index 1, the next tap opens index 3, and the tap after that
// goes to the result.
void Self::SkipCard()
{
    const int count = static_cast<int>(_gacha->PresentList.size());
    for (int next = _selectIndex + 1; next < count; ++next)
        if (MarkOf(static_cast<std::size_t>(next)) == 5)
        {
            _selectIndex = next;
            CardOpen();
            return;
        }
    // Now one past the last present, so code that reads _selectIndex later has to check the range,
    // as PlayVoice does.
    _selectIndex = count;
    GoToResultScene();
}

void Self::GoToResultScene()
{
    // From here on taps and skips are ignored, and OnDestroyed knows that the back key has already
    // been given back.
    _playIndex = PlayStatus::Finish;
    _commonUIManager->InputNG();
    _vestraAppManager->SetBackKeyEvent(previousBackKey);
    Navigation::GachaResult::ChangeScene(_gacha);
}

void Self::PlaySEForGachaItemThumbnails()
{
    _systemSoundManager->PlaySe(Gacha::GachaConst::CardOpenSeCd);
}

// Kinds other than SrVoice and SsrVoice are ignored. If the current present has no card record, or
// the index is past the end, the voice is still requested, with an empty character code.
void Self::PlayVoice(int kind)
{
    if (kind != SrVoice && kind != SsrVoice)
        return;
    std::string charaCd;
    if (_gacha && static_cast<std::size_t>(_selectIndex) < _gacha->PresentList.size())
        if (const Api::CardMst::Card* card = CardOf(static_cast<std::size_t>(_selectIndex)))
            charaCd = card->chara_cd;
    HardCodeVoice::PlayVoice(kind == SrVoice ? HardCodeVoiceKind::Gacha_SR : HardCodeVoiceKind::Gacha_SSR, charaCd);
}

void Self::OnDestroyed()
{
    // Covers a page that is torn down in the middle of the draw, where the back key would
    // otherwise keep a handler bound to this destroyed component.
    if (_vestraAppManager && _playIndex != PlayStatus::Finish && _playIndex != PlayStatus::StartWait)
        _vestraAppManager->SetBackKeyEvent(previousBackKey);
    if (_packageDataManager)
        _packageDataManager->UnloadPackage(_packageList, /*isQueue=*/true);
}

}
