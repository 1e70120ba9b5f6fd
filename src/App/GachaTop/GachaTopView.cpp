/*
 * Loads a page's panels and keeps the wide background in step with them. GachaTopView::Init makes
 * one panel per gacha and waits for each to load its textures. While the pager scrolls, the
 * background strip of left, centre and right slots follows it; once the scroll ends, the strip
 * returns to 0 and the slots take the art of the new page and its neighbours. A slide change in a
 * panel goes back through the view, which fades the background, and starts the rarity and pickup
 * animations.
 */
#include "App/GachaTop/GachaTopView.h"

#include "App/Common/Const/ParameterConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/GachaTop/GachaPickupCardController.h"
#include "App/GachaTop/GachaTopController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/CanvasGroup.h"
#include "Vestra/CommonUI/Views/CommonPageScrollView.h"
#include "Vestra/CommonUI/Views/PageScrollViewController.h"

namespace App::GachaTop
{

using Common::ResourceDataRequest::PackageTextureGacha;

namespace
{

constexpr float CoverRatio = 35.0f / 48.0f;

// Without a package the texture is left as it was, so a caller that passes an empty pointer must
// accept one back.
Routine LoadGachaTexture(Ref<Vestra::ResourceData::PackageDataRequest> package, TexturePtr* texture, std::string path)
{
    if (package)
        co_await package->LoadTexture(*texture, std::move(path));
}

}

// Smallest size of ratio 35 : 48 that covers the given area. For 1080 x 1920 the ratio is 0.5625,
// below 0.729, so the height decides: 1400 x 1920. For 700 x 480 the width decides: 700 x 960.
Vec2 GetGachaTopImageRect(float width, float height)
{
    if (height <= 0)
        return {width, width / CoverRatio};
    return width / height > CoverRatio ? Vec2(width, width / CoverRatio) : Vec2(height * CoverRatio, height);
}

// Background

void GachaImageMaxFit::OnStart()
{
    Fit();
}

void GachaImageMaxFit::Fit()
{
    const Vec2 size = Owner()->Size();
    _screenWidth = size.x;
    _screenHeight = size.y;
    const Vec2 cover = GetGachaTopImageRect(size.x, size.y);
    for (int i = 0; i < BG_INFO_RANGE; ++i)
    {
        const BgInfo& slot = BgInfos.at(static_cast<std::size_t>(i));
        // For a width of 1080 the three slots lie at -1080, 0 and 1080, so the middle one fills
        // the view.
        slot.BgParentRect->SetAnchoredPosition({size.x * static_cast<float>(i) - size.x, 0});
        slot.BgParentRect->SetSize(size);
        slot.BgImage->Owner()->SetSize(cover);
        slot.BgBackImage->Owner()->SetSize(cover);
    }
}

// x comes in the pager's units. A drag of 100 on a pager 1000 wide moves a background 1200 wide by
// 120, so both pass one page together. The clamp keeps the strip within one screen, as there is no
// slot beyond the neighbours.
void GachaImageMaxFit::SetScreenPosition(float x)
{
    const float pagerWidth = _panelRectTransform ? _panelRectTransform->Size().x : 0;
    const float offset = pagerWidth > 0 ? x * Owner()->Size().x / pagerWidth : x;
    _myRect->SetLocalPosition({std::clamp(offset, -_screenWidth, _screenWidth), 0, 0});
}

void GachaImageMaxFit::ScrollScreenPotition(float direction, bool move, float duration, float scrollWidth)
{
    slide.Kill();
    if (!move)
    {
        slide = Tweens::MoveX(_myRect, 0, duration);
        return;
    }
    const float pagerWidth = _panelRectTransform ? _panelRectTransform->Size().x : 0;
    const float scale = pagerWidth > 0 ? Owner()->Size().x / pagerWidth : 1;
    // Goes a full page over to the neighbour's slot, then ResetScrennPos jumps back to the centre.
    // The jump shows no break once ResetGachaTopBgImage has put the new page's art in the centre
    // slot.
    slide = Tweens::MoveX(_myRect, direction * scrollWidth * scale, duration)
                .SetEase(Ease::OutExpo)
                .OnComplete(Bind(this, &GachaImageMaxFit::ResetScrennPos));
}

void GachaImageMaxFit::ResetScrennPos()
{
    _myRect->SetLocalPosition({0, 0, 0});
}

void GachaImageMaxFit::ReturnScreen()
{
    slide.Kill();
    slide = Tweens::MoveX(_myRect, 0, 1).SetEase(Ease::Linear);
}

void GachaImageMaxFit::SetImage(int slot, const TexturePtr& texture)
{
    BgInfos.at(static_cast<std::size_t>(slot)).BgImage->SetTexture(texture);
}

void GachaImageMaxFit::SetAlpha(RawImage& image, float alpha)
{
    image.SetAlpha(alpha);
}

// Changes the centre at once, without a fade, by giving both layers the same art. The front
// pictures of all slots become opaque again.
void GachaImageMaxFit::OverlapBackground(const TexturePtr& texture)
{
    const BgInfo& center = BgInfos.at(BG_INFO_CENTER_INDEX);
    center.BgBackImage->SetTexture(texture);
    for (const BgInfo& slot : BgInfos)
        SetAlpha(*slot.BgImage, 1);
    center.BgImage->SetTexture(center.BgBackImage->GetTexture());
    if (center.BgCanvasGrounp)
        center.BgCanvasGrounp->SetAlpha(1);
}

// Fades to new art in the slots that get a texture; null leaves a slot alone. The new art goes on
// the back layer and the front with the old art fades from 1 to 0. At the end the front takes the
// new art at alpha 1, ready for the next fade.
void GachaImageMaxFit::AlphaAnimationBackground(const TexturePtr& center, const TexturePtr& left,
                                                const TexturePtr& right)
{
    const std::array<std::pair<int, TexturePtr>, 3> changes{
        {{BG_INFO_CENTER_INDEX, center}, {BG_INFO_LEFT_INDEX, left}, {BG_INFO_RIGHT_INDEX, right}}};
    for (const auto& [index, texture] : changes)
    {
        if (!texture)
            continue;
        const BgInfo& slot = BgInfos.at(static_cast<std::size_t>(index));
        slot.BgBackImage->SetTexture(texture);
        if (slot.BgCanvasGrounp)
            slot.BgCanvasGrounp->SetAlpha(1);
        SetAlpha(*slot.BgImage, 1);
        StartTween(index, 1, 0, _fadeAnimationTime, Guard(this, [this, index] {
                       const BgInfo& done = BgInfos.at(static_cast<std::size_t>(index));
                       // Reads the back layer as it is now, not the texture of the call, so the
                       // front matches what was on view.
                       done.BgImage->SetTexture(done.BgBackImage->GetTexture());
                       SetAlpha(*done.BgImage, 1);
                   }));
    }
}

void GachaImageMaxFit::StartTween(int slot, float from, float to, float duration, Action complete)
{
    Tween& fade = fades.at(static_cast<std::size_t>(slot));
    // A new fade of the slot takes over from the old one.
    fade.Kill();
    const Ref<RawImage> image = BgInfos.at(static_cast<std::size_t>(slot)).BgImage;
    fade = Tweens::Value(image, from, to, duration, [image](float alpha) { SetAlpha(*image, alpha); })
               .SetEase(Ease::Linear)
               .OnComplete(std::move(complete));
}

// Rarity mark

void CardRariityTransition::PlayCardRarityAnimation()
{
    _animation->PlayDefault();
}

void CardRariityTransition::SetCardRarityObject()
{
    if (_gachaTopContainerController)
        _gachaTopContainerController->SetCardRarityObject();
}

// Panel

Routine GachaTopContainerController::Init(GachaTopDataClass data, std::function<void(int)> resetCallback,
                                          Ref<GachaTopController> topController, int subIndex,
                                          Ref<PageScrollViewController> pageScrollView)
{
    _subIndex = subIndex;
    top = topController;
    pager = pageScrollView;
    resetBackground = std::move(resetCallback);
    // Refers into data, which was passed by value and so lives in the coroutine across the awaits
    // below.
    const std::string& code = data.GachaCode;
    // One pickup with a card is enough for the slide show; without any, a single main image is
    // shown.
    const bool hasCard =
        std::ranges::any_of(data.PortalList, [](const auto& portal) { return !portal.card_cd.empty(); });
    if (!hasCard)
    {
        IsCardBg = false;
        _mainImage->Owner()->SetActive(true);
        _imageSlideShowView->Owner()->SetActive(false);
        _cardRarity->Owner()->SetActive(false);
        TexturePtr main;
        co_await LoadGachaTexture(_packageDataManager->FindPackage(Package::TextureGacha), &main,
                                  PackageTextureGacha::GetMainPath(code));
        _mainImage->SetTexture(main);
        GachaTopBgImage = main;
    }
    else
    {
        IsCardBg = true;
        const Api::CardMst& cards = top->CardMaster();
        for (const Api::GachaList::PortalListInfo& portal : data.PortalList)
        {
            TexturePtr texture;
            if (!portal.card_cd.empty())
            {
                co_await LoadGachaTexture(_packageDataManager->FindPackage(Package::TextureGacha), &texture,
                                          PackageTextureGacha::GetCardBackPath(code, portal.card_cd));
                const Api::CardMst::Card* card = cards.GetByCardCd(portal.card_cd);
                if (!card)
                {
                    Log::Warning("The pickup card {} of gacha {} is not in the card master", portal.card_cd, code);
                    continue;
                }
                // Both lists grow together, so a slide's index also finds its rarity. That is why
                // a card missing from the master is skipped before either push.
                _cardBackTextureList.push_back(texture);
                _cardRarityList.push_back(ParameterConst::GetRarityMarkNum(card->rarity));
            }
            else if (!portal.item_cd.empty())
            {
                co_await LoadGachaTexture(_packageDataManager->FindPackage(Package::TextureGacha), &texture,
                                          PackageTextureGacha::GetMainPath(code));
                _cardBackTextureList.push_back(texture);
                _cardRarityList.push_back(RarityNotExist);
            }
        }
        _mainImage->Owner()->SetActive(false);
        _imageSlideShowView->Owner()->SetActive(true);
        _cardRarity->Owner()->SetActive(true);
        _imageSlideShowView->SetTextureList(_cardBackTextureList);
        _imageSlideShowView->onStartChangeImageCallBack =
            Guard(this, [this](const TexturePtr& texture, int index) { OnChangeImage(texture, index); });
        // front() on an empty list is undefined, and the list is empty when every pickup was
        // skipped.
        GachaTopBgImage = _cardBackTextureList.empty() ? nullptr : _cardBackTextureList.front();
        _currentCardTexIndex = 0;
        SetCardRarityObject();
    }

    TexturePtr logo;
    co_await LoadGachaTexture(_packageDataManager->FindPackage(Package::TextureGacha), &logo,
                              PackageTextureGacha::GetLogoPath(code));
    _logoImage->SetTexture(logo);

    const Ref<SceneObject> termBox = _termText->Owner()->Parent();
    termBox->SetActive(!data.EndTimeLabel().empty());
    if (!data.EndTimeLabel().empty())
        _termText->SetText(_languageManager->Format(GachaOpenNow, data.EndTimeLabel()));
    IsLoaded = true;
}

void GachaTopContainerController::OnChangeImage(const TexturePtr& texture, int index)
{
    // Kept before the return, so that the background has the current slide when this page is next
    // shown. resetBackground also reads it and needs the new value.
    GachaTopBgImage = texture;
    if (!top || top->PageIndex() != 0)
        return;
    if (resetBackground)
        resetBackground(_subIndex);
    _currentCardTexIndex = index;
    // The index must be stored by now, since the clip's event looks up the rarity with it.
    _cardRariityTransition->PlayCardRarityAnimation();
    // The pickup info belongs to the panel in view, so the slides of other panels must not animate
    // it.
    if (pager && pager->Index() == _subIndex)
        top->PickupCardController()->PlayPickupCardAnimation();
}

void GachaTopContainerController::OnScrollEnd(int pageIndex)
{
    if (!IsCardBg)
        return;
    if (pageIndex == _subIndex)
        _imageSlideShowView->StartAnimation();
    else
        _imageSlideShowView->StopAnimation();
}

void GachaTopContainerController::SetCardRarityObject()
{
    // A negative index becomes a huge unsigned number, fails the range test and shows
    // RarityNotExist, as does an empty list.
    const auto index = static_cast<std::size_t>(_currentCardTexIndex);
    _cardRarity->SetIndex(index < _cardRarityList.size() ? _cardRarityList[index] : RarityNotExist);
}

// Page

void GachaTopView::OnStart()
{
    const Ref<SceneObject> pagerObject = _myPageScrollViewController->Owner();
    _scrollWidth = pagerObject->Size().x;
    _gachaImageMaxFit->_panelRectTransform = pagerObject;
    const Ref<CommonPageScrollView> view = _myPageScrollViewController->commonPageScrollView;
    Watch([view] { return view->DiffX(); }).Subscribe(this, [fit = _gachaImageMaxFit](float x) {
        if (fit)
            fit->SetScreenPosition(x);
    });
    view->scrollActionTriggerCallback = Guard(this, [this](float direction, bool move, float seconds) {
        _gachaImageMaxFit->ScrollScreenPotition(direction, move, seconds, _scrollWidth);
    });
    view->onScrollCompleteCallback = Guard(this, [this] {
        ResetGachaTopBgImage();
        ScrollEndCallBack();
    });
}

Routine GachaTopView::Init(std::vector<GachaTopDataClass> list, Ref<GachaTopController> top)
{
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        const auto panel = Instantiate(panelTemplate, _content);
        panel->Owner()->SetActive(true);
        // The panel's place in this list, the subIndex it gets and its page in the pager are the
        // same number, and the background code relies on it.
        gachaTopContainerControllerList.push_back(panel);
        co_await panel->Init(list[i], Bind(this, &GachaTopView::ResetGachaTopBgAlphaAnimation), top,
                             static_cast<int>(i), _myPageScrollViewController);
    }
    _myPageScrollViewController->CreateTab();
    _isLoaded = true;
}

