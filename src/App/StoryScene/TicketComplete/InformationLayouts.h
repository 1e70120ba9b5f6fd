#pragma once

#include "App/CommonUI/Theme/Theme.h"
#include "App/StoryScene/TicketComplete/ProgressViews.h"
#include "App/StoryScene/TicketComplete/RewardViews.h"

// The looks of the information views. Each fills a room of about 620 x 600.
namespace App::StoryScene
{

/// Makes a hidden view of that screen.
template <class View, class LayoutFunction, class... Args>
Node MakeView(Ref<View>& slot, const Ref<TicketCompleteSceneContext>& context, LayoutFunction layout, Args... args)
{
    const auto withContext = [&](View& view) {
        view.sceneContext = context;
        return layout(view, args...);
    };
    return Build<View>(withContext).Hidden().Into(slot);
}

/// A picture of the theme as the centre of a page.
Node Emblem(std::string_view spriteName);

Node ItemPagesLayout(ItemPagesView& c, std::string_view leadKey = {});
Node ClearRewardLayout(ClearRewardView& c);
Node PremiumLayout(PremiumView& c, std::string_view titleKey);
Node SaveEpilogueLayout(SaveEpilogueView& c);
Node StillLayout(StillView& c);
Node CardLayout(CardView& c);
Node LetterLayout(LetterView& c);

Node CommuPointLayout(CommuPointAddView& c);
Node LovePointLayout(LovePointView& c);
Node RouteLayout(RouteView& c);
Node EpilogueAppealLayout(EpilogueAppealView& c);
Node PovLayout(PovView& c);
Node PovAppealLayout(PovAppealView& c);
Node PosterLayout(PictureView& c, std::string_view titleKey, std::string_view messageKey);
Node OutlineLayout(OutlineView& c);
Node CharaVoiceLayout(CharaVoiceView& c);

}
