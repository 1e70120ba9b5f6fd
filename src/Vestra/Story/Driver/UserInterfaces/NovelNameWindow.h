#pragma once

#include "Engine/Core/SceneObject.h"

namespace Vestra::CommonUI
{
class CommonText;
}

namespace Vestra::Story::Driver
{

class AbstractNameWindow : public Component
{
public:
    virtual bool IsVisible() const = 0;
    virtual const std::string& SpeakerName() const = 0;
    virtual void SetSpeakerName(std::string name) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// The speaker's name plate.
class NovelNameWindow : public AbstractNameWindow
{
public:
    bool IsVisible() const override { return Owner()->IsActive(); }
    const std::string& SpeakerName() const override { return speakerName; }
    void SetSpeakerName(std::string name) override;
    void Show() override { SetActive(true); }
    void Hide() override { SetActive(false); }

    Ref<CommonUI::CommonText> speakerNameText;

protected:
    /// Not at the start: a hidden plate starts only after it has been given its first name.
    void OnCreated() override { SetSpeakerName({}); }

private:
    std::string speakerName;
};

}