int GachaTopView::PageIndex() const
{
    return std::max(0, _myPageScrollViewController->Index());
}

Ref<GachaTopContainerController> GachaTopView::GetCurrentGachaTopContainer() const
{
    const auto index = static_cast<std::size_t>(PageIndex());
    return index < gachaTopContainerControllerList.size() ? gachaTopContainerControllerList[index] : nullptr;
}

// Ignores an index out of range. The scroll view and the tab are set separately, so both calls are
// needed to keep them on the same page.
void GachaTopView::ShowPanel(int subIndex)
{
    if (subIndex < 0 || subIndex >= PageCount())
        return;
    _myPageScrollViewController->commonPageScrollView->SetPage(subIndex, false);
    _myPageScrollViewController->SelectTab(subIndex, false);
}

void GachaTopView::ResetGachaTopBgImage()
{
    const int n = PageCount();
    if (n == 0)
        return;
    const int p = PageIndex() % n;
    const auto textureOf = [this](int k) {
        return gachaTopContainerControllerList.at(static_cast<std::size_t>(k))->GachaTopBgImage;
    };
    if (n < 2)
        _gachaImageMaxFit->SetImage(GachaImageMaxFit::BG_INFO_CENTER_INDEX, textureOf(p));
    else
    {
        // Neighbours wrap around: with three panels at page 0 the left one is (0 + 3 - 1) % 3 = 2
        // and the right one 1. Adding n keeps the left operand from going below 0. With two panels
        // both sides show the other panel.
        _gachaImageMaxFit->SetImage(GachaImageMaxFit::BG_INFO_LEFT_INDEX, textureOf((p + n - 1) % n));
        _gachaImageMaxFit->SetImage(GachaImageMaxFit::BG_INFO_CENTER_INDEX, textureOf(p));
        _gachaImageMaxFit->SetImage(GachaImageMaxFit::BG_INFO_RIGHT_INDEX, textureOf((p + 1) % n));
    }
    _gachaImageMaxFit->OverlapBackground(textureOf(p));
}

void GachaTopView::ScrollEndCallBack()
{
    const int page = PageIndex();
    for (const auto& panel : gachaTopContainerControllerList)
        panel->OnScrollEnd(page);
}

// Fades in the new slide of panel subIndex in whichever slot shows that panel: centre, left or
// right. A panel further away gives three nulls and nothing changes. With five panels at page 2,
// subIndex 3 fades the right slot and subIndex 4 none.
void GachaTopView::ResetGachaTopBgAlphaAnimation(int subIndex)
{
    const int n = PageCount();
    if (n == 0)
        return;
    const int p = PageIndex() % n;
    const auto textureFor = [&](int k) -> TexturePtr {
        const auto& panel = gachaTopContainerControllerList.at(static_cast<std::size_t>(k));
        return k == subIndex && panel->IsCardBg ? panel->GachaTopBgImage : nullptr;
    };
    _gachaImageMaxFit->AlphaAnimationBackground(textureFor(p), textureFor((p + n - 1) % n), textureFor((p + 1) % n));
}

}
