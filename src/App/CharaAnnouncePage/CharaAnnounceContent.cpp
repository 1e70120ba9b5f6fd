/*
 * Shows an announcement's panels as a grid and answers presses on them. ChoosePanels reduces the
 * server's list to one panel for each code, and each cell loads its picture and hands its own
 * panel back when pressed. A press first reports a new panel as seen, then opens either the
 * character dialog or the panel dialog, whose button can lead on to a story or a web page. The
 * panel's data exists both in the announcement and as a copy in the cell, so the new flag has to
 * be cleared in both. Input is blocked from the press until the dialog is up.
 */
#include "App/CharaAnnouncePage/CharaAnnounceContent.h"

#include "App/CharaAnnouncePage/CharaAnnounceModals.h"
#include "App/CharaAnnouncePage/CharaAnnounceSceneController.h"
#include "App/Common/Api/Request/CharaRequests.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/UI.h"

namespace App::CharaAnnouncePage
{

using Common::ResourceDataRequest::PackageTextureCharaAnnounce;
using Disp = Panel::Disp;

std::vector<Panel> ChoosePanels(const std::vector<Panel>& panels)
{
    // The codes are gathered first, in order of first appearance, because that order becomes the
    // order of the grid. A map keyed by code would lose it.
    std::vector<std::string> codes;
    for (const Panel& panel : panels)
    {
        if (std::ranges::find(codes, panel.announce_panel_cd) == codes.end())
            codes.push_back(panel.announce_panel_cd);
    }
    std::vector<Panel> chosen;
    for (const std::string& code : codes)
    {
        // These point into the caller's list, and only the winner is copied out. For one code with
        // stages that ended at 10 and 20 and one that starts at 30, the stage that ended at 20 is
        // chosen; an open stage would beat all three.
        const Panel* open = nullptr;
        const Panel* ended = nullptr;
        const Panel* coming = nullptr;
        for (const Panel& panel : panels)
        {
            if (panel.announce_panel_cd != code)
                continue;
            // Ties are settled by list order: the first open stage stays, the later of two equal
            // end times wins because of >=, and the earlier of two equal start times stays because
            // of <.
            if (panel.disp_type == Disp::Open && !open)
                open = &panel;
            else if (panel.disp_type == Disp::Ended && (!ended || panel.ended_at >= ended->ended_at))
                ended = &panel;
            else if (panel.disp_type == Disp::CommingSoon && (!coming || panel.started_at < coming->started_at))
                coming = &panel;
        }
        // A stage of no known kind has nothing to show.
        if (const Panel* shown = open ? open : ended ? ended : coming)
            chosen.push_back(*shown);
    }
    return chosen;
}

Routine CharaAnnounceGridViewCell::Initialize(Api::CharaAnnounce announce, Panel shown,
                                              std::function<void(Panel)> onPress)
{
    // Set back to false until the picture has loaded, so IsReady does not report a cell that is
    // still filling.
    isReady = false;
    panel = std::move(shown);
    const auto package = packages->FindPackage<PackageTextureCharaAnnounce>();
    const bool isComingSoon = panel.disp_type == Disp::CommingSoon;
    // A coming-soon panel cannot be pressed, nor can one that has neither text nor code. A panel
    // with a code but no text still can.
    panelButton->SetInteractable(!isComingSoon && !(panel.text.empty() && panel.announce_panel_cd.empty()));
    // The handler passes the member as it is at the time of the press, so after ClearNew a second
    // press carries a cleared flag and sends no new request.
    if (!isComingSoon)
        panelButton->onClick.Add(this, Guard(this, [this, onPress] { onPress(panel); }));
    // Coming-soon panels share one picture for the announcement, found by its code alone; the
    // others have a picture for each panel code.
    if (package && isComingSoon)
        co_await package->LoadCommingSoonImage(panelImage, announce.announce_cd);
    else if (package)
        co_await package->LoadPanelImage(panelImage, announce.announce_cd, panel.announce_panel_cd);
    SetNewFlg(!isComingSoon && panel.NewFlg());
    isReady = true;
}

Routine CharaAnnouncePanelModalController::Initialize(std::string announceCd, Panel shown, Action storyAction,
                                                      std::function<void(Action)> close)
{
    panel = std::move(shown);
    const auto package = packages->FindPackage<PackageTextureCharaAnnounce>();
    // Up to two pictures are loaded in turn, each awaited before the next, so the copies keep the
    // order of the two codes. With both codes empty no copy is made.
    for (const std::string& appeal : {panel.image_appeal_cd_1, panel.image_appeal_cd_2})
    {
        if (appeal.empty() || !package)
            continue;
        TexturePtr picture;
        // The texture goes into a local instead of a widget, so that a copy is made only once the
        // result is known to be usable. The local outlives the callback's use of it because the
        // load is awaited here.
        co_await package->LoadPanelDetailImage([&picture](TexturePtr texture) { picture = std::move(texture); },
                                               announceCd, appeal);
        if (!picture || picture->Width() <= 1)
            continue; // No copy for a picture that did not come.
        const Ref<RawImage> copy = Instantiate(detailImage, detailImageParent);
        copy->Owner()->SetActive(true);
        copy->SetTexture(picture);
        copy->SetNativeSize();
    }
    // The original serves only as the template for the copies, so it stays hidden whether or not
    // any were made.
    detailImage->Owner()->SetActive(false);
    detailText->Owner()->SetActive(!panel.text.empty());
    detailText->SetText(panel.text);

    // A ticket takes precedence over an address: a panel with both reads the story and never opens
    // the page. With neither, the button is hidden.
    if (!panel.ticket_cd.empty())
    {
        detailButtonText->SetText(language->LocalizeText("CHARA_ANNOUNCE_PANEL_MODAL_READ_BUTTON"));
        // The story action goes through close, so the story begins after the dialog has gone.
        detailButton->onClick.Add(this, [close, storyAction] { close(storyAction); });
    }
    else if (!panel.url.empty())
    {
        detailButtonText->SetText(language->LocalizeText("CHARA_ANNOUNCE_PANEL_MODAL_BUTTON"));
        detailButton->onClick.Add(this, Guard(this, [this] { OpenWebAddress(panel.url); }));
    }
    else
    {
        detailButton->Owner()->SetActive(false);
    }
}

Routine CharaAnnounceContent::Initialize(Api::CharaAnnounce record, Api::CharaMst master)
{
    announce = std::move(record);
    charaMst = std::move(master);
    for (const Panel& panel : ChoosePanels(announce.panels))
    {
        // Cells are created and loaded one after another, so they enter the grid in the order
        // ChoosePanels gave. The page's own Initialize therefore ends only after the last picture.
        const Ref<CharaAnnounceGridViewCell> cell = Instantiate(cellTemplate, cellParent);
        co_await cell->Initialize(announce, panel, Bind(this, &CharaAnnounceContent::OnPressPanel));
        cells.push_back(cell);
    }
    co_await Until([this] { return std::ranges::all_of(cells, [](const auto& cell) { return cell->IsReady(); }); });
}

void CharaAnnounceContent::OnPressPanel(Panel panel)
{
    StartRoutine(PressPanel(std::move(panel)));
}

Routine CharaAnnounceContent::PressPanel(Panel panel)
{
    // Keeps further presses out while the request and the dialog's pictures are pending. The
    // character dialog's Show and ShowPanelDialog each call InputOK at their end, so a new branch
    // here must do so too.
    ui->InputNG();
    if (panel.NewFlg())
    {
        Api::CharaAnnounceSaveRequest request;
        co_await request.Request(announce.announce_cd, panel.announce_panel_cd);
        // Seen all the same: a failure is the error notice's to tell.
        for (Panel& stored : announce.panels)
        {
            if (stored.announce_panel_cd == panel.announce_panel_cd)
                stored.SetNewFlg(false);
        }
        const auto cell = std::ranges::find_if(
            cells, [&](const auto& each) { return each->MyPanel().announce_panel_cd == panel.announce_panel_cd; });
        if (cell != cells.end())
            (*cell)->ClearNew();
        panel.SetNewFlg(false);
    }

    if (panel.type == Panel::Type::CharaDetail)
    {
        // A code that the master does not hold gives an empty character, so the dialog is still
        // shown under the panel's title.
        const auto* chara = charaMst.GetByCharaCd(panel.chara_cd);
        co_await charaDetailModal->Show(panel.title, chara ? *chara : Api::CharaMst::Chara{});
        co_return;
    }
    co_await ShowPanelDialog(std::move(panel));
}

Routine CharaAnnounceContent::ShowPanelDialog(Panel panel)
{
    const bool hasPicture = !panel.image_appeal_cd_1.empty() || !panel.image_appeal_cd_2.empty();
    frame->SetupBegin(ButtonLayout::None, panel.title, {.showCloseButton = true});
    const auto view = frame->SetupViewContent(hasPicture ? ModalSize::Large : ModalSize::Middle, panelModalTemplate);
    // Copied before the panel is moved into the view, because the story action needs it later.
    const std::string ticketCd = panel.ticket_cd;
    // Awaited before Show, so the dialog appears with its pictures and button in place.
    co_await view->Initialize(announce.announce_cd, std::move(panel),
                              Guard(this, [this, ticketCd] { PlayStory(ticketCd); }),
                              Guard(this, [this](Action then) { frame->Close(std::move(then)); }));
    frame->Show();
    ui->InputOK();
}

void CharaAnnounceContent::PlayStory(std::string ticketCd)
{
    // The switch to the player happens inside the fade's callback, so the page is not seen
    // changing. The announcement voice is stopped first, so that it does not talk over the story.
    ui->FadeOut(Guard(this, [this, ticketCd] {
        page->StopVoicePlayback();
        packages->RemoveUnloadPackageQueue(CharaAnnounceSceneController::packageList);
        const auto player = Instantiate(commonStoryPlayer);
        player->SetSkipButtonType(SkipButtonType::Skip);
        player->Play(ticketCd, Owner(), Bind(this, &CharaAnnounceContent::OnStoryEnded));
    }));
}

void CharaAnnounceContent::OnStoryEnded()
{
    // Undoes what the story changed before the page is seen again; input returns only when the
    // fade-in has finished.
    ui->ShowHeaderFooter();
    sound->RestoreBgm();
    ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
    page->RestartVoiceTimer();
}

}
