#pragma once

#include "App/CommonUI/SlideShow/ImageSlideShowView.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/GachaTop/GachaTopDataClass.h"
#include "Engine/Core/Tween.h"

namespace App::GachaTop
{

class GachaTopController;
class GachaPickupCardController;
class GachaTopContainerController;

/// The cover size of a picture of 35:48 in a rectangle.
Vec2 GetGachaTopImageRect(float width, float height);

/// The background behind a page: the art of the panel shown and of its two neighbours, moving with the pager and
/// cross-fading when the art changes.
class GachaImageMaxFit : public Component
{
public:
    static constexpr int BG_INFO_RANGE = 3;
    static constexpr int BG_INFO_LEFT_INDEX = 0;
    static constexpr int BG_INFO_CENTER_INDEX = 1;
    static constexpr int BG_INFO_RIGHT_INDEX = 2;

    struct BgInfo
    {
        Ref<RawImage> BgImage;
        Ref<RawImage> BgBackImage;
        Ref<SceneObject> BgParentRect;
        Ref<CanvasGroup> BgCanvasGrounp;
    };

    static Node Make();

    void SetScreenPosition(float x);
    void ScrollScreenPotition(float direction, bool move, float duration, float scrollWidth);
    void ResetScrennPos();
    void ReturnScreen();
    void SetImage(int slot, const TexturePtr& texture);
    void OverlapBackground(const TexturePtr& texture);
    void AlphaAnimationBackground(const TexturePtr& center, const TexturePtr& left, const TexturePtr& right);
    static void SetAlpha(RawImage& image, float alpha);
    void StartTween(int slot, float from, float to, float duration, Action complete);

    std::vector<BgInfo> BgInfos;
    Ref<SceneObject> _myRect;
    Ref<SceneObject> _panelRectTransform;
    float _fadeAnimationTime = 0.5f;

protected:
    void OnStart() override;

private:
    void Fit();

    std::array<Tween, BG_INFO_RANGE> fades;
    Tween slide;
    float _screenWidth = 0;
    float _screenHeight = 0;
};

/// The rarity mark's change, whose clip swaps the mark at its middle.
class CardRariityTransition : public Component
{
public:
    void PlayCardRarityAnimation();
    void SetCardRarityObject();

    Ref<GachaTopContainerController> _gachaTopContainerController;
    Ref<Animator> _animation;
};

/// One panel of a page: one gacha, with its picture or a slide show of its pickup cards.
class GachaTopContainerController : public Component
{
public:
    static constexpr char GachaOpenNow[] = "GACHA_OPEN_NOW";
    static constexpr int RarityNotExist = 0;

    Routine Init(GachaTopDataClass data, std::function<void(int)> resetBackground, Ref<GachaTopController> top,
                 int subIndex, Ref<PageScrollViewController> pager);
    void OnScrollEnd(int pageIndex);
    void SetCardRarityObject();
    Ref<ImageSlideShowView> GetImageSlideShowView() const { return _imageSlideShowView; }
    int CurrentTextureIndex() const { return _currentCardTexIndex; }

    bool IsLoaded = false;
    bool IsCardBg = false;
    TexturePtr GachaTopBgImage;

    Ref<RawImage> _mainImage;
    Ref<RawImage> _logoImage;
    Ref<CommonText> _termText;
    Ref<SwitchToggle> _cardRarity;
    Ref<ImageSlideShowView> _imageSlideShowView;
    Ref<CardRariityTransition> _cardRariityTransition;

private:
    void OnChangeImage(const TexturePtr& texture, int index);

    Inject<PackageDataManager> _packageDataManager;
    Inject<LanguageManager> _languageManager;
    Ref<GachaTopController> top;
    Ref<PageScrollViewController> pager;
    std::function<void(int)> resetBackground;
    std::vector<TexturePtr> _cardBackTextureList;
    std::vector<int> _cardRarityList;
    int _subIndex = 0;
    int _currentCardTexIndex = 0;
};

/// A page of the top: a pager with one panel a gacha, and the background behind it.
class GachaTopView : public Component
{
public:
    Routine Init(std::vector<GachaTopDataClass> list, Ref<GachaTopController> top);
    Ref<GachaTopContainerController> GetCurrentGachaTopContainer() const;
    int PageIndex() const;
    int PageCount() const { return static_cast<int>(gachaTopContainerControllerList.size()); }
    bool IsLoaded() const { return _isLoaded; }
    void ResetGachaTopBgImage();
    void ScrollEndCallBack();
    void ResetGachaTopBgAlphaAnimation(int subIndex);
    /// Moves to a panel at once; one that does not exist leaves the page as it is.
    void ShowPanel(int subIndex);

    Ref<SceneObject> _content;
    Ref<GachaImageMaxFit> _gachaImageMaxFit;
    Ref<PageScrollViewController> _myPageScrollViewController;
    Ref<GachaTopContainerController> panelTemplate;
    std::vector<Ref<GachaTopContainerController>> gachaTopContainerControllerList;

protected:
    void OnStart() override;

private:
    bool _isLoaded = false;
    float _scrollWidth = 0;
};

}
