#pragma once

#include "App/Avatar/AvatarSceneBaseController.h"
#include "App/Common/Api/Response/Friend.h"
#include "App/Common/Api/Response/UserEventStatus.h"
#include "App/Common/Voice/HardCodeVoiceKind.h"

namespace App::Common::Chrome
{
class HeaderController;
class FooterController;
}

namespace App::Common::UI
{
class PanelChallengeModelessController;
class TitleModelessController;
class CommonModelessController;
class TutorialInfoModalController;
}

namespace App::Common::Sns
{
class SnsPosting;
}

namespace App::CommonUI
{
class SwitchToggle;
}

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::Avatar
{

/// The hub of the avatars: the whole room with both avatars and their voices, the charm and the likes, and the ways
/// to every avatar screen.
class AvatarTopSceneController : public AvatarSceneBaseController
{
public:
    static constexpr char TutorialInfoModalCharaCd[] = "3";
    static constexpr char TutorialInfoModalVoiceCd[] = "3_tutorial_268";
    static constexpr std::array TopPageVoiceKinds{HardCodeVoiceKind::Avatar_MyAvatar_OutfitChanged,
                                                  HardCodeVoiceKind::Avatar_PartnerAvatar_OutfitChanged,
                                                  HardCodeVoiceKind::Avatar_RoomAvatar_OutfitChanged};

    enum class Status
    {
        None,
        Initalize,
        Select,
        Favorite,
        End
    };

    /// One line that the top can play: a character's own, or that of a worn or placed item.
    class VoiceAvatar
    {
    public:
        enum class Kind
        {
            Normal,
            Partner,
            Room,
            My
        };

        VoiceAvatar(Api::AvatarMst::Voice data, Kind kind) : VoiceKind(kind), Data(std::move(data)) {}
        VoiceAvatar(const Api::VoiceMst::Voice& data, Kind kind) : VoiceAvatar(Api::AvatarMst::Voice::From(data), kind)
        {
        }
        void SetPlayedFlg() { IsPlayed = true; }
        /// An item's line, not the character's own.
        bool IsVoiceAvatar() const { return VoiceKind != Kind::Normal; }

        Kind VoiceKind;
        Api::AvatarMst::Voice Data;
        bool IsPlayed = false;
    };

    /// The lines to draw from: the items' unplayed lines of the lowest order first, then any; never the last one
    /// twice running while there are others. Indexes into `voices`.
    static std::vector<std::size_t> VoiceCandidates(const std::vector<VoiceAvatar>& voices);
    /// The lines that a worn or placed item speaks at that time: all of them within the item's own period, else none.
    static const std::vector<Api::AvatarMst::Voice>& ItemVoicesAt(const Api::AvatarMst::Avatar& master,
                                                                  std::int64_t now);

    void OnClickMyClothes();
    void OnClickPartnerClothes();
    void OnClickRoomClothes();
    void OnClickCloset();
    void OnClickSell();
    void OnClickLikeList();
    void OnClickFavorite();
    void OnClickShare();
    void OnClickNextSplitMessage();
    void OnHelpButton();
    void SetButtonVisible();

    Status currentStatus = Status::None;
    Ref<AvatarCaptureController> favoriteCaptureController;
    Ref<Common::UI::TutorialInfoModalController> tutorialInfoModal;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> basicWebViewModal;
    Ref<Badge> likeListBadge;
    Ref<CommonUI::SwitchToggle> uiSwitchToggle;
    Ref<CommonButton> uiOnButton;
    Ref<CommonButton> uiOffButton;
    Ref<SceneObject> buttons;
    Ref<SceneObject> voicePanel;
    Ref<SceneObject> voiceSplitIconObject;
    Ref<CommonText> charmValueText;
    Ref<SceneObject> shareOverlay;
    Ref<Common::Sns::SnsPosting> shareSnsPosting;
    bool isAction = true;
    Api::UserEventStatus userEventStatus;
    Api::LikeReceive likeReceive;
    TexturePtr goldThumbnail;
    /// Seconds since the last voice ended.
    float voiceTimer = 0;
    std::vector<VoiceAvatar> allVoiceList;
    std::optional<std::size_t> voiceAvatar;
    bool isSplitMessage = false;
    bool isTextOver = false;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    void OnAvatarLoaded();
    void CreateVoiceList();
    void AddItemVoices(const UserAvatarItemList& items, VoiceAvatar::Kind kind);
    void PlayVoice();
    void OnPlayVoiceAvatar(const VoiceAvatar& entry);
    void OnAvatarTopVoicePlayEnd(const std::string& cueName);
    /// The next voice comes once one has been silent for the interval.
    Routine WaitForNextVoice(int generation);
    void LaunchLikeModeless();
    void StartTutorial();
    void LaunchToasts();
    void LaunchToastsWithHelp();
    void OnTutorialAnswered(bool isLook);

    int voiceGeneration = 0;

    Inject<Common::Chrome::HeaderController> headerController;
    Inject<Common::Chrome::FooterController> footerController;
    Inject<PackageDataManager> packageDataManager;
    Inject<Common::UI::PanelChallengeModelessController> panelChallengeModelessController;
    Inject<Common::UI::TitleModelessController> titleModelessController;
    Inject<Common::UI::CommonModelessController> commonModelessController;
};

Node AvatarTopLayout(AvatarTopSceneController& c);

}
