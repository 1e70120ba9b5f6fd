/*
 * Fills the dialog shown after an avatar purchase. BuyResultModalController::Setup prepares the
 * frame's buttons, hides all rows of the cell, then shows the ones RowsFor picks for this kind of
 * payment. Each change row compares the user status held in the item with the values in the
 * purchase result. The voice is stored while the face row is filled, and is played last.
 */
#include "App/CommonUI/BuyAvatarModal/BuyResultModalController.h"

#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"

namespace App::CommonUI::BuyAvatarModal
{

using CellType = BuyResultContentItem::CellType;

namespace
{

// The expansion is paid for in gems even when the avatar costs gold. Gold with the expansion
// therefore gives all six rows, gold alone ends with GoldChange and has no PointChange, and gems
// alone ends with PointChange.
std::vector<CellType> RowsFor(bool isPaidInGold, bool withCloset)
{
    std::vector rows{CellType::LeadText, CellType::CharaMessage, CellType::CharmChange};
    if (withCloset)
        rows.push_back(CellType::ClosetChange);
    if (withCloset || !isPaidInGold)
        rows.push_back(CellType::PointChange);
    if (isPaidInGold)
        rows.push_back(CellType::GoldChange);
    return rows;
}

}

void BuyResultFaceView::Setup(SpritePtr thumbnail, std::optional<Api::VoiceMst::Voice> line,
                              const std::string& charaFullName)
{
    faceThumbnail->SetSprite(std::move(thumbnail));
    voice = std::move(line);
    // Tests the member, since line has been moved from. With no voice the serif text stays as it
    // was, and an empty name likewise leaves the name text alone.
    if (voice)
        serif->SetText(voice->message_text);
    if (!charaFullName.empty())
        name->SetText(language->Format("MY_AVATAR_SHOP_PARTNER_NAME", charaFullName));
    popup->SetActive(true);
    voiceIcon->SetActive(true);
}

void BuyResultFaceView::PlayVoice()
{
    // Does nothing when Setup received no voice, so both the click handler and the dialog may call
    // it freely.
    if (voice)
        sound->PlayVoice(*voice);
}

std::vector<Ref<SceneObject>> BuyResultContentCell::Rows() const
{
    // The position must equal the numeric value of the CellType, because Setup and GetHeightFor
    // index this list by it. A type without an entry makes at() throw.
    return {leadText,
            face->Owner(),
            charmChanges->Owner(),
            closetChanges->Owner(),
            pointChanges->Owner(),
            goldChanges->Owner()};
}

void BuyResultContentCell::Initialize()
{
    for (const Ref<SceneObject>& row : Rows())
        row->SetActive(false);
}

void BuyResultContentCell::Setup(CellType type, const BuyResultContentItem& item)
{
    const Api::UserStatus& before = item.info.status;
    const Api::ShopBuyItem& after = item.result;
    switch (type)
    {
    // The lead text is fixed by the layout, so this row only needs to be shown.
    case CellType::LeadText: break;
    case CellType::CharaMessage: face->Setup(item.faceImage, item.voice, item.charaFullName); break;
    case CellType::CharmChange:
        charmChanges->Init(language->LocalizeText("PARAMETER_CHARM"), before.avatar_p, after.avatar_p);
        break;
    case CellType::ClosetChange:
        closetChanges->Init(language->LocalizeText("AVATAR_STORAGE"), before.room_avatar_max, after.room_avatar_max);
        break;
    case CellType::PointChange: pointChanges->Init(language->LocalizeText("GEM"), before.point, after.point); break;
    case CellType::GoldChange: goldChanges->Init(language->LocalizeText("GOLD"), before.gold, after.gold); break;
    }
    Rows().at(static_cast<std::size_t>(type))->SetActive(true);
}

float BuyResultContentCell::GetHeightFor(CellType type) const
{
    return Rows().at(static_cast<std::size_t>(type))->Size().y;
}

void BuyResultModalController::Setup(const BuyResultContentItem& item, int paymentType, bool withCloset,
                                     const std::string& positiveText, const Action& positiveAction)
{
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText("NO"));
    frame->SetupPositiveButton(ButtonPos::Right, positiveText,
                               Guard(this, [this, positiveAction] { frame->Close(positiveAction); }));
    // cell->Setup only ever shows rows, so hiding them first keeps rows of an earlier result from
    // remaining.
    cell->Initialize();
    for (const CellType type : RowsFor(paymentType == Api::ShopBuyItemRequest::BuyTypeCode::UseGold, withCloset))
        cell->Setup(type, item);
    // Must follow the loop: the CharaMessage row, which RowsFor includes in every case, is what
    // stores the voice.
    cell->face->PlayVoice();
}

}
