/*
 * Declares the component that plays a draw from its first effect to the result scene, along with
 * the states it moves through. The public references are the scene objects it drives: effects,
 * buttons, picture slots and backgrounds. OnStart launches the loading routine, and from then on
 * the private stage methods advance _playIndex while OnTap and OnSkip react to the player
 * according to it. The loaded textures and categories are kept in lists that the layout and the
 * openings share.
 */
#pragma once

#include "App/Common/Models/Gacha.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/Gacha/GachaConst.h"
#include "App/GachaAnimation/GachaAnimationParts.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace App::GachaAnimation
{

/// The draw's effects: a lighthouse to tap, petals, a flash of light, the presents laid out, and each opened in turn.
/// Their variants follow the best rarity drawn. It always ends in the draw's result.
class GachaAnimationController : public Component
{
public:
    // Chosen once for each draw from its best mark: 5 gives SSR, 4 gives SR, and anything lower
    // gives NorR.
    enum class AnimationMode
    {
        NorR = 0,
        SR = 1,
        SSR = 2
    };

    // The order of the values matters, since OnSkip compares with CardDisplayWait to tell the
    // introduction from the openings. A new stage has to be placed on the right side of it. Taps
    // have an effect only in CastleWait, CardDisplayWait and CardWait.
    enum class PlayStatus
    {
        // Also holds while the data loads and the screen fades in, not just before the start.
        StartWait = 0,
        CastleWait = 1,
        RoseEffect = 2,
        MirrorEffect = 3,
        CardDisplay = 4,
        CardDisplayWait = 5,
        CardOpen = 6,
        CardWait = 7,
        Finish = 8
    };

    /// The kinds of `PlayVoice`.
    static constexpr int SrVoice = 2;
    static constexpr int SsrVoice = 3;
    /// The slots of the laid-out presents; a larger draw opens them all the same.
    static constexpr int TenSlots = 10;

    struct GetGachaImageClass
    {
        TexturePtr ImageTexture;
        // Set only for a card with mark 5; CardOpen takes a non-null value as the sign to use the
        // SSR opening.
        TexturePtr SignTexture;
        // Means that loading is over, not that there is a picture: ImageTexture may still be null.
        bool IsLoad = false;
        std::string CharaCd;
    };

    void PlaySEForGachaItemThumbnails();
    void PlayVoice(int kind);
    void OnTap();
    void OnSkip();
    PlayStatus Status() const { return _playIndex; }
    AnimationMode Mode() const { return _animationMode; }
    int SelectIndex() const { return _selectIndex; }

    // Effects, each played by the default clip of its animator.
    Ref<Animator> _castleEffectAnimation;
    Ref<Animator> _castleOver4EffectAnimation;
    Ref<Animator> _roseEffectAnimation;
    Ref<Animator> _roseEffectOver4Animation;
    Ref<Animator> _mirrorEffectAnimation;
    Ref<Animator> _mirrorSSREffectAnimation;
    Ref<Animator> _oneCardDisplayEffectAnimation;
    Ref<Animator> _tenCardDisplayEffectAnimation;
    Ref<Animator> _cardOpenEffectAnimation;
    Ref<GachaAnimCardOpenContent> _gachaAnimCardOpenContent;
    Ref<Animator> _avatarItemOpenEffectAnimation;
    Ref<GachaAnimCardOpenContent> _gachaAnimAvatarItemOpenContent;
    Ref<Animator> _cardOpenSSREffectAnimation;
    Ref<GachaAnimParams> _gachaAnimCardOpenSSRContent;
    /// Under each card's opening: which card it is.
    Ref<GachaAnimCardCaption> _cardOpenCaption, _cardOpenSSRCaption;

    // Shown and hidden together with _allTapButton, but the click handler is attached only to that
    // one.
    Ref<SceneObject> _tapButton;
    Ref<CommonButton> _allTapButton;
    Ref<CommonButton> _skipButton;

    Ref<GachaAnimCardImageController> _gachaAnimOneCardImageController;
    Ref<GachaAnimAvatarImageController> _gachaAnimOneAvatarImageController;
    Ref<GachaAnimItemImageController> _gachaAnimOneItemImageController;
    Ref<GachaAnimCardImageController> _gachaAnimTenCardImageController;
    Ref<GachaAnimAvatarImageController> _gachaAnimTenAvatarImageController;
    Ref<GachaAnimItemImageController> _gachaAnimTenItemImageController;
    Ref<GachaAnimCardImageController> _gachaAnimCardOpenImageController;
    Ref<GachaAnimAvatarImageController> _gachaAnimAvatarOpenImageController;
    Ref<GachaAnimItemImageController> _gachaAnimItemOpenImageController;

    Ref<GachaCardAvatarSelectController> _cardAvatarOneSelectBack;
    // Indexed by a present's place in the draw. It needs an entry for each of the first ten
    // presents, as a missing one makes at() throw; entries beyond the draw are blanked.
    std::vector<Ref<GachaCardAvatarSelectController>> _cardAvatarTenSelectBack;
    Ref<GachaCardAvatarSelectController> _avatarItemOpenSelectBack;

    // Each of these four lists shows one texture in all of its images, so an image added to a list
    // needs no further code.
    std::vector<Ref<RawImage>> _castleBgList;
    std::vector<Ref<RawImage>> _castleOver4BgList;
    std::vector<Ref<RawImage>> _roomBgList;
    std::vector<Ref<RawImage>> _roomDarkBgList;

protected:
    // Only starts the loading and does not wait for it, so Status, Mode and SelectIndex give their
    // initial values until the routine has got further.
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    Routine LoadBackgrounds();
    void LayOutBacks();
    Routine LoadImages();
    Routine LoadImage(std::size_t index);
    void SetAnimationMode();
    void AnimationAction();
    void PlayEffect(const Ref<Animator>& effect, Action onEnd);
    void CancelEffects();
    void HideEffects();
    void StartRose();
    void StartMirror();
    void StartCardDisplay();
    void CardOpen();
    void EnterCardWait();
    void SkipCard();
    void GoToResultScene();
    void ShowTapArea(bool shown);
    int MarkOf(std::size_t index) const;
    std::string CategoryOf(std::size_t index) const;
    const Api::PresentMst::Present* PresentOf(std::size_t index) const;
    const Api::CardMst::Card* CardOf(std::size_t index) const;
    void ShowCaption(GachaAnimCardCaption& caption, std::size_t index) const;
    std::vector<Ref<Animator>> Effects() const;

    Inject<ICommonUIManager> _commonUIManager;
    Inject<AppSceneManager> _appSceneManager;
    Inject<PackageDataManager> _packageDataManager;
    Inject<VestraAppManager> _vestraAppManager;
    Inject<SystemSoundManager> _systemSoundManager;

    // Indexed by mark, not by present; entries 0 and 1 are null.
    std::vector<TexturePtr> _cardBackTextureList;
    std::vector<TexturePtr> _avatarBackTextureList;
    TexturePtr _itemBackTexture;
    AnimationMode _animationMode = AnimationMode::NorR;
    PlayStatus _playIndex = PlayStatus::StartWait;
    std::vector<GetGachaImageClass> _gachaGetImageList;
    // Shared with the result scene. It also keeps alive the master records that PresentOf and
    // CardOf point into, so it must not be replaced while such a pointer is in use.
    std::shared_ptr<Common::Models::Gacha> _gacha;
    bool _isOnce = true;
    int _selectIndex = 0;
    // Holds a category for each present, including those past the tenth, which have no slot in the
    // layout.
    std::vector<std::string> _gachaHitCategoryList;
    // Once set it stays set for the rest of the draw, so each later tap goes to the next present
    // with mark 5 instead of the next present.
    bool _cardSkipFlag = false;
    // Parent of the running effect steps. Disposing it stops them without calling their ends, and
    // CancelEffects then puts a new one in its place.
    Subscription _disposableList;
    Action previousBackKey;
    // Initialize loads this list and OnDestroyed unloads the same one, so a package added here is
    // covered at both ends.
    std::vector<Package> _packageList{Package::TextureGachaAnimation, Package::TextureGacha, Package::TextureAvatar,
                                      Package::TextureCard,           Package::TextureItem,  Package::VoiceGacha};
};

Node GachaAnimationLayout(GachaAnimationController& c);

}
