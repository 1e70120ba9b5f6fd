/*
 * Builds the content of a gacha draw button and resets it. Make stacks five faces on one button
 * plate, one for each kind of draw, and the Into calls store the created parts in the content
 * objects for later use. Faces, prices and appeal texts start hidden, so a caller has to switch on
 * what it needs. AllObjectSetActiveFalse returns to that state and belongs before a change of
 * face, or parts of the previous one stay visible.
 */
#include "App/Gacha/DrawGachaButtonContent.h"

#include "App/Common/UI/UI.h"

namespace App::Gacha
{

using namespace Theme;

namespace
{

// Accepts an empty reference, so the reset also works on content whose parts have not been filled
// in.
void Hide(const Ref<SceneObject>& object)
{
    if (object)
        object->SetActive(false);
}

// The label starts empty and the row hidden. The caller gets both back: text to write the price,
// object to show the row.
Node PriceLabel(std::string_view icon, Ref<SceneObject>& object, Ref<CommonText>& text)
{
    return Row({.spacing = Space::XS, .justify = Justify::Center}, Icon(icon, 30),
               Label({}, {.size = TypeSize::Caption, .color = Palette::Ivory, .bold = true}).Into(text))
        .Hidden()
        .Into(object);
}

Node FaceLayout(DrawGachaButtonContentInfo& c, std::string_view titleKey, std::string_view appealKey)
{
    const Node header =
        Tag(appealKey, Palette::Rose).Anchor(Corner::Top, {0, 34}).Overlay().Hidden().Into(c.BoardAppealHeaderObject);
    // The same label is stored twice, as a text to write to and as an object to show or hide.
    const Node footer = Label({}, {.size = 18, .color = Palette::Blush, .align = TextAnchor::MiddleCenter})
                            .Into(c.BoardAppealFooterText)
                            .Hidden()
                            .Into(c.BoardAppealFooterObject);
    const Node discount =
        Column({.spacing = 0},
               Label("GACHA_TEN_DISCOUNT_TITLE",
                     {.size = 22, .color = Palette::Ivory, .align = TextAnchor::MiddleCenter, .bold = true})
                   .Into(c.GachaDiscountTitleText),
               Label({}, {.size = 18, .color = Palette::Blush, .align = TextAnchor::MiddleCenter})
                   .Into(c.GachaDiscountText))
            .Hidden();
    // Title, prices and footer share one centred column, while the header is added as an overlay
    // anchored to the top.
    return Column(
               {.spacing = 2, .justify = Justify::Center},
               Label(titleKey,
                     {.size = TypeSize::Body, .color = Palette::Ivory, .align = TextAnchor::MiddleCenter, .bold = true})
                   .Into(c.GachaTitleText),
               discount, PriceLabel("common_icon_dia", c.GemLabelObject, c.GemLabelText),
               PriceLabel("common_icon_point", c.CoinLabelObject, c.CoinLabelText),
               PriceLabel("common_icon_dia", c.PaidGemOnlyLabelObject, c.PaidGemOnlyLabelText), footer)
        .Add(header);
}

// The two keys are passed through Build to FaceLayout, and slot receives the finished face.
Node FaceNode(Ref<DrawGachaButtonContentInfo>& slot, std::string_view titleKey, std::string_view appealKey)
{
    return Build<DrawGachaButtonContentInfo>(FaceLayout, titleKey, appealKey).Hidden().Into(slot);
}

}

void DrawGachaButtonContentInfo::AllObjectSetActiveFalse()
{
    for (const Ref<SceneObject>& object :
         {GemLabelObject, CoinLabelObject, PaidGemOnlyLabelObject, BoardAppealHeaderObject, BoardAppealFooterObject})
        Hide(object);
}

void DrawGachaButtonContent::AllObjectSetActiveFalse()
{
    for (const Ref<DrawGachaButtonContentInfo>& face :
         {OneDayLimitPaidGem, OneDayLimitFree, UseTicket, OneTime, TenTime})
    {
        // A face that has not been built is skipped, since the calls below go through the
        // reference.
        if (!face)
            continue;
        // The inner parts are hidden along with the face itself; otherwise they would reappear
        // when the face is next shown.
        face->AllObjectSetActiveFalse();
        face->Owner()->SetActive(false);
    }
}

// Fills both references: content with the stack of faces, button with the plate around it.
Node DrawGachaButtonContent::Make(Ref<CommonButton>& button, Ref<DrawGachaButtonContent>& content)
{
    const Node faces = Build<DrawGachaButtonContent>([](DrawGachaButtonContent& c) {
        return Stack(FaceNode(c.OneDayLimitPaidGem, "GACHA_PLAY_ONE", "GACHA_ONE_DAY_LIMIT"),
                     FaceNode(c.OneDayLimitFree, "GACHA_PLAY_ONE", "GACHA_ONE_DAY_FREE"),
                     FaceNode(c.UseTicket, "GACHA_USE_TICKET", "GACHA_TICKET"),
                     FaceNode(c.OneTime, "GACHA_PLAY_ONE", "GACHA_PLAY_ONE"),
                     FaceNode(c.TenTime, "GACHA_PLAY_TEN", "GACHA_TEN_APPEAL"));
    });
    return ButtonPlate(faces.Into(content), ButtonKind::Special, ButtonSize::Large).Size(220, 124).Into(button);
}

}
