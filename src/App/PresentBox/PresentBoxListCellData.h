#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "Engine/Render/Texture.h"

#include <functional>
#include <memory>
#include <optional>

namespace App::PresentBox
{

using Common::ResourceDataRequest::Package;

enum class DeclutterCheckStatus
{
    Normal,
    Select
};

/// One present of the box or of the history, with what it grants.
struct PresentBoxListCellData
{
    static constexpr char PresentCharmLabel[] = "PRESENT_CHARM_VALUE";
    static constexpr char PresentParameterLabel[] = "PRESENT_LABEL_PARAMETER";
    static constexpr float ContentSizeHeightPetternSmall = 230;
    static constexpr float ContentSizeHeightPetternMiddle = 300;

    /// Absent when the present's own record, or that of what it grants, is missing.
    struct Master
    {
        Api::PresentMst::Present presentItemBase;
        std::optional<Api::ItemMst::Item> item;
        std::optional<Api::AvatarMst::Avatar> avatar;
        std::optional<Api::CardMst::Card> card;
    };

    using EntryAction = std::function<void(const PresentBoxListCellData&)>;

    /// The granted thing's masters: the one that the present's type names is read, and may be null.
    struct Granted
    {
        const Api::AvatarMst::Avatar* avatar = nullptr;
        const Api::CardMst::Card* card = nullptr;
        const Api::ItemMst::Item* item = nullptr;
    };

    static PresentBoxListCellData FromPresent(const Api::PresentList::Present& present,
                                              const Api::PresentMst::Present& master, Granted granted);
    static PresentBoxListCellData FromHistory(const Api::PresentHistory::Present& present,
                                              const Api::PresentMst::Present& master, Granted granted);

    void OnButton() const;
    void OnDeclutterCheckButton() const;

    /// The present master's type, or empty without a master model.
    std::string Type() const;
    /// Of the card or avatar item; 1 for an item.
    int RarityMarks() const;
    bool HasCardStory() const
    {
        return MasterModel && MasterModel->card && !MasterModel->card->card_story_list.empty();
    }
    /// The name with its count or rarity, as the list and the dialogs title it.
    std::string TitleText() const;

    /// Shared by every copy, so that a picture that one cell loaded shows in the dialog too.
    std::shared_ptr<TexturePtr> Texture = std::make_shared<TexturePtr>();
    std::string Code;
    std::string ItemCode;
    std::string ItemName;
    std::string ImageFilename;
    float Height = ContentSizeHeightPetternSmall;
    int Index = 0;
    std::string PresentItemCd;
    std::int64_t AddPresentTime = 0;
    std::string AddPresentTimeString;
    std::int64_t AcceptLimit = 0;
    std::string AcceptLimitString;
    std::int64_t UserPresentId = 0;
    std::optional<Master> MasterModel;
    Package PackageRequest = Package::TextureItem;
    EntryAction Callback;
    std::string Parameter;
    std::string Description;
    bool IsHistoryMode = false;
    std::int64_t GetPresentTime = 0;
    std::string GetPresentTimeString;
    EntryAction DeclutterCallback;
    DeclutterCheckStatus CurrentDeclutterCheck = DeclutterCheckStatus::Normal;

private:
    void SetGranted(const Api::PresentMst::Present& master, Granted granted);
};

/// In the server's time zone, as the list shows it.
std::string PresentTimeText(std::int64_t unixTime);

}
