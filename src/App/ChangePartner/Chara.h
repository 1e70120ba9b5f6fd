/*
 * Holds the character model shared by the list and detail views: copied master data, progress
 * flags and pictures. Make fills the data, while the texture pointers start null and may be set
 * later. The IsLoaded queries only test those pointers, so a view can wait on them before it opens
 * a dialog.
 */
#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/StoryList.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Render/Texture.h"

#include <optional>

namespace App::ChangePartner::Models
{

/// One character as partner selection shows it.
struct Chara
{
    using VoiceInfo = Api::CharaMst::VoiceInfo;

    /// From the master record and the player's progress with the character, at the server time `now`.
    static Chara Make(const Api::CharaMst::Chara& master, const Api::StoryStatus::CharaInfo& status, std::int64_t now);

    bool IsLoadedListResource() const { return SelectTexture != nullptr; }
    bool IsLoadedCharaSelectResource() const { return ThumbnailTexture != nullptr; }
    bool IsLoadedClearBonusResource() const { return ClearBonusTexture != nullptr; }
    bool IsSelected() const { return SelectFlg; }
    /// A story of the character is under way.
    bool hasInterruptionData() const { return CurrentChapterNo != 0; }
    // Returns a copy, or nullopt for an index outside the list: with two lines, 0 and 1 answer and
    // 2 does not.
    std::optional<VoiceInfo> getVoiceInfo(int index) const;

    bool IsStoryRelease = false;
    std::string CharaCode;
    std::string CharaName;
    std::string CharaFullname;
    std::string Description;
    std::string Attribute;
    std::int64_t CharaChapterNo = 0;
    std::string StoryOutline;
    std::string AdToken;
    bool ClearAFlg = false;
    bool MaxAFlg = false;
    bool ClearBFlg = false;
    bool MaxBFlg = false;
    bool ClearAllFlg = false;
    bool MaxAllFlg = false;
    bool SelectFlg = false;
    // Zero means no chapter under way, or a story not yet released.
    std::int64_t CurrentChapterNo = 0;
    bool IsClear = false;
    // Make leaves this false.
    bool IsNew = false;
    bool IsMain = false;
    std::vector<VoiceInfo> VoiceList;
    VoiceInfo SelectedVoice;
    Api::CharaMst::PeepingInfo PeepingInfo;
    TexturePtr SelectTexture;
    TexturePtr VisualTexture;
    TexturePtr ClearBonusTexture;
    TexturePtr ThumbnailTexture;
    TexturePtr CardThumnail;
    int CardRarity = 0;
    std::string CardName;
    bool IsStoryAddVoice = false;
    // Empty means no pair; the detail page then hides its story type button.
    std::string PairCharaCd;
    TexturePtr StoryTypeChangeButtonTexture;
    int StorySeason = 0;
};

}
