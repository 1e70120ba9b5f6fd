#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/OtherUser.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Texture.h"

namespace App::Common::Animation
{
class AlphaAnimation;
}

namespace App::CommonUI::Cards
{

/// A card's level as "+n".
class SynthesisCount : public Component
{
public:
    static Node Make(float height = 36);

    void SetCount(int count);
    /// `SetCount`, but hidden below 1.
    void Show(int count);

    Ref<Text> text;

private:
    Inject<LanguageManager> languageManager;
};

/// The marks that a screen leaves off its cards.
struct CardMarks
{
    bool noSkillIcon = false;
    bool noActiveSkillIcon = false;
    bool noStoryIcon = false;
    bool noNewIcon = false;
    bool noAwardIcon = false;
};

/// A card's picture with its marks. Every part is optional.
class CardThumbnail : public Component
{
public:
    struct State
    {
        int synthesisCount = 0;
        bool isNew = false;
        bool isAward = false;
    };

    static Node Make(Vec2 size = Vec2(150));

    /// Without `isAward` the award icon stays as it was.
    void Set(TexturePtr texture, const Api::CardMst::Card* card, State state, CardMarks marks = {});
    void SetGrayOut(bool isGrayOut);
    /// Starts the active-skill icon's pulse.
    void Play();

    Color grayOutColor = Color::Rgb(0x808080);
    Ref<RawImage> thumbnail;
    Ref<SceneObject> skillIcon;
    Ref<SceneObject> activeSkillIcon;
    Ref<Common::Animation::AlphaAnimation> activeSkillAnimation;
    Ref<SynthesisCount> synthesisCount;
    Ref<SceneObject> storyIcon;
    Ref<SceneObject> newIcon;
    Ref<SceneObject> awardIcon;

private:
    Inject<ApiRequestManager> apiRequestManager;
};

/// A thumbnail over the card's charm.
class ViewCardBase : public Component
{
public:
    /// Without the charm row for a face that shows no charm, such as another player's deck card.
    static Node Make(Vec2 thumbnailSize = Vec2(150), bool withCharm = true);

    void Set(TexturePtr texture, const Api::CardMst::Card* card, const Api::CardList::UserCard* userCard,
             CardMarks marks = {});
    /// Leaves the charm alone.
    void SetFriend(TexturePtr texture, const Api::CardMst::Card* card, const Api::OtherUserStatus::CardInfo* deckCard);
    void SetGrayOut(bool isGrayOut) { cardThumbnail->SetGrayOut(isGrayOut); }
    void Play() { cardThumbnail->Play(); }

    Ref<CardThumbnail> cardThumbnail;
    Ref<Text> charmText;

private:
    Inject<LanguageManager> languageManager;
};

}

namespace App
{
using CommonUI::Cards::CardMarks;
using CommonUI::Cards::CardThumbnail;
using CommonUI::Cards::SynthesisCount;
using CommonUI::Cards::ViewCardBase;
}
