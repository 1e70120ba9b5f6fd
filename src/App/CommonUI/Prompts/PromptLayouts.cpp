/*
 * Lays out the contents of three dialogs and defines their Make functions. Each Make registers its
 * layout as a template, which the controller later passes to SetupViewContent. Into ties each
 * widget to the content field that the controller writes to.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Prompts/FirstUseBonusModalController.h"
#include "App/CommonUI/Prompts/PresentAppealModal.h"
#include "App/CommonUI/Prompts/StoreReviewModalController.h"

namespace App::CommonUI::Prompts
{

namespace
{

Node FirstUseBonusLayout(FirstUseBonusModalContent& c)
{
    return Theme::DialogContent(Theme::Thumbnail(200).Into(c.thumbnailImage),
                                Theme::Heading({}, {.color = Palette::Rose}).Into(c.descriptionText),
                                Theme::ChangeRow().Into(c.changeData), Theme::Divider(),
                                Theme::Body().Into(c.guideText));
}

// Serves both the store review and the present dialog, whose content types are aliases of
// PictureModalContent. Only the picture node differs, so the caller passes it in with its size
// already set.
Node PictureLayout(PictureModalContent& c, const Node& picture)
{
    return Theme::DialogContent(picture.Into(c.thumbnail), Theme::Body().Into(c.mainText));
}

}

Node FirstUseBonusModalController::Make()
{
    return Build<FirstUseBonusModalController>([](FirstUseBonusModalController& c) {
        return Node().Template(c.firstUseBonusModalContentObject, Build(FirstUseBonusLayout));
    });
}

Node StoreReviewModalController::Make()
{
    return Build<StoreReviewModalController>([](StoreReviewModalController& c) {
        return Node().Template(c.modalContent, Build(PictureLayout, Theme::Thumbnail(240)));
    });
}

Node PresentAppealModal::Make()
{
    return Build<PresentAppealModal>([](PresentAppealModal& c) {
        return Node().Template(c.modalContent, Build(PictureLayout, RawPicture().Size(510, 646)));
    });
}

}
