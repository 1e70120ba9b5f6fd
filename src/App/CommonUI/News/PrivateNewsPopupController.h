/*
 * Declares the popup that lists private messages and the modal that shows one of them. The content
 * classes only hold references to the widgets, which the two controllers fill from the fetched
 * posts.
 */
#pragma once

#include "App/CommonUI/News/NoticeCell.h"

namespace App::CommonUI::News
{

class PrivateNewsModalContent : public Component
{
public:
    Ref<NoticeHeading> heading;
    Ref<CommonText> title;
    Ref<ActionLinkText> body;
};

class PrivateNewsModalController : public Component
{
public:
    // `isNew` decides the heading's mark alone; whether a read request is sent depends on the
    // post's own flag.
    void Show(const PrivatePost& post, bool isNew);

    Ref<PrivateNewsModalContent> contentTemplate;

private:
    Inject<CommonModalController> frame;
};

class PrivateNewsPopupContent : public Component
{
public:
    Ref<SceneObject> list;
    Ref<SceneObject> emptyText;
    Ref<CommonButton> closeButton;
    // Instantiated once for each message, under `list`.
    Ref<NoticeCell> cellTemplate;
};

/// The messages that were sent to this player alone.
class PrivateNewsPopupController : public Component
{
public:
    static Node Make();

    /// Fetches the messages and shows them.
    Routine Init();

    Ref<PrivateNewsPopupContent> contentTemplate;
    Ref<PrivateNewsModalController> modal;

private:
    void OnClickCell(const Ref<NoticeCell>& cell, const PrivatePost& post);

    Inject<ICommonUIManager> ui;
    Inject<ApiRequestManager> api;
    Inject<CommonPopupController> frame;
};

}
