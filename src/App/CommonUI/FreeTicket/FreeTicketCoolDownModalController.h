#pragma once

#include "App/Common/Api/Response/AdNetwork.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::CommonUI::FreeTicket
{

class FreeTicketCoolDownModalContentItem : public Component
{
public:
    Ref<CommonText> currentCoolDownText;
    Ref<CommonText> adHintText;
};

/// The wait for the next free story ticket, and the two ways to shorten it: an advert, or an item.
class FreeTicketCoolDownModalController : public Component
{
public:
    /// The screen to reload once a ticket has come back.
    enum class ModalType
    {
        MyPage,
        Story
    };

    static Node Make();

    /// Block input first; the dialog releases it.
    Routine Show(int currentCoolTime, ModalType type);

    Ref<FreeTicketCoolDownModalContentItem> baseContentObject;

private:
    Routine StartRequestAdvertising();
    void FindSpeedUpItems();
    void Setup(int currentCoolTime);
    void SetupButtons();
    void ShowCoolTime(int seconds);
    void ListenToAdverts();
    void ReloadScreen();

    void OnAdButton();
    void OnAdLimitedButton() {}
    void OnUseItemButton();
    void OnClose();

    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
    Routine OnRewardedAdReceivedRewardEvent(std::string adUnitId, std::string rewardName, std::string adInfo);

    // Each closes the dialog first.
    void CompleteRewardModal(int addedTickets);
    void RewardedAdErrorModal(std::string message);
    void CountDownRefreshModal();
    void ShowNotice(std::string_view titleKey, std::string message, Action followUp = {});

    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonModalController> commonModalController;
    Inject<TextModalController> textModalController;
    Inject<LanguageManager> languageManager;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<VestraAppManager> vestraAppManager;

    Ref<FreeTicketCoolDownModalContentItem> instantiatedContent;
    Api::AdNetworkGet adNetworkGet;
    /// The player's speed-up items that may be used now.
    std::vector<Api::ItemList::Item> useTargetListOfItemList;
    ModalType modalType = ModalType::MyPage;
    bool isSuccessAdvertisingApi = false;
    bool isAdvertisingLimited = false;
    bool isCoolDownOver = false;
};

}

namespace App
{
using CommonUI::FreeTicket::FreeTicketCoolDownModalController;
}
