/*
 * Builds the cell data shared by the present list, the history and the receipt dialogs, from a
 * server record of a present and the masters it points to. Both factories fill the common fields
 * first, add the times of their own list, and end in SetGranted, which picks what the present
 * grants by the present master's type. The later queries, such as title and rarity, read
 * MasterModel and fall back to plain values while it is empty.
 */
#include "App/PresentBox/PresentBoxListCellData.h"

#include "App/Common/Const/ParameterConst.h"
#include "App/Common/UI/UI.h"
#include "Engine/Data/Format.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::PresentBox
{

namespace
{

using TypeCode = Api::PresentMst::Present::TypeCode;

/// What a present in the box and one in the history share.
template <class Present>
PresentBoxListCellData Sent(const Present& present)
{
    PresentBoxListCellData entry;
    entry.PresentItemCd = present.present_item_cd;
    entry.AddPresentTime = present.add_present_time;
    entry.AddPresentTimeString = PresentTimeText(present.add_present_time);
    entry.UserPresentId = present.user_present_id;
    return entry;
}

std::string Labelled(std::string_view labelKey, int value)
{
    // The number follows the localized label directly, so any separator between them has to be
    // part of the label's text.
    return Format(LanguageManager::Instance().LocalizeText(labelKey) + FormatValue(value, "N0"));
}

}

std::string PresentTimeText(std::int64_t unixTime)
{
    namespace UnixTime = Vestra::Utilities::UnixTime;
    return UnixTime::ToShortDateTimeString(UnixTime::FromUnixTime(unixTime));
}

PresentBoxListCellData PresentBoxListCellData::FromPresent(const Api::PresentList::Present& present,
                                                           const Api::PresentMst::Present& master, Granted granted)
{
    PresentBoxListCellData entry = Sent(present);
    entry.AcceptLimit = present.accept_limit;
    entry.AcceptLimitString = PresentTimeText(present.accept_limit);
    // A limit below 1 counts as none, as in ReceiveAllTargets: 0 gives the cell a height of 230, a
    // real timestamp gives 300.
    entry.Height = entry.AcceptLimit < 1 ? ContentSizeHeightPetternSmall : ContentSizeHeightPetternMiddle;
    entry.SetGranted(master, granted);
    return entry;
}

PresentBoxListCellData PresentBoxListCellData::FromHistory(const Api::PresentHistory::Present& present,
                                                           const Api::PresentMst::Present& master, Granted granted)
{
    PresentBoxListCellData entry = Sent(present);
    entry.GetPresentTime = present.get_present_time;
    entry.GetPresentTimeString = PresentTimeText(present.get_present_time);
    entry.IsHistoryMode = true;
    entry.SetGranted(master, granted);
    return entry;
}

// Code and Description are set in any case. The rest needs both a known type and that type's
// master: a Card present whose card pointer is null leaves MasterModel empty, which the scene
// takes as the sign to drop the cell.
void PresentBoxListCellData::SetGranted(const Api::PresentMst::Present& master, Granted granted)
{
    Code = master.item_cd;
    Description = master.description;
    if (master.type == TypeCode::Avatar && granted.avatar)
    {
        ItemCode = ImageFilename = granted.avatar->item_cd;
        ItemName = granted.avatar->item_name;
        Parameter = Labelled(PresentCharmLabel, granted.avatar->charm_value);
        PackageRequest = Package::TextureAvatar;
        // Only the optional that matches the type is filled, here and in the branches below;
        // ReceiptDescription dereferences it on the strength of the type alone.
        MasterModel = Master{.presentItemBase = master, .avatar = *granted.avatar};
    }
    else if (master.type == TypeCode::Card && granted.card)
    {
        ItemName = granted.card->name;
        ItemCode = ImageFilename = granted.card->card_cd;
        Parameter = Labelled(PresentParameterLabel, granted.card->parameter);
        PackageRequest = Package::TextureCard;
        MasterModel = Master{.presentItemBase = master, .card = *granted.card};
    }
    else if (master.type == TypeCode::Item && granted.item)
    {
        ImageFilename = granted.item->image_filename;
        ItemCode = granted.item->item_cd;
        ItemName = granted.item->item_name;
        // The count comes from the present's master, not the item's, and TitleText prints it
        // beside the name.
        Parameter = FormatValue(master.item_count, "N0");
        PackageRequest = Package::TextureItem;
        MasterModel = Master{.presentItemBase = master, .item = *granted.item};
    }
}

void PresentBoxListCellData::OnButton() const
{
    if (Callback)
        Callback(*this);
}

void PresentBoxListCellData::OnDeclutterCheckButton() const
{
    // SetPresentData sets this action only on avatar entries, so in the other tabs the call does
    // nothing.
    if (DeclutterCallback)
        DeclutterCallback(*this);
}

std::string PresentBoxListCellData::Type() const
{
    return MasterModel ? MasterModel->presentItemBase.type : std::string();
}

int PresentBoxListCellData::RarityMarks() const
{
    if (MasterModel && MasterModel->card)
        return ParameterConst::GetRarityMarkNum(MasterModel->card->rarity);
    if (MasterModel && MasterModel->avatar)
        return ParameterConst::GetRarityMarkNum(MasterModel->avatar->rarity);
    return 1;
}

// Items are titled with their count, everything else with rarity marks. A cell without a master
// model has an empty type, so it takes the second form, with one mark.
std::string PresentBoxListCellData::TitleText() const
{
    LanguageManager& language = LanguageManager::Instance();
    if (Type() == TypeCode::Item)
        return language.Format("NUM_VALUE_WITH_ITEM_NAME", ItemName, Parameter);
    return language.Format("RARITY_VALUE_WITH_ITEM_NAME", ItemName, RarityMarks());
}

}
