/*
 * Draws one present of a page's list: texts, accept limit, thumbnail and declutter check.
 * UpdateContent copies the entry into shown, and the click handlers work on that copy. Since a
 * cell is reused for other entries, handlers are replaced on each draw, and a texture that arrives
 * late is checked against shown before it is displayed.
 */
#include "App/PresentBox/PresentListViewController.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/PresentBox/PresentPagingController.h"

namespace App::PresentBox
{

namespace
{
using TypeCode = Api::PresentMst::Present::TypeCode;
namespace Packages = Common::ResourceDataRequest;
}

// Cards and avatars have packages of their own; any other request falls through to the item path.
std::string ThumbnailPath(const PresentBoxListCellData& entry)
{
    if (entry.PackageRequest == Package::TextureCard)
        return Packages::PackageTextureCard::GetThumbnailPath(entry.ImageFilename);
    if (entry.PackageRequest == Package::TextureAvatar)
        return Packages::PackageTextureAvatar::GetThumbnailPath(entry.ImageFilename);
    return Packages::PackageTextureItem::GetThumbnailPath(entry.ImageFilename);
}

std::string PresentCellDescription(const PresentBoxListCellData& entry)
{
    LanguageManager& language = LanguageManager::Instance();
    // History entries return here with both labelled times, so Parameter is never added to them.
    // Outside the history only cards and avatars get it, as a last line.
    if (entry.IsHistoryMode)
        return language.LocalizeText("PRESENT_HISTORY_02") + entry.AddPresentTimeString + "\n" +
               language.LocalizeText("PRESENT_HISTORY_03") + entry.GetPresentTimeString + "\n" + entry.Description;
    std::string text = entry.AddPresentTimeString + "\n" + entry.Description;
    if (entry.Type() == TypeCode::Card || entry.Type() == TypeCode::Avatar)
        text += "\n" + entry.Parameter;
    return text;
}

void PresentListViewCell::UpdateContent(const PresentBoxListCellData& itemData)
{
    // An inactive cell leaves here before shown changes, so it keeps its former entry.
    if (!Owner()->IsActiveInHierarchy())
        return;
    shown = itemData;
    // Set after the copy, which would otherwise overwrite it with the index the entry came with.
    shown.Index = DataIndex();
    // The routine takes its entry by value, so a later draw that replaces shown does not change
    // the entry it is loading for.
    StartRoutine(LoadTumbnailTexture(shown));

    // A limit of 0 hides both the line and the text.
    const bool hasLimit = shown.AcceptLimit >= 1;
    limitLine->SetActive(hasLimit);
    limitText->SetActive(hasLimit);
    if (hasLimit)
        limitText->SetText(languageManager->LocalizeText("PRESENT_ACCEPT_LIMIT") + shown.AcceptLimitString);

    cellButton->onClick.Set(Guard(this, [this] { shown.OnButton(); }));
    titleText->SetText(shown.TitleText());
    descriptionText->SetText(PresentCellDescription(shown));
    storyMark->SetActive(shown.Type() == TypeCode::Card && shown.HasCardStory());
    ShowDeclutterCheck();
}

void PresentListViewCell::ShowDeclutterCheck()
{
    const auto paging = Owner()->GetComponentInParent<PresentPagingController>();
    // The mode belongs to the paging parent, not to the entry; a cell without such a parent counts
    // as outside the mode.
    const bool isDeclutter = shown.Type() == TypeCode::Avatar && paging && paging->IsDeclutterMode();
    // Clears the cell's own copy only; the list of the paging controller keeps its checks.
    if (!isDeclutter)
        shown.CurrentDeclutterCheck = DeclutterCheckStatus::Normal;
    checkButton->SetActive(isDeclutter);
    checkMark->SetActive(isDeclutter && shown.CurrentDeclutterCheck == DeclutterCheckStatus::Select);
    // In declutter mode the cell's own button is off, so a tap cannot ask to receive the present.
    cellButton->SetInteractable(!isDeclutter);
    // Replaced on every draw, since a cell is drawn again for other presents.
    checkButton->onClick.Set(Guard(this, [this] {
        shown.CurrentDeclutterCheck = shown.CurrentDeclutterCheck == DeclutterCheckStatus::Select
                                          ? DeclutterCheckStatus::Normal
                                          : DeclutterCheckStatus::Select;
        checkMark->SetActive(shown.CurrentDeclutterCheck == DeclutterCheckStatus::Select);
        shown.OnDeclutterCheckButton();
    }));
}

Routine PresentListViewCell::LoadTumbnailTexture(PresentBoxListCellData entry)
{
    // Hidden until the right texture is there, or the picture of the previous entry would linger.
    // It stays hidden when no package is found.
    thumbnailImage->SetEnabled(false);
    // A filled slot means the texture was loaded before, so no new request is made.
    if (*entry.Texture)
    {
        ShowThumbnail(entry, *entry.Texture);
        co_return;
    }
    const auto package = packages->FindPackage(entry.PackageRequest);
    if (!package)
        co_return;
    co_await package->LoadTexture(Guard(this, [this, entry](TexturePtr texture) { ShowThumbnail(entry, texture); }),
                                  ThumbnailPath(entry));
}

// Texture is a pointer to a slot that copies of an entry share. The loaded texture is stored there
// even if the cell has moved on, so the next draw of that entry finds it. The comparison is
// between slots, not between pictures.
void PresentListViewCell::ShowThumbnail(const PresentBoxListCellData& entry, TexturePtr texture)
{
    *entry.Texture = texture;
    // A recycled cell may show another present by now.
    if (shown.Texture != entry.Texture)
        return;
    thumbnailImage->SetTexture(std::move(texture));
    thumbnailImage->SetEnabled(true);
}

}
