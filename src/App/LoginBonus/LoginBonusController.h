#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Letter.h"
#include "App/Common/Api/Response/LoginBonus.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/Still.h"
#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Api/Response/Voice.h"
#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "Engine/Core/SceneObject.h"

namespace App::CommonUI
{
class CharacterViewController;
}

namespace App::LoginBonus
{

class LoginBonusItem;

/// What a stamp card is drawn from.
struct LoginBonusMasters
{
    /// Right after a request that asked for them all.
    static std::shared_ptr<const LoginBonusMasters> Read(const ApiRequestManager& api);

    Api::PresentMst presentMst;
    Api::VoiceMst voiceMst;
    Api::ItemMst itemMst;
    Api::CardMst cardMst;
    Api::AvatarMst avatarMst;
    Api::LetterMst letterMst;
    Api::StillMst stillMst;
    Api::StorySpecialMst storySpecialMst;
};

/// Shows one stamp card over the screen, and destroys itself when it is closed.
class LoginBonusController : public Component
{
public:
    using LoginStamp = Api::LoginStampGet::LoginStamp;
    using Masters = std::shared_ptr<const LoginBonusMasters>;

    static constexpr char LoginStampGetSE[] = "2538";
    /// Seconds after the reveal before a touch closes it.
    static constexpr float InputWaitTimer = 2;
    static const std::vector<Package> UsePackageList;
    static const std::vector<Package> UseVoicePackageList;

    /// The template, for `Instantiate`.
    static Node Make();
    /// From 1; 0 for a card without panels. `isConfMode` looks back at a card whose stamp has been saved.
    static int TodayNo(const LoginStamp& stamp, bool isConfMode);

    /// Start it on another component: this one is hidden until its pictures can be read.
    Routine InitAndShow(Masters masters, LoginStamp stamp, Action onClose, bool isConfMode);
    void Close();

    Ref<RawImage> bgImage;
    Ref<RawImage> titleLogoImage;
    Ref<CommonUI::CharacterViewController> characterViewController;
    std::vector<Ref<CanvasGroup>> canvasGroupeList;
    Ref<SceneObject> itemPanelParent;
    Ref<LoginBonusItem> loginBonusItemBase;
    Ref<LoginBonusItem> todayItem;
    Ref<Text> characterText;
    /// Round the line, and hidden when there is none.
    Ref<SceneObject> characterBalloon;
    Ref<Text> todayItemText;
    Ref<CommonButton> touchButton;
    std::vector<Ref<SceneObject>> fadeHideObjectList;

protected:
    void OnCreated() override { SetActive(false); }

private:
    using Panel = LoginStamp::PanelsInfo;

    Routine BuildCard(Masters masters, LoginStamp stamp, bool isConfMode);
    Routine BindPanel(int today, bool isLast, Panel panel, Masters masters, bool isConfMode);
    Ref<LoginBonusItem> AddCell();
    void SetUpSpeaker(const Panel& panel, const Api::VoiceMst& voiceMst);
    Routine CallVoice();
    void Reveal();
    Routine AcceptTouches();
    void SetGroupAlpha(float alpha);
    void SetFadeHideObjectsActive(bool isActive);

    Inject<PackageDataManager> packageDataManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<VestraAppManager> vestraAppManager;

    std::string voiceSheet;
    std::string voiceSheetAndCue;
    std::string voiceCd;
    Action closeCallback;
    /// Held from the reveal to the close.
    std::optional<Action> backupBackKeyCallback;
    bool isCharaView = false;
};

}
