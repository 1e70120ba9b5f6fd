/*
 * Declares the controller of the world view screen, whose widgets come from WorldViewTopLayout and
 * whose services are injected. OnStart runs Initialize as a routine, which uses both, so the
 * layout must have filled the references before the routine reaches the picture and the buttons.
 */
#pragma once

#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Navigation/WorldView.h"

namespace Vestra::HTTPCommunication
{
class WWWClientConf;
}

namespace App::WorldView
{

/// The story's setting: a synopsis, and the pages of its people, its map and its words.
class WorldViewTopSceneController : public Component
{
public:
    using SceneParam = Navigation::WorldView::SceneParam;

    struct LocalizeKey
    {
        // The three page titles below are also the button labels, but the layout spells those keys
        // out again as literals; rename a key in both places.
        static constexpr char Top[] = "TITLE_WORLDVIEW_TOP";
        static constexpr char Glossary[] = "TITLE_WORLDVIEW_GLOSSARY";
        static constexpr char Map[] = "TITLE_WORLDVIEW_MAP";
        static constexpr char Diagram[] = "TITLE_WORLDVIEW_DIAGRAM";
        // The texts behind the address keys are formats that take the site address as their
        // argument.
        static constexpr char GlossaryUrl[] = "GLOSSARY_URL";
        static constexpr char MapUrl[] = "MAP_URL";
        static constexpr char DiagramUrl[] = "DIAGRAM_URL";
    };

    // Without folder and extension, which ShowSynopsis adds.
    static constexpr char WorldViewTopSynopsisFileName[] = "world_bg";

    void OnClickGlossaryButton();
    void OnClickMapButton();
    void OnClickDiagramButton();

    Ref<CommonButton> ButtonL;
    Ref<CommonButton> ButtonC;
    Ref<CommonButton> ButtonR;
    Ref<RawImage> RawImageSynopsis;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    void ShowSynopsis();
    void OpenPage(std::string_view titleKey, std::string_view addressKey);

    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;
    Inject<AppSceneManager> sceneManager;
    Inject<SystemSoundManager> sound;
    Inject<Vestra::HTTPCommunication::WWWClientConf> conf;
};

Node WorldViewTopLayout(WorldViewTopSceneController& c);

}
