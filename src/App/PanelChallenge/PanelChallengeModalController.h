#pragma once

#include "App/Common/Api/Response/PanelChallenge.h"
#include "App/PanelChallenge/PanelChallengeViews.h"

namespace App::Common::Animation
{
class AlphaAnimation;
}

namespace App::PanelChallenge
{

class PanelChallengeSceneController;

class ConditionPanelChallengeModalContent : public Component
{
public:
    Ref<RawImage> ThumbnailImage;
    Ref<CommonText> ItemNameText;
    Ref<CommonText> ConditionText;
    Ref<CommonText> DetailText;
};

class ClearPanelChallengeModalContent : public Component
{
public:
    Ref<RawImage> ThumbnailImage;
    Ref<CommonText> ItemNameText;
    Ref<CommonText> ConditionText;
    Ref<CommonText> DescriptionText;
};

class PanelChallengeCompletePopupContentItem : public Component
{
public:
    static constexpr char AnimationName[] = "Default";

    void Setup(TexturePtr thumbnail, const std::string& name, const std::string& description, Action onTap);
    void Play();

    Ref<RawImage> itemImage;
    Ref<CommonText> itemName;
    Ref<CommonText> descriptionText;
    Ref<CommonButton> tapButton;
    Ref<Animator> simpleAnimation;
    Ref<Common::Animation::AlphaAnimation> alphaAnimation;
};

/// The all-clear present of a board, in a popup that a tap closes.
class PanelChallengeCompletePopupController : public Component
{
public:
    static Node Make();

    void Show(TexturePtr thumbnail, const std::string& name, const std::string& description);

    Ref<PanelChallengeCompletePopupContentItem> content;

private:
    Inject<CommonPopupController> frame;
    Inject<ICommonUIManager> ui;
};

/// The name and picture of a present, as the dialogs show them.
struct PresentShown
{
    TexturePtr thumbnail;
    std::string name;
    bool isCollect = false;
};

/// The name of a panel's present: with its count when there is one.
std::string PresentName(const std::string& name, std::int64_t count);
/// Where a panel's button leads; none for a target that is not listed or not registered.
std::optional<std::string> JumpSceneOf(const Api::PanelChallengeMst::Scene& target);

/// What to do for a panel: the condition of one not yet cleared, or the receipt of a cleared one's present.
class PanelChallengeModalController : public Component
{
public:
    static constexpr char StoryThumbnail[] = "/thumbnail/story_001";
    static constexpr char TransitionSceneNone[] = "None";

    enum class ParamExistsType
    {
        None,
        Exist
    };

    static Node Make();

    Routine ConditionModalInitAndShow(MasterPanel panel, UserPanel userPanel);
    Routine ClearModalInitAndShow(MasterPanel panel, Action clearCallback, Api::PanelChallengeMst::PresentInfo allClear,
                                  std::string boardCd);
    void OnTransitionButton();
    /// The all-clear popup of a board, on its own.
    void CompletePopupInit(Api::PanelChallengeMst::PresentInfo allClear) { StartRoutine(ShowCompletePopup(allClear)); }

    Ref<ConditionPanelChallengeModalContent> conditionContent;
    Ref<ClearPanelChallengeModalContent> clearContent;
    Ref<PanelChallengeCompletePopupController> completePopup;

private:
    Routine GetPresentItemInfo(Api::PanelChallengeMst::PresentInfo present, std::shared_ptr<PresentShown> shown);
    Routine ShowCompletePopup(Api::PanelChallengeMst::PresentInfo allClear);
    void HoldInputUntilShown();
    const PanelChallengeDatabase& Database() const;

    Inject<CommonModalController> frame;
    Inject<PackageDataManager> packages;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;

    MasterPanel panelShown;
};

}
