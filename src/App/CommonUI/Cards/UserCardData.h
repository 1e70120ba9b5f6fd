#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Render/Texture.h"

namespace App::CommonUI::Cards
{

/// An owned card as a list holds it.
struct UserCardData
{
    enum class ShowState
    {
        MyPage,
        Deck
    };

    /// Values of `myPagePosition`.
    struct SetMyPage
    {
        static constexpr int None = -1;
        static constexpr int First = 0;
    };

    Api::CardList::UserCard baseData;
    Api::CardMst::Card mstData;
    int deckPosition = 0;
    bool isDeckSet = false;
    bool isDeckLeader = false;
    int myPagePosition = SetMyPage::None;
    ShowState state = ShowState::MyPage;
    bool isHideAwardIcon = true;
    TexturePtr cardThumbnail;
    bool isLoadedThumbnail = false;
};

}

namespace App
{
using CommonUI::Cards::UserCardData;
}
