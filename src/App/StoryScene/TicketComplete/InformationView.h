#pragma once

#include "App/CommonUI/Widgets/Showcase.h"
#include "App/StoryScene/TicketComplete/TicketCompleteSceneContext.h"

// The bases of a completion screen's pages. A view is set up once, while it is still hidden.
namespace App::StoryScene
{

/// Shows one thing that a ticket brought.
class AbstractInformationView : public Component
{
public:
    virtual void Show() { Group()->SetActive(true); }
    /// Turns its own page. True when it has nothing more to show.
    virtual bool Next() { return true; }
    /// How many presses of the next button it takes.
    virtual int InformationCount() const { return 1; }
    void Hide() { Group()->SetActive(false); }

    /// It is set up, and has its pictures.
    bool IsReady() const;

    /// What the screen's extra button does while this view shows.
    Action actionOtherButton;
    std::string actionOtherButtonText;

    Ref<TicketCompleteSceneContext> sceneContext;
    /// What is shown and hidden; without one, the view's own object.
    Ref<SceneObject> viewGroup;

protected:
    /// The view is not ready until this has ended. It runs on the context, since a hidden view runs nothing.
    void Load(Routine loading);
    void FinishSetup() { isSetUp = true; }
    /// In a later frame, and not at all when the view is hidden first.
    void WhenReady(Action action);

    Inject<LanguageManager> languageManager;

private:
    Ref<SceneObject> Group() const { return viewGroup ? viewGroup : Owner(); }
    Routine RunWhenReady(Action action);

    bool isSetUp = false;
    std::vector<RoutineHandle> loads;
};

/// A view on which the character says a line as it appears.
class VoicedView : public AbstractInformationView
{
public:
    void Show() override;
    void PlayVoice();

    Ref<RawImage> charaImage;
    Ref<CommonText> serifText;
    Ref<SceneObject> voiceArea;

protected:
    /// The face and the line, which is hidden when the character has no such voice.
    void SetupVoice(HardCodeVoiceKind kind, const std::string& charaCode);
    void SetupVoice(HardCodeVoiceKind kind) { SetupVoice(kind, sceneContext->charaCode); }
    void SetVoice(std::optional<Voice> voice);
    virtual void Speak() { PlayVoice(); }

private:
    std::optional<Voice> voiceData;
};

/// Shows items one at a time.
class ItemPagesView : public VoicedView
{
public:
    bool Next() override;
    int InformationCount() const override { return static_cast<int>(pages.size()); }

    Ref<CommonText> leadText;
    Ref<CommonText> descriptionText;
    Ref<RawImage> itemImage;
    Ref<Showcase> showcase;

protected:
    /// The first page shows as soon as its picture is there.
    void AddPage(const ItemData& item, std::string description);
    void AddPage(const ItemData& item) { AddPage(item, sceneContext->GetItemName(item).value_or("")); }
    virtual void ShowPage(int page);

private:
    struct Page
    {
        std::string description;
        TexturePtr texture;
    };

    void OnImageLoaded(int page, TexturePtr texture);

    std::vector<Page> pages;
    int index = 0;
};

/// A view of one picture from a package.
class PictureView : public AbstractInformationView
{
public:
    Ref<RawImage> image;

protected:
    /// Ends the set-up.
    template <class Loader>
    void LoadPicture(Loader loader, std::string code)
    {
        Load(sceneContext->LoadImage(loader, std::move(code), image));
        FinishSetup();
    }
};

}
