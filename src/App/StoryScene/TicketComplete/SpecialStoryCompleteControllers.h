#pragma once

#include "App/CommonUI/StoryComplete/StoryCompleteHeader.h"
#include "App/StoryScene/TicketComplete/RewardViews.h"

namespace App::StoryScene
{

/// The completion of a story beside the main one: a heading, a line, and one way out.
class SpecialStoryCompleteController : public Component, public StoryMode<TicketCompleteSceneParam>
{
public:
    virtual void OnClickNext() { BackScene(); }

    Ref<TicketCompleteSceneContext> sceneContext;
    Ref<StoryCompleteHeader> storyCompleteHeader;
    Ref<CommonText> leadText;
    Ref<CommonButton> nextButton;

protected:
    struct Texts
    {
        /// May be empty.
        std::string_view subTitleKey;
        /// Takes the story's title.
        std::string_view leadKey;
    };

    explicit SpecialStoryCompleteController(Texts texts) : texts(texts) {}

    void OnStart() override { StartRoutine(Initialize()); }

    /// Before the context loads.
    virtual void Describe(const SpecialStory& story);
    /// Before the screen fades in.
    virtual Routine SetupViews(SpecialStory) { co_return; }
    virtual void OnFadedIn() {}
    virtual std::string_view GetButtonTitleStringKey() const;

    void SetupButton();
    /// To the chapter list that the story was opened from.
    void BackScene();

private:
    Routine Initialize();

    Inject<ICommonUIManager> ui;
    Inject<ApiRequestManager> api;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Texts texts;
};

class PovStoryCompleteController : public SpecialStoryCompleteController
{
public:
    static Node Make();

    PovStoryCompleteController() : SpecialStoryCompleteController({"POV_END_TITLE", "STORY_COMPLETE_READ_POV"}) {}

    void OnClickNext() override;

    Ref<SceneObject> presentInfo;
    Ref<PovPresentView> povPresentView;
    /// Takes the presents' place when there are none.
    Ref<SceneObject> emblem;

protected:
    Routine SetupViews(SpecialStory story) override;
    void OnFadedIn() override { povPresentView->PlayVoice(); }
    std::string_view GetButtonTitleStringKey() const override;
};

class PremiumStoryCompleteController : public SpecialStoryCompleteController
{
public:
    static Node Make();

    PremiumStoryCompleteController()
        : SpecialStoryCompleteController({"PREMIUM_END_TITLE", "STORY_COMPLETE_READ_PREMIUM"})
    {
    }

    Ref<PremiumView> premiumView;

protected:
    void Describe(const SpecialStory& story) override;
    Routine SetupViews(SpecialStory story) override;
};

class CompEpilogueStoryCompleteController : public SpecialStoryCompleteController
{
public:
    static Node Make();

    CompEpilogueStoryCompleteController() : SpecialStoryCompleteController({"", "STORY_COMPLETE_READ_COMP"}) {}

    void OnClickNext() override;

protected:
    std::string_view GetButtonTitleStringKey() const override { return "STORY_GO_TO_CHANGE_PARTNER"; }
};

}
