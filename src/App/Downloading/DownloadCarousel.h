#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace App::Downloading
{

/// One character's introduction.
class DownloadPartnerImageController : public Component
{
public:
    enum class FadeMode
    {
        None,
        FadeIn,
        FadeOut
    };

    void SetFadeMode(FadeMode mode);

    Ref<CanvasGroup> groupCanvas;
    Ref<RawImage> groupImage;

protected:
    void OnFrame() override;

private:
    FadeMode fadeMode = FadeMode::None;
    float alphaTime = 0;
};

/// A dot of the page indicator.
class DownloadPageMakerController : public Component
{
public:
    void SetIsActive(bool isActive);

    Ref<SceneObject> pageOnMaker;
};

/// Bobs its object sideways.
class DownloadArrowAnimationControl : public Component
{
public:
    static constexpr float LoopTime = 0.05f;

    float reachPos = 0;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    bool isFlipFlop = false;
    float flipTime = 0;
    Vec3 initPos{0};
};

/// Introduces the cast while the download runs. Swipes and arrows turn its pages, round and round.
class DownloadCarousel : public Component
{
public:
    enum class ScrollDirection
    {
        None,
        NextPage,
        RetuenPage
    };

    static constexpr const char* DownloadImageFileName = "/loading_group_introduce_{0}.jpg";

    /// Loads a page for each character, and shows the first. Without any, the carousel stays hidden.
    Routine LoadGroupResource(std::vector<std::string> charaCodes);
    int Page() const { return page; }

    /// `side` is -1 or 1: the way that the page leaves.
    Routine OnClickArrow(float side);
    void OnDrag();

    Ref<DownloadPartnerImageController> downloadPartnerImage;
    Ref<DownloadPageMakerController> markerController;

protected:
    void OnFrame() override;

private:
    struct ScrollStatus
    {
        static constexpr float AddTime = 0.1f;

        float panelPosition = 0;
        float reachPosition = 0;
        float leapTime = 0;
    };

    Ref<SceneObject> CurrentPanel() const { return scrollPanels[page]->Owner(); }
    bool IsScroll() const { return direction != ScrollDirection::None; }
    void EndDrag();
    void TurnPage(float panelPosition);
    void Scroll();
    void ShowPage(int next);

    Inject<PackageDataManager> packageDataManager;

    std::vector<Ref<DownloadPartnerImageController>> scrollPanels;
    std::vector<Ref<DownloadPageMakerController>> markerControls;
    int page = 0;
    ScrollDirection direction = ScrollDirection::None;
    ScrollStatus scrollStatus;
    /// The pointer's distance from the panel when it went down.
    float diffPosX = 0;
};

}
