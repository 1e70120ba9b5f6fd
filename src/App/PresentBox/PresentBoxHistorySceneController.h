/*
 * Declares the history scene's controller and HistoryEntries, the free function that turns the
 * received presents and the masters into list rows. The function takes all its data as arguments
 * and touches no scene state, so it can be called without a scene.
 */
#pragma once

#include "App/Common/Api/Response/Present.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/PresentBox/PresentBoxListCellData.h"

namespace App::PresentBox
{

class PresentPagingController;

/// The received presents of one kind, newest receipt first for items.
std::vector<PresentBoxListCellData> HistoryEntries(int itemType, const Api::PresentHistory& history,
                                                   const Api::PresentMst& presents, const Api::ItemMst& items,
                                                   const Api::CardMst& cards, const Api::AvatarMst& avatars);

/// What the player has already received, of one kind. Its rows only show; nothing is received here.
class PresentBoxHistorySceneController : public Component
{
public:
    /// Their names are the wire's "present_type".
    enum class ItemType
    {
        // The order counts as well as the names: the value is the index into the source file's
        // table of kinds.
        item,
        card,
        avatar
    };

    enum class Status
    {
        // Init is set on start and Main after the fade-in. End follows a failed request or the
        // back button.
        None,
        Init,
        Main,
        End
    };

    struct LocalizeKey
    {
        static constexpr char ItemTitle[] = "PRESENT_TITLE_HISTORY_ITEM";
        static constexpr char CardTitle[] = "PRESENT_TITLE_HISTORY_CARD";
        static constexpr char AvatarTitle[] = "PRESENT_TITLE_HISTORY_AVATAR";
    };

    Ref<PresentPagingController> listController;
    // Once loading is done, exactly one of listObject and emptyObject is active.
    Ref<SceneObject> listObject;
    Ref<SceneObject> emptyObject;

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    Routine Initialize();
    void OnBack();

    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<HeaderController> header;
    Inject<FooterController> footer;

    // Kept as an int because it comes from the scene argument and may match no ItemType.
    int itemType = 0;
    Status currentStatus = Status::None;
};

Node PresentBoxHistoryLayout(PresentBoxHistorySceneController& c);

}
