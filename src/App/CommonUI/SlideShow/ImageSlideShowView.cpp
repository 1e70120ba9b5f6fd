/*
 * Runs a looping cross-fade with two stacked images. The back one holds the current picture, and
 * the front one covers it with the previous picture and fades out. One routine waits, swaps and
 * fades, while taps and stop requests only set flags that it reads at the end of a wait.
 */
#include "App/CommonUI/SlideShow/ImageSlideShowView.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Node.h"
#include "Engine/UI/RawImage.h"

namespace App::CommonUI::SlideShow
{

Node ImageSlideShowView::Make()
{
    return Build<ImageSlideShowView>([](ImageSlideShowView& c) {
        return Stack(RawPicture().Into(c.displayBackImage), RawPicture().Into(c.displayFrontImage)).Name("SlideShow");
    });
}

void ImageSlideShowView::SetTextureList(std::vector<TexturePtr> textures)
{
    textureList = std::move(textures);
    textureIndex = 0;
    // A routine left running would take its next index modulo zero. With a new list that is not
    // empty it runs on.
    if (textureList.empty())
        slide.Stop();
    SetTexture(textureList.empty() ? nullptr : textureList.front());
    displayFrontImage->SetTexture(displayBackImage->GetTexture());
}

void ImageSlideShowView::SetTexture(TexturePtr texture)
{
    displayBackImage->SetTexture(std::move(texture));
}

void ImageSlideShowView::OnEnabled()
{
    if (!textureList.empty())
        StartAnimation();
}

void ImageSlideShowView::StartAnimation()
{
    if (textureList.empty())
        return Log::Error("テクスチャが設定されていません!!");
    isStop = false;
    slide.Stop();
    // While hidden, it starts when it is shown.
    if (textureList.size() > 1 && IsActiveAndEnabled())
        slide = StartRoutine(Slide());
}

Routine ImageSlideShowView::Slide()
{
    fade.Kill();
    displayFrontImage->SetAlpha(0);
    while (true)
    {
        // Reading the skip flag also clears it, so a tap cuts short one wait. A tap during a fade
        // is kept and ends the wait after it.
        for (float elapsed = Time::Delta(); !std::exchange(isSkip, false) && elapsed < drawTime;
             elapsed += Time::Delta())
            co_await NextFrame();
        if (isStop)
            co_return;

        // The front takes over the old picture at full alpha before the back changes, so the swap
        // itself is not seen.
        displayFrontImage->SetTexture(displayBackImage->GetTexture());
        displayFrontImage->SetAlpha(1);
        textureIndex = (textureIndex + 1) % static_cast<int>(textureList.size());
        SetTexture(textureList[textureIndex]);
        if (onStartChangeImageCallBack)
        {
            Invoke(onStartChangeImageCallBack, displayBackImage->GetTexture(), textureIndex);
            co_await NextFrame();
        }
        fade = Tweens::Fade(displayFrontImage, 0, fadeAnimationTime).SetEase(Ease::Linear);
        co_await fade;
    }
}

void ImageSlideShowView::SkipButtonForSync()
{
    if (!recast.IsRunning())
        recast = StartRoutine(EnableButton());
}

Routine ImageSlideShowView::EnableButton()
{
    // With skipMode off a tap changes nothing, but a skip already pending is kept.
    isSkip = isSkip || skipMode;
    co_await Seconds(skipRecastTime);
}

}
