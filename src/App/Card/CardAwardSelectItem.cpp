/*
 * Fills one reward cell from its row and routes a tap on it. OnCreated gives the cell its locked
 * look, and UpdateContent moves it on from there by the card's level and the received flag, while
 * ShowIcon loads the picture. A tap goes out through requestAction first; the success callback
 * then leads to DoSuccess, which opens a story, letter or voice through the row's own action.
 */
#include "App/Card/CardAwardSelectItem.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"

namespace App::Card
{

namespace
{

using namespace Common::ResourceDataRequest;
using Type = CardAwardSelectItem::CardAwardData::CardAwardTypeEnum;

// True gives commu_status_bg_2, used for a reward waiting to be received; false gives
// commu_status_bg_1.
std::string WindowSprite(bool isReceivable)
{
    return Format(CardAwardSelectItem::windowSpriteName, isReceivable ? 2 : 1);
}

}

void CardAwardSelectItem::CardAwardData::SetValue(std::string title, std::string information, std::string code,
                                                  std::string texture)
{
    awardTitle = std::move(title);
    info = std::move(information);
    awardCd = std::move(code);
    textureCd = std::move(texture);
}

void CardAwardSelectItem::OnCreated()
{
    window->SetSpriteName(WindowSprite(false));
    iconImage->SetActive(false);
    tap->SetActive(false);
    getIcon->SetActive(false);
    lockObject->SetActive(true);
}

void CardAwardSelectItem::UpdateContent(Row row, int level)
{
    data = std::move(row);
    awardTitle->SetText(data->AwardTitle());
    awardInfo->SetText(data->Info());
    cardLevel->SetText(std::to_string(data->Level()));
    Owner()->SetName(fmt::format("Award{}", data->Level()));
    StartRoutine(ShowIcon(data));

    // Reaching the exact level is enough: with the card at 30, a level 30 row passes, while a
    // level 40 row stops here, without a tap handler.
    if (data->Level() > level)
    {
        button->SetInteractable(false);
        return;
    }
    lockObject->SetActive(false);
    if (!data->IsReceived())
    {
        tap->SetActive(true);
        window->SetSpriteName(WindowSprite(true));
    }
    else if (!data->Replays())
        getIcon->SetActive(true);
    button->onClick.Set(Bind(this, &CardAwardSelectItem::OnTap));
}

void CardAwardSelectItem::OnTap()
{
    // The callback holds its own share of the row, so success acts on the row that was tapped even
    // if UpdateContent has replaced data meanwhile.
    const Row row = data;
    Invoke(requestAction, row, Guard(this, [this, row] { DoSuccess(row); }),
           [](const std::string& error) { Log::Info("{}", error); });
}

// Avatars, cards and items end in the default case, having nothing to open.
void CardAwardSelectItem::DoSuccess(const Row& row) const
{
    switch (row->CardAwardType())
    {
    case Type::SpecialStoryType: return Invoke(row->storyAction, row->AwardCd());
    case Type::LetterType: return Invoke(row->letterAction, row->AwardCd());
    case Type::VoiceType: return Invoke(row->voiceAction, row->AwardCd());
    default: return;
    }
}

// The row comes by value, so the coroutine keeps it alive across the loads. For a story row, path
// becomes thumbnail/story_001.png; cards and voices pass the bare texture code instead.
Routine CardAwardSelectItem::ShowIcon(Row row)
{
    const std::string path = Format(FilePathFormat, row->TextureCd());
    const auto deliver = Guard(this, [this, row](TexturePtr texture) {
        row->Icon = texture;
        iconImage->SetTexture(std::move(texture));
        iconImage->SetActive(true);
    });
    switch (row->CardAwardType())
    {
    case Type::AvatarType:
        iconImage->SetActive(true);
        if (const auto avatars = packageDataManager->FindPackage<PackageTextureAvatar>())
            co_await avatars->LoadTexture(deliver, path);
        break;
    // Here, as for items, the image is not switched on until the texture is delivered; the other
    // kinds switch it on before loading.
    case Type::CardType:
        if (const auto cards = packageDataManager->FindPackage<PackageTextureCard>())
            co_await cards->LoadThumbnail(deliver, row->TextureCd(), false);
        break;
    case Type::ItemType:
        if (const auto items = packageDataManager->FindPackage<PackageTextureItem>())
            co_await items->LoadTexture(deliver, path);
        break;
    case Type::SpecialStoryType:
    case Type::LetterType:
        iconImage->SetActive(true);
        if (const auto items = packageDataManager->FindPackage<PackageTextureItem>())
            co_await items->LoadTexture(deliver, path);
        break;
    case Type::VoiceType:
        iconImage->SetActive(true);
        if (const auto charas = packageDataManager->FindPackage<PackageTextureChara>())
            co_await charas->LoadCommonThumbnail(deliver, row->TextureCd());
        break;
    }
}

}
