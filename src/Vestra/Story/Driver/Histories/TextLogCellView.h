#pragma once

#include "Engine/Core/SceneObject.h"

namespace Engine
{
class Button;
class Text;
}

namespace Vestra::Story::Driver
{

/// A plain backlog row that sizes itself, for lists without a layout.
class TextLogCellView : public Component
{
public:
    static constexpr float VoiceIconMargin = 30;

    float Height() const;
    void SetName(std::string speaker);
    void SetText(std::string text);
    /// Only the first call counts.
    void SetVoice(std::string cue);
    void PlayVoice() const;

    Ref<Text> message, name;
    Ref<Button> voice;
    bool setVoiceFlg = false;

private:
    std::string voiceName;
};

}
