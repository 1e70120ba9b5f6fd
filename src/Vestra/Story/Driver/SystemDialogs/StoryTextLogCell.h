#pragma once

#include "Vestra/Story/Driver/SystemDialogs/VoiceReplay.h"
#include "Vestra/Story/Driver/Texts/NovelString.h"
#include "Vestra/Story/Driver/Texts/NovelTextArea.h"

namespace Engine
{
class Button;
}

namespace Vestra::Story::Driver
{

/// One row of the backlog.
class StoryTextLogCell : public Component
{
public:
    /// `parsed` is the message once more, for its rubies.
    void Setup(int index, const std::string& speakerName, const std::string& message, std::string voiceName,
               NovelString parsed);
    void OnClickPlayVoiceButton() const { voice.Play(); }

    Ref<SceneObject> separatorObj, nameAreaObj;
    Ref<Text> messageText, nameText;
    Ref<Button> voiceButton;
    Ref<AbstractTextArea> textArea;

private:
    VoiceReplay voice;
};

}
