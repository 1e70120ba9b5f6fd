/*
 * Fills a large dialog with one cell per character of the given story status. Initialize clones
 * the hidden template cell for each character, starts one thumbnail routine per cell and waits
 * until loadedCount has caught up with the list; Show then puts the finished content into the
 * common dialog. Initialize should therefore have ended before Show, and two runs of it must not
 * overlap, because they share the list and the counter.
 */
#include "App/CommonUI/ProfileWidgets/StoryStatusModalController.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Theme/Theme.h"

namespace App::CommonUI::ProfileWidgets
{

namespace
{

using Common::ResourceDataRequest::PackageTextureChara;

Node CellLayout(StoryStatusModalCellItem& c)
{
    using namespace Theme;
    const auto route = [](std::string_view key, Ref<CommonText>& slot) {
        return Row({.spacing = Space::XS}, Caption(key, {.color = Palette::Muted}), Label().Into(slot));
    };
    const Node thumbnail = Thumbnail(96);
    thumbnail.Into(c.thumbnailImage);
    const Node details = Column({.spacing = Space::XS}, Label({}, {.bold = true}).Into(c.nameText),
                                Row({.spacing = Space::L}, route("MY_PROFILE_STORY_STATUS_MODAL_ROUTE_A", c.routeAText),
                                    route("MY_PROFILE_STORY_STATUS_MODAL_ROUTE_B", c.routeBText)),
                                route("MY_PROFILE_STORY_STATUS_MODAL_CLEAR_COUNT", c.clearCountText));
    return Backed(Row({.spacing = Space::M, .padding = Space::S}, thumbnail, details.Grow()), PanelKind::Cell)
        .Name("StoryStatus");
}

// Both nodes start hidden: cells are cloned from baseCell into baseContent, and Show hands
// baseContent to the dialog, so neither is seen in place.
Node ModalLayout(StoryStatusModalController& c)
{
    using namespace Theme;
    return Node()
        .Name("StoryStatusModal")
        .Add(Column({.spacing = Space::S, .padding = {0, Space::S}}).Hidden().Into(c.baseContent),
             Build(CellLayout).Hidden().Into(c.baseCell));
}

}

Node StoryStatusModalController::Make()
{
    return Build(ModalLayout);
}

void StoryStatusModalController::OnStart()
{
    baseContent->SetActive(false);
    baseCell->Owner()->SetActive(false);
}

void StoryStatusModalController::OnDestroyed()
{
    if (packageDataManager)
        packageDataManager->UnloadPackage({Package::TextureChara});
}

Routine StoryStatusModalController::Initialize(Common::Api::CharaMst charaMst, Common::Api::StoryStatus storyStatus)
{
    // A cell may have been destroyed elsewhere since the last run, so its reference is tested
    // before its owner is used.
    for (const Ref<StoryStatusModalCellItem>& cell : instantiatedCellList)
        if (cell)
            DestroyImmediate(cell->Owner());
    instantiatedCellList.clear();
    // Reset together with the list, or the final wait would compare the new cells with old
    // thumbnails.
    loadedCount = 0;
    co_await packageDataManager->LoadPackageCoroutine({Package::TextureChara}, {.isAutoUnload = true});

    for (const auto& entry : storyStatus.chara_list)
    {
        const auto* chara = charaMst.GetByCharaCd(entry.chara_cd);
        if (!chara)
            continue;
        const Ref<StoryStatusModalCellItem> cell = Instantiate(baseCell, baseContent);
        cell->Owner()->SetActive(true);
        cell->nameText->SetText(chara->chara_fullname);
        cell->clearCountText->SetText(languageManager->Format(LocalizeKey::NumComma, entry.clear_count));
        const auto routeText = [&](bool isClear) {
            return languageManager->LocalizeText(isClear ? LocalizeKey::RouteClear : LocalizeKey::RouteNotClear);
        };
        cell->routeAText->SetText(routeText(entry.ClearAFlg()));
        cell->routeBText->SetText(routeText(entry.ClearBFlg()));
        // Kept hidden until its texture comes, so a failed load leaves no blank picture.
        cell->thumbnailImage->Owner()->SetActive(false);
        // The routine may end before the cell is in the list; that does no harm, since the count
        // is compared only after the loop.
        StartRoutine(LoadThumbnail(cell, entry.chara_cd));
        instantiatedCellList.push_back(cell);
    }

    // With three cells this waits until the counter reads 3; with none, 0 equals 0 and it ends at
    // once.
    while (loadedCount != std::ssize(instantiatedCellList))
        co_await NextFrame();
}

// The parameters are values because the routine can outlive the loop pass that started it.
Routine StoryStatusModalController::LoadThumbnail(Ref<StoryStatusModalCellItem> cell, std::string charaCd)
{
    // Counted however it ends, so that a missing picture cannot hold the dialog back.
    ScopeExit counted([this] { ++loadedCount; });
    const auto charas = packageDataManager->FindPackage<PackageTextureChara>();
    if (!charas)
        co_return;
    co_await charas->LoadCommonThumbnail(Guard(cell,
                                               [cell](TexturePtr texture) {
                                                   cell->thumbnailImage->SetTexture(std::move(texture));
                                                   cell->thumbnailImage->Owner()->SetActive(true);
                                               }),
                                         charaCd);
}

void StoryStatusModalController::Show()
{
    commonModalController->SetupBegin(ButtonLayout::None, languageManager->LocalizeText(LocalizeKey::Title),
                                      {.showCloseButton = true});
    commonModalController->SetupViewContent(ModalSize::Large, baseContent, true);
    commonModalController->Show();
}

}
