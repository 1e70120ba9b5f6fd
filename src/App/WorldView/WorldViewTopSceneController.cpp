/*
 * Brings up the world view screen and opens a web page for each of its three buttons. Initialize
 * does the whole start in order: old scenes out, header and footer set, fade in, picture,
 * handlers, music. The handlers differ only in the pair of keys they give to OpenPage.
 */
#include "App/WorldView/WorldViewTopSceneController.h"

#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/BasicWebview.h"
#include "Engine/Scene/Resources.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::WorldView
{

namespace
{
constexpr char Bgm[] = "1002";
}

Routine WorldViewTopSceneController::Initialize()
{
    // Input stays off from before the unload until the fade has ended; a new way out of this
    // stretch would have to call InputOK as well.
    ui->InputNG();
    co_await sceneManager->UnloadScenes();

    ui->ShowHeaderFooter();
    header->SetUpHeaderUI(language->LocalizeText(LocalizeKey::Top), {.backButton = true, .menuButton = true});
    footer->SetUp(FooterTab::None);
    co_await ui->FadeInAndWait();
    ui->InputOK();

    co_await NextFrame();
    ShowSynopsis();
    // Only now: a press before the picture is there does nothing.
    ButtonL->onClick.Add(this, Bind(this, &WorldViewTopSceneController::OnClickDiagramButton));
    ButtonC->onClick.Add(this, Bind(this, &WorldViewTopSceneController::OnClickMapButton));
    ButtonR->onClick.Add(this, Bind(this, &WorldViewTopSceneController::OnClickGlossaryButton));
    sound->PlayBgm(Bgm);
}

void WorldViewTopSceneController::ShowSynopsis()
{
    // The name becomes Localize/world_bg.png. If the file cannot be read or gives no texture, the
    // picture is left as it was and the screen goes on.
    const auto file = Service<Resources>().ReadFile(fmt::format("Localize/{}.png", WorldViewTopSynopsisFileName));
    if (const TexturePtr texture = file ? Texture::FromFile(*file) : nullptr)
        RawImageSynopsis->SetTexture(texture);
}

void WorldViewTopSceneController::OpenPage(std::string_view titleKey, std::string_view addressKey)
{
    // The address is itself a localized format, filled in with the configured site. The back
    // action captures nothing, so it does not depend on this controller still being there when the
    // page is closed.
    Navigation::BasicWebview::ChangeScene({.url = language->Format(addressKey, conf->webviewSiteUrl),
                                           .title = language->LocalizeText(titleKey),
                                           .onPressBackButton = [] { Navigation::WorldView::ChangeScene(); }},
                                          /*saveHistory=*/false);
}

void WorldViewTopSceneController::OnClickGlossaryButton()
{
    OpenPage(LocalizeKey::Glossary, LocalizeKey::GlossaryUrl);
}

void WorldViewTopSceneController::OnClickMapButton()
{
    OpenPage(LocalizeKey::Map, LocalizeKey::MapUrl);
}

void WorldViewTopSceneController::OnClickDiagramButton()
{
    OpenPage(LocalizeKey::Diagram, LocalizeKey::DiagramUrl);
}

}
