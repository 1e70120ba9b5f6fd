/*
 * Runs the set-up, loading and paging that the completion pages share. Loads run on the scene
 * context and leave their handles with the view. Once the set-up is finished and no handle is
 * running, actions given to WhenReady go ahead, such as a voiced view's line. Item pictures are
 * stored by page number, so they may arrive in any order.
 */
#include "App/StoryScene/TicketComplete/InformationView.h"

#include "App/CommonUI/Theme/Theme.h"

namespace App::StoryScene
{

bool AbstractInformationView::IsReady() const
{
    // Without isSetUp, a view that has started no load yet would already count as ready.
    return isSetUp && std::ranges::none_of(loads, &RoutineHandle::IsRunning);
}

void AbstractInformationView::Load(Routine loading)
{
    loads.push_back(sceneContext->StartRoutine(std::move(loading)));
}

void AbstractInformationView::WhenReady(Action action)
{
    sceneContext->StartRoutine(RunWhenReady(std::move(action)));
}

Routine AbstractInformationView::RunWhenReady(Action action)
{
    co_await Until([this] { return IsReady(); });
    // The wait runs on the context and goes on after hiding, so the view is checked again here.
    if (Group()->IsActive())
        action();
}

void VoicedView::Show()
{
    AbstractInformationView::Show();
    WhenReady(Bind(this, &VoicedView::Speak));
}

void VoicedView::PlayVoice()
{
    if (voiceData)
        sceneContext->PlayVoice(*voiceData);
}

void VoicedView::SetupVoice(HardCodeVoiceKind kind, const std::string& charaCode)
{
    Load(sceneContext->LoadCharaFaceImage(charaCode, charaImage));
    SetVoice(sceneContext->FindVoice(kind, charaCode));
}

void VoicedView::SetVoice(std::optional<Voice> voice)
{
    voiceData = std::move(voice);
    serifText->SetText(voiceData ? voiceData->message_text : "");
    voiceArea->SetActive(voiceData.has_value());
}

void ItemPagesView::AddPage(const ItemData& item, std::string description)
{
    const int page = InformationCount();
    pages.push_back({.description = std::move(description)});
    if (page == index)
        ShowPage(page);
    const std::function<void(TexturePtr)> onLoaded = Bind(this, &ItemPagesView::OnImageLoaded, page);
    Load(sceneContext->LoadPresentItemImage(item, onLoaded));
}

void ItemPagesView::OnImageLoaded(int page, TexturePtr texture)
{
    pages[page].texture = std::move(texture);
    if (page == index)
        ShowPage(page);
}

bool ItemPagesView::Next()
{
    // With three pages, two calls turn to pages 1 and 2, and the third returns true with page 2
    // still showing.
    if (index + 1 >= InformationCount())
        return true;
    ShowPage(++index);
    showcase->Play();
    return false;
}

void ItemPagesView::ShowPage(int page)
{
    descriptionText->SetText(pages[page].description);
    itemImage->SetTexture(pages[page].texture);
}

}
