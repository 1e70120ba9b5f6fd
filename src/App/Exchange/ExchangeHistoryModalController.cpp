/*
 * Fills a modal with one cell for each past exchange it is given, in the order given. Init must
 * run first, as it reads the master tables that turn a history entry into a reward name and
 * picture. SetupToShow blocks input, builds the cells inside the modal's own template, shows the
 * modal, then clears the template and allows input again.
 */
#include "App/Exchange/ExchangeHistoryModalController.h"
#include "App/Common/Api/ApiRequestManager.h"

#include "App/Common/UI/UI.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::Exchange
{

namespace UnixTime = Vestra::Utilities::UnixTime;

void ExchangeHistoryCell::SetUp(TexturePtr thumbnail, const std::string& name, std::int64_t historyDate,
                                int historyFrom, int historyTo)
{
    thumbnailImage->SetTexture(std::move(thumbnail));
    itemNameText->SetText(name);
    dateText->SetText(UnixTime::FromUnixTime(historyDate).ToString(language->LocalizeText(LocalizeKey::Date)));
    // The text gets both counts and their difference, so a change from 5 to 3 also passes 2.
    countText->SetText(language->Format(LocalizeKey::Count, historyFrom, historyTo, historyFrom - historyTo));
}

void ExchangeHistoryModalController::Init()
{
    masters = RewardMasters::Read(*api);
    exchangeMst = api->Get<Api::ExchangeMst>();
}

// The arguments are taken by value because the routine suspends at each thumbnail, and the
// caller's own objects may be gone by then.
Routine ExchangeHistoryModalController::SetupToShow(std::vector<Api::ExchangeHistory::ExchangeHistoryInfo> histories,
                                                    std::string exchangeCd, std::string exchangeName)
{
    ui->InputNG();
    cellBase->Owner()->SetActive(false);
    frame->SetupBegin(ButtonLayout::None, language->Format("EXCHANGE_SHOP_HISTORY_MODAL_TITLE", exchangeName),
                      {.showCloseButton = true});
    const auto* exchange = exchangeMst.GetExchangeLisByExchangeCd(exchangeCd);
    for (const auto& history : histories)
    {
        // With no exchange or no line found, the cell stays on but blank, so the entry still takes
        // its place in the list.
        const ExchangeLine* line =
            exchange ? exchange->GetExchangeLisByExchangeItemCd(history.exchange_item_cd) : nullptr;
        const auto cell = Instantiate(cellBase, cellParent);
        cell->Owner()->SetActive(true);
        if (!line)
            continue;
        const Reward reward = RewardOf(*line, masters, /*decorated=*/false);
        if (!reward.isFound)
            continue; // The cell stays, without contents.
        co_await LoadRewardThumbnail(PictureOf(reward, *line, masters), [cell, reward, history](TexturePtr texture) {
            // The texture comes after a wait, during which the cell may have been destroyed.
            if (cell)
                cell->SetUp(std::move(texture), reward.name, history.history_date, history.history_from,
                            history.history_to);
        });
    }
    attentionText->SetActive(histories.empty());
    frame->SetupViewContent(ModalSize::Large, modalContent);
    frame->Show();

    // The template is left with its cell alone, for the next opening.
    for (const Ref<SceneObject>& child : cellParent->Children())
        if (child != cellBase->Owner())
            DestroyImmediate(child);
    ui->InputOK();
}

}
