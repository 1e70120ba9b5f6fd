/*
 * Fills the modal that lists the draw rates of a gacha. The modal controller's Init copies a
 * template panel once per kind of draw and hands each copy the same detail data. A panel picks the
 * lists and rates of its kind, adds one row per present and hides the sections whose rate is zero.
 * Rates become text in two ways: rounded for a rarity, cut for a present. Init has to run before
 * the modal content is handed over for display, because the panels are built into that content.
 */
#include "App/GachaItemList/GachaRateDetailModalController.h"

#include "App/Common/Const/ParameterConst.h"
#include "App/Common/UI/UI.h"

#include <cmath>

namespace App::GachaItemList
{

using Key = RarityProbabilityContent::LocalizeKey;
using Kind = RarityProbabilityContent::ProbabilityKind;

namespace
{

/// Hundredths of the rate as a decimal of seven significant digits, cut, not rounded.
std::int64_t TruncatedHundredths(float probability)
{
    // Working on the printed decimal avoids binary error: 0.29f holds about 0.28999999, so
    // flooring its product with 100 in double would give 28, while the text "0.29" gives 29.
    const std::string decimal = fmt::format("{:.7g}", probability);
    // The format switches to an exponent for very small or very large values, and the digit split
    // below cannot read that. 0.00001 prints as "1e-05" and comes out as 0 here.
    if (decimal.find_first_of("eE") != std::string::npos)
        return static_cast<std::int64_t>(std::floor(std::stod(decimal) * 100));
    const bool isNegative = decimal.starts_with('-');
    const std::string digits = isNegative ? decimal.substr(1) : decimal;
    const std::size_t point = digits.find('.');
    const std::string whole = digits.substr(0, point);
    // A number without a point has no fraction, and substr must not be called with npos + 1.
    std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
    // Pads and cuts in one step: "5" becomes "50", so 0.5 gives 50 and not 5, and "239" becomes
    // "23".
    fraction.resize(2, '0');
    const std::int64_t hundredths = std::stoll(whole.empty() ? "0" : whole) * 100 + std::stoll(fraction);
    if (!isNegative)
        return hundredths;
    // Cut towards the lower value, as the floor of a negative rate does.
    const bool hasMore = point != std::string::npos && digits.size() > point + 3 &&
                         digits.find_first_not_of('0', point + 3) != std::string::npos;
    // For -1.239 the digits give 123 and the 9 left over sets hasMore, so the result is -124. For
    // -1.23 nothing is left over and it stays -123.
    return -hundredths - (hasMore ? 1 : 0);
}

std::string WithSuffix(std::string number)
{
    return number + "％";
}

/// The rows of one draw, in the order they are added: the pickups of a rarity, then its others.
struct RarityRows
{
    // Compared with the result of GetRarityMarkNum for each present, not with its raw Rarity
    // value.
    int mark;
    Ref<SceneObject> RarityProbabilityContent::* container;
};

// Member pointers let one loop in Init serve every rarity. A present whose mark is not in this
// table gets no row from that loop.
constexpr std::array<RarityRows, 4> Rarities{{{5, &RarityProbabilityContent::_ssrContainer},
                                              {4, &RarityProbabilityContent::_srContainer},
                                              {3, &RarityProbabilityContent::_rContainer},
                                              {2, &RarityProbabilityContent::_nContainer}}};

// Ties a rarity in the server's lists to the widgets of its section. The coin page uses the same
// widgets with coinTitle in place of title.
struct RaritySection
{
    int rarity;
    Ref<CommonText> RarityProbabilityContent::* rateText;
    Ref<CommonText> RarityProbabilityContent::* titleText;
    Ref<SceneObject> RarityProbabilityContent::* contents;
    const char* title;
    const char* coinTitle;
};

constexpr std::array<RaritySection, 4> Sections{{
    {5, &RarityProbabilityContent::_ssrRateText, &RarityProbabilityContent::_ssrTitleText,
     &RarityProbabilityContent::_ssrContents, Key::SsrTitle, Key::CoinGachaSsrTitle},
    {4, &RarityProbabilityContent::_srRateText, &RarityProbabilityContent::_srTitleText,
     &RarityProbabilityContent::_srContents, Key::SrTitle, Key::CoinGachaSrTitle},
    {3, &RarityProbabilityContent::_rRateText, &RarityProbabilityContent::_rTitleText,
     &RarityProbabilityContent::_rContents, Key::RTitle, Key::CoinGachaRTitle},
    {2, &RarityProbabilityContent::_nRateText, &RarityProbabilityContent::_nTitleText,
     &RarityProbabilityContent::_nContents, Key::NTitle, Key::CoinGachaNTitle},
}};

// Items share the server's rate lists with the rarities and are looked up under this number. They
// stay out of Sections because they have a title but no rate text of their own.
constexpr int ItemRarity = 1;

// A rarity that the server does not list counts as rate 0, and that is what makes Init hide its
// section.
float RateOf(const Api::GachaList::ProbabilityBaseInfo& rates, int rarity)
{
    const auto found = std::ranges::find(rates.rarity_probability_list, rarity,
                                         &Api::GachaList::RarityProbabilityListInfo::item_rarity);
    return found == rates.rarity_probability_list.end() ? 0.0f : found->probability;
}

// Counts the entries of the item list with this rarity. The number goes into the section title and
// does not depend on the rows added.
std::int64_t CountOf(const Api::GachaList::ProbabilityBaseInfo& rates, int rarity)
{
    return std::ranges::count(rates.item_probability_list, rarity,
                              &Api::GachaList::ItemProbabilityListInfo::item_rarity);
}

}

void GachaRateContainerController::SetItemNameText(const std::string& text)
{
    _itemNameText->SetText(text);
}

void GachaRateContainerController::SetRateText(const std::string& text)
{
    _rateText->SetText(text);
}

bool GachaRateContainerController::IsActivePickupIcon() const
{
    return _pickupIcon->IsActive();
}

void GachaRateContainerController::SetActivePickupIcon(bool isActive)
{
    _pickupIcon->SetActive(isActive);
}

std::string RarityProbabilityContent::RarityRateText(float probability)
{
    return WithSuffix(fmt::format("{:.2f}", probability));
}

std::string RarityProbabilityContent::ItemRateText(float probability)
{
    // The sign is split off before the division, since -5 / 100 is 0 and would lose it: -5 becomes
    // "-0.05". The two-digit padding turns 105 into "1.05" and not "1.5".
    const std::int64_t hundredths = TruncatedHundredths(probability);
    const std::int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
    return WithSuffix(fmt::format("{}{}.{:02}", hundredths < 0 ? "-" : "", magnitude / 100, magnitude % 100));
}

// Expects a fresh copy of the template. Rows are only appended and sections only hidden, so a
// second call on the same panel would double the rows and could not bring a hidden section back.
void RarityProbabilityContent::Init(const GachaDetailDataClass& detail, ProbabilityKind kind, int tabIndex)
{
    const bool isCoin = tabIndex == 2;
    // The written return type makes the pair hold references into detail, so neither list is
    // copied. Binding the pair to a const reference keeps it alive to the end of the method.
    const auto& [others,
                 pickups] = [&]() -> std::pair<const std::vector<GachaItemInfo>&, const std::vector<GachaItemInfo>&> {
        switch (kind)
        {
        case Kind::Over4: return {detail.Over4ItemList, detail.Over4PickupItemList};
        case Kind::Over5: return {detail.Over5ItemList, detail.Over5PickupItemList};
        case Kind::Normal: break;
        }
        return {detail.NormalItemList, detail.NormalPickupItemList};
    }();
    // For each rarity the pickups go in before the others, so they stand at the top of its
    // container.
    for (const RarityRows& rows : Rarities)
    {
        AddContent(rows.mark, pickups, this->*rows.container, true);
        AddContent(rows.mark, others, this->*rows.container, false);
    }
    AddContent(detail.PickupItemListForCoin, _itemContainer, true);
    AddContent(detail.ItemListForCoin, _itemContainer, false);

    const Api::GachaList::ProbabilityBaseInfo& rates = kind == Kind::Over4   ? detail.RarityProbability.over4
                                                       : kind == Kind::Over5 ? detail.RarityProbability.over5
                                                                             : detail.RarityProbability.normal;
    SetHeadings(detail, kind, isCoin);
    _rarityLabelObject->SetActive(!isCoin);
    for (const RaritySection& section : Sections)
    {
        // A section with rate 0 still gets its texts before it is hidden, so the loop needs no
        // separate path for it.
        const float rate = RateOf(rates, section.rarity);
        (this->*section.rateText)->SetText(RarityRateText(rate));
        (this->*section.titleText)
            ->SetText(
                _languageManager->Format(isCoin ? section.coinTitle : section.title, CountOf(rates, section.rarity)));
        if (rate <= 0)
            (this->*section.contents)->SetActive(false);
    }
    _itemTitleText->SetText(_languageManager->Format(Key::CoinGachaItemTitle, CountOf(rates, ItemRarity)));
    if (RateOf(rates, ItemRarity) <= 0)
        _itemContents->SetActive(false);
}

// A heading is switched on only along with a text to show. With an empty text its object keeps the
// state it had in the template.
void RarityProbabilityContent::SetHeadings(const GachaDetailDataClass& detail, ProbabilityKind kind, bool isCoin)
{
    const auto show = [](const Ref<SceneObject>& object, const Ref<CommonText>& text, const std::string& value) {
        text->SetText(value);
        object->SetActive(true);
    };
    if (kind != Kind::Normal)
    {
        const std::string& subTitle = kind == Kind::Over4 ? detail.Over4SubTitle : detail.Over5SubTitle;
        const std::string& rule = kind == Kind::Over4 ? detail.Over4Rule : detail.Over5Rule;
        if (!subTitle.empty())
            show(_subTitleObj, _subTitleText, subTitle);
        if (!rule.empty())
            show(_infomationText->Owner(), _infomationText, rule);
        return;
    }
    if (!detail.NormalSubTitle.empty())
        show(_subTitleObj, _subTitleText, isCoin ? detail.CoinSubTitle : detail.NormalSubTitle);
    if (!detail.NormalRule.empty())
    {
        // The coin page shows no rule, so the object is switched off explicitly, whatever state
        // the template gave it.
        if (isCoin)
            _infomationText->Owner()->SetActive(false);
        else
            show(_infomationText->Owner(), _infomationText, detail.NormalRule);
    }
}

Ref<GachaRateContainerController> RarityProbabilityContent::AddRow(const Ref<SceneObject>& parent, bool pickupFlg)
{
    const Ref<GachaRateContainerController> row = Instantiate(_rateContainer, parent);
    row->Owner()->SetActive(true);
    row->SetActivePickupIcon(pickupFlg);
    return row;
}

// Goes through the whole list and keeps the presents of one mark. Init therefore calls it once per
// rarity on the same list, and the order within a rarity is that of the list.
void RarityProbabilityContent::AddContent(int markNum, const std::vector<GachaItemInfo>& list,
                                          const Ref<SceneObject>& parent, bool pickupFlg)
{
    for (const GachaItemInfo& info : list)
    {
        if (ParameterConst::GetRarityMarkNum(static_cast<int>(info.Rarity)) != markNum)
            continue;
        const Ref<GachaRateContainerController> row = AddRow(parent, pickupFlg);
        const std::string rate = ItemRateText(info.Probability);
        row->SetItemNameText(pickupFlg ? _languageManager->Format(Key::PickupColor, info.DetailMessage)
                                       : info.DetailMessage);
        row->SetRateText(pickupFlg ? _languageManager->Format(Key::PickupColor, rate) : rate);
    }
}

void RarityProbabilityContent::AddContent(const std::vector<GachaItemInfo>& list, const Ref<SceneObject>& parent,
                                          bool pickupFlg)
{
    for (const GachaItemInfo& info : list)
    {
        const Ref<GachaRateContainerController> row = AddRow(parent, pickupFlg);
        const std::string rate = ItemRateText(info.Probability);
        // The colour is put on the name before the count is joined to it, so it covers the name
        // alone.
        const std::string name =
            pickupFlg ? _languageManager->Format(Key::PickupColor, info.DetailMessage) : info.DetailMessage;
        row->SetItemNameText(_languageManager->Format(Key::NumValueWithItemName, name, info.ItemCount));
        row->SetRateText(pickupFlg ? _languageManager->Format(Key::PickupColor, rate) : rate);
    }
}

void GachaRateDetailModalController::OnStart()
{
    // The template itself is never shown. Its copies are switched on one by one in Init.
    content->Owner()->SetActive(false);
    // After Init has run, the visibility of the content is left alone, because Init ends by hiding
    // it itself.
    if (!isFirstInit)
        probabirityModalContent->SetActive(false);
}

void GachaRateDetailModalController::Init(const GachaDetailDataClass& detail, int tabIndex)
{
    // The first call wins: later calls return here, even with other detail data or another tab
    // index.
    if (isFirstInit)
        return;
    probabirityModalContent->SetActive(true);
    const auto addPanel = [&](Kind kind) {
        const Ref<RarityProbabilityContent> panel = Instantiate(content, parentObject);
        panel->Owner()->SetActive(true);
        panel->Init(detail, kind, tabIndex);
    };
    addPanel(Kind::Normal);
    // Other tabs, such as the coin page with index 2, get the normal panel alone.
    if (tabIndex == 0 || tabIndex == 1)
    {
        addPanel(Kind::Over4);
        addPanel(Kind::Over5);
    }
    isFirstInit = true;
    probabirityModalContent->SetActive(false);
}

void GachaRateDetailModalController::SetupBegin()
{
    commonModalController->SetupBegin(ButtonLayout::None, languageManager->LocalizeText(LocalizeKey::ModalTitle),
                                      {.showCloseButton = true});
}

void GachaRateDetailModalController::SetupViewContent()
{
    commonModalController->SetupViewContent(ModalSize::Large, probabirityModalContent, true);
}

void GachaRateDetailModalController::Show()
{
    commonModalController->Show();
    // Input is released only after the modal has been told to show.
    commonUIManager->InputOK();
}

void GachaRateDetailModalController::Close(Action endAction)
{
    commonModalController->Close(std::move(endAction));
}

}
