/*
 * Fills a backlog row and sizes its objects by what their texts prefer. SetName has to run before
 * SetVoice, which moves the button by the name's width.
 */
#include "Vestra/Story/Driver/Histories/TextLogCellView.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Vestra/Sounds/MiddlewareManager.h"

namespace Vestra::Story::Driver
{
namespace
{

float AreaHeight(const Ref<Text>& text)
{
    // A missing text adds 0 to the row; otherwise the parent's height counts before the text's
    // own.
    if (!text)
        return 0;
    const Ref<SceneObject> parent = text->Owner()->Parent();
    return (parent ? parent : text->Owner())->Size().y;
}

}

float TextLogCellView::Height() const
{
    return AreaHeight(name) + AreaHeight(message);
}

void TextLogCellView::SetName(std::string speaker)
{
    name->SetText(std::move(speaker));
    name->Owner()->SetSize({name->PreferredWidth(), message->PreferredHeight()});
}

void TextLogCellView::SetText(std::string text)
{
    message->SetText(std::move(text));
    message->Owner()->SetHeight(message->PreferredHeight());
}

void TextLogCellView::SetVoice(std::string cue)
{
    if (setVoiceFlg || !voice)
        return;
    setVoiceFlg = true;
    voiceName = std::move(cue);
    voice->SetActive(!voiceName.empty());
    const Ref<SceneObject> button = voice->Owner();
    // The shift adds to the present position, which is why it may run only once: from x 10, a name
    // 80 wide puts the button at 120.
    button->SetLocalX(button->LocalPosition().x + (name ? name->PreferredWidth() : 0) + VoiceIconMargin);
}

void TextLogCellView::PlayVoice() const
{
    Sounds::ISoundSubSystem& sound = Sounds::MiddlewareManager::Instance().Sound();
    sound.Stop(Sounds::SoundChannelKind::Voice);
    sound.Play(Sounds::SoundChannelKind::Voice, voiceName);
}

}
