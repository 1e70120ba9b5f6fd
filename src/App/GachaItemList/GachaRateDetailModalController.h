#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/GachaItemList/GachaDetailDataClass.h"
#include "Engine/Core/Component.h"

namespace App::GachaItemList
{

/// One row of the rates: a present, its rate, and the pickup mark.
class GachaRateContainerController : public Component
{
public:
    void InitCheck() {}

    void SetItemNameText(const std::string& text);
    void SetRateText(const std::string& text);
    bool IsActivePickupIcon() const;
    void SetActivePickupIcon(bool isActive);

    Ref<SceneObject> _pickupIcon;
    Ref<CommonText> _itemNameText;
    Ref<CommonText> _rateText;
};

/// The rates of one kind of draw: each rarity's as the server sends it, then every present's, pickups first.
class RarityProbabilityContent : public Component
{
public:
    enum class ProbabilityKind
    {
        Normal = 0,
        Over4 = 1,
        Over5 = 2,
    };

    /// A literal suffix: the values are percentages already.
    static constexpr char Rate[] = "0.00％";

    struct LocalizeKey
    {
        static constexpr char SsrTitle[] = "GACHA_PROBABILITY_MODAL_SSR_TITLE";
        static constexpr char SrTitle[] = "GACHA_PROBABILITY_MODAL_SR_TITLE";
        static constexpr char RTitle[] = "GACHA_PROBABILITY_MODAL_R_TITLE";
        static constexpr char NTitle[] = "GACHA_PROBABILITY_MODAL_N_TITLE";
        static constexpr char CoinGachaSsrTitle[] = "GACHA_PROBABILITY_MODAL_COIN_SSR_TITLE";
        static constexpr char CoinGachaSrTitle[] = "GACHA_PROBABILITY_MODAL_COIN_SR_TITLE";
        static constexpr char CoinGachaRTitle[] = "GACHA_PROBABILITY_MODAL_COIN_R_TITLE";
        static constexpr char CoinGachaNTitle[] = "GACHA_PROBABILITY_MODAL_COIN_N_TITLE";
        static constexpr char CoinGachaItemTitle[] = "GACHA_PROBABILITY_MODAL_COIN_ITEM_TITLE";
        static constexpr char PickupColor[] = "GACHA_PICKUP_COLOR_CHANGE";
        static constexpr char NumValueWithItemName[] = "NUM_VALUE_WITH_ITEM_NAME";
    };

    /// A rarity's rate, rounded to two decimals.
    static std::string RarityRateText(float probability);
    /// A present's rate, cut to two decimals and never rounded up.
    static std::string ItemRateText(float probability);

    void Init(const GachaDetailDataClass& gachaDetailDataClass, ProbabilityKind probabilityKind, int tabIndex);
    void AddContent(int markNum, const std::vector<GachaItemInfo>& gachaItemInfoList, const Ref<SceneObject>& parent,
                    bool pickupFlg);
    /// The item rows, which no rarity filters.
    void AddContent(const std::vector<GachaItemInfo>& gachaItemInfoList, const Ref<SceneObject>& parent,
                    bool pickupFlg);

    Ref<GachaRateContainerController> _rateContainer;
    Ref<SceneObject> _rarityLabelObject;
    Ref<CommonText> _ssrRateText;
    Ref<CommonText> _srRateText;
    Ref<CommonText> _rRateText;
    Ref<CommonText> _nRateText;
    Ref<CommonText> _ssrTitleText;
    Ref<CommonText> _srTitleText;
    Ref<CommonText> _rTitleText;
    Ref<CommonText> _nTitleText;
    Ref<CommonText> _itemTitleText;
    Ref<SceneObject> _ssrContainer;
    Ref<SceneObject> _srContainer;
    Ref<SceneObject> _rContainer;
    Ref<SceneObject> _nContainer;
    Ref<SceneObject> _itemContainer;
    Ref<SceneObject> _ssrContents;
    Ref<SceneObject> _srContents;
    Ref<SceneObject> _rContents;
    Ref<SceneObject> _nContents;
    Ref<SceneObject> _itemContents;
    Ref<SceneObject> _subTitleObj;
    Ref<CommonText> _subTitleText;
    Ref<CommonText> _infomationText;

private:
    Ref<GachaRateContainerController> AddRow(const Ref<SceneObject>& parent, bool pickupFlg);
    void SetHeadings(const GachaDetailDataClass& detail, ProbabilityKind kind, bool isCoin);

    Inject<LanguageManager> _languageManager;
};

/// The rates of the gacha on screen: the normal draw and, on the card and avatar pages, the draws of rarity 4 and 5 or
/// over that decide tickets pay for. The panels are built once; each opening shows a copy of them.
class GachaRateDetailModalController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char ModalTitle[] = "GACHA_PROBABILITY_TITLE";
    };

    static Node Make();

    void Init(const GachaDetailDataClass& gachaDetailDataClass, int tabIndex);
    void SetupBegin();
    void SetupViewContent();
    void Show();
    void Close(Action endAction = {});

    Ref<SceneObject> probabirityModalContent;
    Ref<SceneObject> parentObject;
    Ref<RarityProbabilityContent> content;

protected:
    void OnStart() override;

private:
    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonModalController> commonModalController;
    Inject<LanguageManager> languageManager;
    bool isFirstInit = false;
};

}
