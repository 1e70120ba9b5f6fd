#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Render/Texture.h"

#include <memory>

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

    /// The record of a card whose master is unknown: empty.
    static std::shared_ptr<const Api::CardMst::Card> NoMaster()
    {
        static const auto none = std::make_shared<const Api::CardMst::Card>();
        return none;
    }

    Api::CardList::UserCard baseData;
    /// Shared by the copies that the lists make of the card: a master record holds the card's lines, kilobytes, and
    /// each of a veteran's thousands of cards stands in several lists at once.
    std::shared_ptr<const Api::CardMst::Card> mstData = NoMaster();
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
