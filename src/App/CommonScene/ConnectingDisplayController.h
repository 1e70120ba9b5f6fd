/*
 * Switches the connecting indicator on or off as a whole; each Show also decides on the dimmed
 * background, if there is one.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/UI/Image.h"

namespace App::CommonScene
{

/// The indicator of a server call.
class ConnectingDisplayController : public Component
{
public:
    void Show(bool showBG)
    {
        SetActive(true);
        if (bgImg)
            bgImg->SetActive(showBG);
    }

    void Close() { SetActive(false); }

    Ref<Image> bgImg;
};

Node ConnectingDisplayLayout(ConnectingDisplayController& c);

}
