#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace Vestra::ResourceData
{
class ResourceDataDownloadManager;
}

namespace App::Common::UI
{
class TextModalController;
}

namespace App::Debug
{

/// The development builds' debug screen: a top menu of one-shot actions, and mode panels, each named after its mode.
/// No screen of the product opens it.
class DebugModeSceneController : public Component
{
public:
    static constexpr const char* SceneName = "DebugModeScene";
    static constexpr const char* MultiTouchOff = "マルチタッチを無効にする";
    static constexpr const char* MultiTouchOn = "マルチタッチを有効にする";
    static constexpr const char* ResourceHashCleared = "----------------------------------------";

    /// "Progress: " and the percentage with one decimal.
    static std::string ProgressText(float percent);

    void Init(Ref<SceneObject> parent);
    void ActivateMode(const std::string& modeName);
    void TopMenu();
    void ExitDebugMode();
    void RemoveTutorialFlg();
    void SwitchDebugInfoView(int mode);
    void ShowTouchConsole() {}
    void ChangeMultiTouchEnabled();
    void OnClickResourceDownload();
    void OnClickDeleteAll();
    void OnClickMasterDataCacheDelete();
    void OnClickClearResourceHash();
    void OnClickDeleteUser();
    void OnClickDeleteStorySuspensionData();

    Ref<SceneObject> topMenu;
    Ref<SceneObject> modes;
    Ref<SceneObject> modesParent;
    Ref<CommonText> multiTouchButtonText;
    /// The progress box across the top of the screen, while resources download.
    Ref<SceneObject> progressOverlay;
    Ref<CommonText> progressText;

protected:
    void OnStart() override { StartRoutine(Start()); }
    void OnFrame() override;

private:
    Routine Start();
    Routine ResourceDownload();
    void DeleteAll();
    void ShowMultiTouchText();

    Inject<ICommonUIManager> commonUIManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<AppSceneManager> appSceneManager;
    Inject<Vestra::ResourceData::ResourceDataDownloadManager> downloadManager;
    Inject<Common::UI::TextModalController> textModal;

    Ref<SceneObject> parentObj;
    float loadingDataSize = 0;
    bool isOnGui = false;
};

/// Clears where a story was left, which the story screens offer to resume.
void ClearStoryResumePoint();

Node DebugModeLayout(DebugModeSceneController& c);

}
