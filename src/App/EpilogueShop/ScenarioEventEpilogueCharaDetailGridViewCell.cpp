/*
 * Fills one epilogue card in a fixed order: the character first, then the texts, then the
 * background, and last the card's scale and depth. SetupCell is a routine that waits for the
 * character and for the background, so the card is complete only when it has ended. LoadBackground
 * chooses between the event's home-page image and a story background with its blur.
 */
#include "App/EpilogueShop/ScenarioEventEpilogueCharaDetailGridViewCell.h"

#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "Vestra/CommonUI/Effects/GaussianBlur.h"
#include "Vestra/User/StringExtension.h"

namespace App::EpilogueShop
{

Routine ScenarioEventEpilogueCharaDetailGridViewCell::SetupCell(EpilogueCharaDetailGridViewCellData entry,
                                                                EpilogueCardPackages packages)
{
    _characterViewController->ShowCustomCode(entry.CharaCd, entry.CharaImageCd,
                                             {.eyeBlinkState = EyeBlinkState::AlwaysOpened});
    co_await Until([this] { return _characterViewController->IsReady(); });

    const bool isGroup = entry.EventType == EventType::Group;
    _epilogueTitleText->SetText(
        language->Format(LocalizeKey::EpilogueName, isGroup ? entry.RouteName : entry.CharaName));
    // With no user status the player's name in the preview becomes an empty string.
    const auto user = events->UserStatus();
    _epilogueInfoText->SetText(Vestra::User::StringExtension::ReplacePlayerName(entry.EpilogueData.preview,
                                                                                user ? user->nickname : std::string()));
    _epilogueAlertText->SetText(language->LocalizeText(LocalizeKey::EpilogueAlert));
    co_await LoadBackground(entry.BgCd, packages);

    Owner()->SetLocalScale(Vec3(1));
    // Keeps the place in the plane and clears the depth only: (120, 40, 7) becomes (120, 40, 0).
    const Vec3 position = Owner()->LocalPosition();
    Owner()->SetLocalPosition({position.x, position.y, 0});
}

Routine ScenarioEventEpilogueCharaDetailGridViewCell::LoadBackground(std::string bgCd, EpilogueCardPackages packages)
{
    if (bgCd.empty())
    {
        if (packages.event)
            co_await packages.event->LoadMyPageImage(_bgImage, events->ScenarioEvent()->event_cd);
        // Switched off even when there is no event package; only the image load is skipped then.
        _bgBlur->Owner()->SetActive(false);
        co_return;
    }
    _bgBlur->Owner()->SetActive(true);
    if (packages.storyBg)
        co_await packages.storyBg->LoadImage(
            [this](TexturePtr texture) {
                // The picture and the blur work from one texture, so both are set in the same
                // callback.
                _bgImage->SetTexture(texture);
                _bgBlur->SetTexture(texture);
            },
            bgCd);
}

}
