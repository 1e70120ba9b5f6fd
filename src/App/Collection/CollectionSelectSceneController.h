/*
 * Declares the menu entry component and the controller that fills and handles those entries.
 * OnStart launches Initialize as a routine, and the public widget references have to be bound by
 * then because the setup uses them without null checks.
 */
#pragma once

#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/Widgets/Switches.h"

namespace App::Collection
{

/// One entry of a character's menu.
class SelectItem : public Component
{
public:
    Ref<CommonButton> button;
    // Only the story list's entry has them.
    Ref<SceneObject> serviceIcon;
    Ref<SceneObject> notServiceIcon;
};

/// What the collection holds of one character, or of everyone else for the common entry.
class CollectionSelectSceneController : public Component
{
public:
    // Taps are accepted in Select alone, and the tap handler does not lead back out of End.
    enum class Status
    {
        None,
        Initalize,
        Select,
        End
    };

    // Bound into each entry's click handler to pick the target scene.
    enum class SelectType
    {
        Story,
        Still,
        Card,
        Letter,
        Strategy,
        CommuStory,
        Title
    };

    void OnClickSelectButton(SelectType type);

    Status currentStatus = Status::None;

    Ref<SelectItem> storySelectItem;
    Ref<SelectItem> stillSelectItem;
    Ref<SelectItem> cardSelectItem;
    Ref<SelectItem> letterSelectItem;
    Ref<SelectItem> strategySelectItem;
    Ref<SelectItem> commuStorySelectItem;
    Ref<SelectItem> titleSelectItem;
    Ref<RawImage> nameTagImage;
    Ref<CharacterViewController> characterViewController;
    Ref<SelectCharaBg> selectCharaBg;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    void SetupItems();

    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<HeaderController> header;
    Inject<FooterController> footer;

    // Comes from the scene argument. It decides which entries are shown and is passed on to the
    // scene a tap opens, except for Strategy and Title.
    std::string charaCd;
    // Filled by SetupItems from the result of StrategyOf; the Story scene receives this code
    // instead of charaCd.
    std::string strategyCharaCd;
};

Node CollectionSelectLayout(CollectionSelectSceneController& c);

}
