/*
 * Fills the cells of a draw's result and animates them. The item controller switches the parts of
 * one cell on and off, while the panel controller addresses its cells by index, loads a thumbnail
 * for each and can hide or turn some of them. Loading and turning are routines that wait for
 * textures, and IsLoaded becomes true only once LoadImage has gone through its pictures.
 */
#include "App/GachaResult/GachaResultPanels.h"
#include "App/GachaResult/GachaResultMarks.h"

#include "App/Avatar/AvatarThumbnailController.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "Engine/Animation/Animator.h"
#include "Vestra/CommonUI/UIChangeDataController.h"

namespace App::GachaResult
{

using namespace Common::ResourceDataRequest;

void GachaResultItemController::SetActiveNewImage(bool isActive)
{
    NewObj->SetActive(isActive);
}

// Below 1 the whole row is hidden and the text keeps its old value.
void GachaResultItemController::SetupCoinText(int coinCount)
{
    // The text sits in a row with the coin's icon.
    CoinCountText->Owner()->Parent()->SetActive(coinCount >= 1);
    if (coinCount >= 1)
        CoinCountText->SetText(languageManager->LocalizeText("PLUS_STRING") + std::to_string(coinCount));
}

// This and the two other SetUp methods each set both the avatar thumbnail and the synthesis count,
// so a cell can change kind without keeping parts of the former one.
void GachaResultItemController::CardThumbnailSetUp(int synthesisCount)
{
    AvatarThumbnail->Owner()->SetActive(false);
    SynthesisObj->SetActive(synthesisCount >= 1);
    SynthesisText->SetText(languageManager->Format("GACHA_RESULT_SYNTHESIS_COUNT", synthesisCount));
}

void GachaResultItemController::SetActiveDuplicateImage(bool isActive)
{
    CardCharmUpObj->SetActive(isActive);
    if (isActive)
        VisibleUpAnimation();
}

void GachaResultItemController::SetActiveAddCardVoiceImage(bool isActive)
{
    AddVoiceObj->SetActive(isActive);
}

void GachaResultItemController::AvatarThumbnailSetUp(const Api::AvatarMst::Avatar& avatar)
{
    SynthesisObj->SetActive(false);
    AvatarThumbnail->Owner()->SetActive(true);
    AvatarThumbnail->InitAvatarThumbnail(avatar);
}

void GachaResultItemController::ItemThumbnailSetUp()
{
    SynthesisObj->SetActive(false);
    AvatarThumbnail->Owner()->SetActive(false);
}

void GachaResultItemController::VisibleUpAnimation()
{
    _upDownAnimator->Owner()->SetActive(true);
    _upDownAnimator->SetTrigger(Vestra::CommonUI::UIChangeDataController::UpTrigger);
}

// The picture turns edge-on at 90 degrees, is swapped there, and goes on from -90 to 0, so the new
// one ends upright and not mirrored. IsTurnAction stays true until the second half completes.
void GachaResultItemController::TurnItemImage(TexturePtr changeTexture)
{
    IsTurnAction = true;
    const Ref<SceneObject> image = ItemImage->Owner();
    // A turn still under way is killed first, so that two sequences never rotate the same image.
    turn.Kill();
    turn = Tweens::Sequence(this)
               .Append(Tweens::Rotate(image, {0, 90, 0}, 1))
               .AppendCallback([image, picture = ItemImage, changeTexture] {
                   picture->SetTexture(changeTexture);
                   image->SetLocalRotation({0, -90, 0});
               })
               .Append(Tweens::Rotate(image, {0, 0, 0}, 1))
               .OnComplete(Guard(this, [this] { IsTurnAction = false; }));
}

// An index past the last cell gives null, so callers test the result.
Ref<GachaResultItemController> GachaResultPanelController::Cell(std::size_t index) const
{
    return index < _itemController.size() ? _itemController[index] : nullptr;
}

// The arguments are taken by value because the routine still reads them after it has been
// suspended. Pictures load one after another; those beyond the last cell are ignored, and cells
// beyond the last picture keep their texture.
Routine GachaResultPanelController::LoadImage(std::vector<Picture> pictures, Api::CardList cardList)
{
    IsLoaded = false;
    for (std::size_t i = 0; i < pictures.size() && i < _itemController.size(); ++i)
    {
        const Picture& picture = pictures[i];
        TexturePtr texture;
        // Capturing the local by reference works because each load is awaited before the iteration
        // ends.
        const auto into = [&texture](TexturePtr loaded) { texture = std::move(loaded); };
        if (picture.type == "card")
        {
            // A card the user does not own gives null and loads with the flag false.
            const Api::CardList::UserCard* owned = cardList.GetByCardCd(picture.fileName);
            if (const auto cards = packageDataManager->FindPackage<PackageTextureCard>())
                co_await cards->LoadThumbnail(into, picture.fileName, owned && owned->ChangeIllustFlg());
        }
        else if (picture.type == "avatar")
        {
            if (const auto avatars = packageDataManager->FindPackage<PackageTextureAvatar>())
                co_await avatars->LoadThumbnail(into, picture.fileName);
        }
        else if (picture.type == "item")
        {
            if (const auto items = packageDataManager->FindPackage<PackageTextureItem>())
                co_await items->LoadThumbnail(into, picture.fileName);
        }
        // With an unknown type or no package found, the texture set here is still empty.
        _itemController[i]->ItemImage->SetTexture(texture);
    }
    IsLoaded = true;
}

// Hides the cells at once, without a delay. The codes must be in the order of the cells, since an
// index into one is used for the other.
void GachaResultPanelController::SetActiveFalseDuplicateCardsSecondLater(const std::vector<std::string>& cardCodes)
{
    for (const std::size_t index : RepeatedCards(cardCodes))
        if (const auto cell = Cell(index))
            cell->Owner()->SetActive(false);
}

Routine GachaResultPanelController::TurnTradeSeals(std::vector<bool> turnFlag, std::string turnImageName)
{
    // Equal sizes are what let the loop below index the cells by flag.
    if (turnFlag.size() != _itemController.size())
        co_return;
    _turnFlag = std::move(turnFlag);
    TexturePtr texture;
    // Loaded once, before any cell starts to turn, and shared by all the flagged cells.
    if (const auto items = packageDataManager->FindPackage<PackageTextureItem>())
        co_await items->LoadThumbnail([&texture](TexturePtr loaded) { texture = std::move(loaded); }, turnImageName);
    for (std::size_t i = 0; i < _turnFlag.size(); ++i)
        if (_turnFlag[i])
            _itemController[i]->TurnItemImage(texture);
}

}
