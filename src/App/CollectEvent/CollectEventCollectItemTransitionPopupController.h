/*
 * Declares the popup that shows where the event item can be earned, split into an entry for a
 * single source, a content component that holds the references, and the controller that fills
 * them. The controller writes texts, counts and icons into the entries, while each entry carries
 * out its own button press. Entries and controller both inject the popup controller, which is how
 * an entry can close the popup it sits in.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "Engine/Core/Component.h"

namespace App::Common::Events
{
class CollectEventManager;
}

namespace App::CollectEvent
{

/// One source of the event item: what it is, how many it gives, and the way to it.
class CollectItemTransitionButtonObjectContent : public Component
{
public:
    // An empty attention hides its text. panelmissionCd matters to the challenge entry alone and
    // can be left out elsewhere.
    void Setup(const std::string& title, const std::string& count, const std::string& attention, bool isFever,
               std::string panelmissionCd = {});

    // Each closes the popup and then opens its feature.
    void OnclickButtonForStory();
    void OnclickButtonForMinigame();
    // Missions take the story's way, including its check for a partner choice.
    void OnclickButtonForMission() { OnclickButtonForStory(); }
    void OnclickButtonForFriend();
    void OnclickButtonForChallenge();
    void OnclickButtonForShop();

    Ref<SceneObject> feverIcon;
    Ref<CommonText> titleText;
    Ref<CommonText> countText;
    Ref<CommonText> attentionText;
    // Set by the popup's controller and not by Setup, since one loaded icon serves all the
    // entries.
    Ref<RawImage> CollectItemThumbnail;
    // Has to be in place before OnclickButtonForChallenge, which passes it on to the panel
    // challenge.
    std::string panelmissionCd;

private:
    // The one way out for the handlers above: open runs as the callback of the close.
    void CloseThen(Action open);

    Inject<Common::Events::CollectEventManager> collectEventManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonPopupController> commonPopupController;
};

// Has no behaviour of its own. SetupToShow fills these parts and wires the three buttons each time
// the popup is prepared.
class CollectEventCollectItemTransitionPopupContent : public Component
{
public:
    Ref<CollectItemTransitionButtonObjectContent> storyButtonContent;
    Ref<CollectItemTransitionButtonObjectContent> minigameButtonContent;
    Ref<CollectItemTransitionButtonObjectContent> missionButtonContent;
    Ref<CollectItemTransitionButtonObjectContent> friendButtonContent;
    Ref<CollectItemTransitionButtonObjectContent> challengeButtonContent;
    Ref<CollectItemTransitionButtonObjectContent> shopButtonContent;
    // Items for logging in have no feature to open, so they get a line of text instead of an
    // entry.
    Ref<CommonText> loginInformationText;
    Ref<CommonText> headerTitleText;
    Ref<RawImage> collectItemThumbnail;
    Ref<RawImage> bannerImage;
    Ref<CommonButton> bannerButton;
    Ref<CommonButton> closeButton;
    Ref<CommonButton> historyButton;
};

/// Where the collect event's item is earned and how many of it each source gives, each source a way to it; with the
/// event's set sale and the item history.
class CollectEventCollectItemTransitionPopupController : public Component
{
public:
    // The keys must match the localization data letter for letter, TRANTION included; a change on
    // one side alone breaks the lookup.
    struct LocalizeKey
    {
        static constexpr char Title[] = "COLLECT_EVENT_COLLECT_ITEM_TRANTION_MODAL_TITLE";
        static constexpr char LoginText[] = "COLLECT_EVENT_COLLECT_ITEM_TRANTION_LOGIN_TEXT_FORMAT";
        static constexpr char StoryButtonText[] = "COLLECT_EVENT_COLLECT_ITEM_TRANTION_STORY_BUTTON_TEXT";
        static constexpr char MinigameButtonText[] = "COLLECT_EVENT_COLLECT_ITEM_TRANTION_MINIGAME_BUTTON_TEXT";
        static constexpr char MissionButtonText[] = "COLLECT_EVENT_COLLECT_ITEM_TRANTION_MISSION_BUTTON_TEXT";
        static constexpr char FriendButtonText[] = "COLLECT_EVENT_COLLECT_ITEM_TRANTION_FRIEND_BUTTON_TEXT";
        static constexpr char FriendAttentionText[] = "COLLECT_EVENT_COLLECT_ITEM_TRANTION_FRIEND_ATTENTION_TEXT";
        static constexpr char ChallengeButtonText[] = "COLLECT_EVENT_COLLECT_ITEM_TRANTION_CHALLENGE_BUTTON_TEXT";
        static constexpr char ShopButtonText[] = "COLLECT_EVENT_COLLECT_ITEM_TRANTION_SHOP_BUTTON_TEXT";
        static constexpr char ShopButtonBuyText[] = "COLLECT_EVENT_COLLECT_ITEM_TRANTION_SHOP_BUTTON_BUY_TEXT";
        static constexpr char CountText[] = "COLLECT_EVENT_COLLECT_ITEM_TRANTION_COUNT_TEXT";
    };

    static Node Make();

    // A routine that has to be started; the popup appears once its loads are done, not when the
    // call returns.
    Routine SetupToShow();
    void Close();
    void OnClickHistoryButton();
    void OnClickBanner();

    // Handed to SetupViewContent, which returns the view to work on. Texts and handlers belong on
    // that view, not on this reference.
    Ref<CollectEventCollectItemTransitionPopupContent> popupContent;
    const std::vector<Package> usePackageList{Package::TextureEventCollectEvent};

private:
    // Needs a current event, for the name of its unit.
    std::string CountText(int amount) const;

    Inject<LanguageManager> languageManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonPopupController> commonPopupController;
    Inject<PackageDataManager> packageDataManager;
    Inject<Common::Events::CollectEventManager> collectEventManager;
    // Marks the story entry and the mission entry alike.
    bool isStoryFever = false;
    bool isMinigameFever = false;
};

}
