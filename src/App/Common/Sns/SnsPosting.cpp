/*
 * Builds a share button that posts a phrase from the SnsMst master. A click looks up the phrase
 * for the situation and optional event, fills in its placeholders from replaceTexts, and passes
 * the text to the browser or the share sheet. Replacement texts, event code and image are read at
 * click time, so they can be set until then.
 */
#include "App/Common/Sns/SnsPosting.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Const/Const.h"
#include "App/CommonUI/Theme/Theme.h"
#include "Engine/Data/Strings.h"
#include "Engine/Data/Url.h"
#include "Engine/Render/Graphics.h"
#include "Platform/Browser.h"
#include "Platform/ShareSheet.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/User/UserConfig.h"

#include <boost/describe/enum_to_string.hpp>

namespace App::Common::Sns
{

std::string_view ReplaceKeyExt::GetKeyName(ReplaceKey key)
{
    static constexpr std::array names{"%%friend_search_code%%", "%%card_name%%", "%%rarity%%", "%%gacha_name%%"};
    // The enumerator's value is the index, so names must keep the order of ReplaceKey: CardName is
    // 1 and gives "%%card_name%%". at() throws for a value past the end.
    return names.at(static_cast<std::size_t>(key));
}

Node SnsPosting::Make(Platform platform, Situation situation)
{
    return Build<SnsPosting>([&](SnsPosting& c) {
        c.platform = platform;
        c.situation = situation;
        return Theme::IconButton("glyph_share").Name("Share").OnClick(Bind(&c, &SnsPosting::OnClickSnsButton));
    });
}

void SnsPosting::OnCreated()
{
    // try_emplace keeps a text already stored under this key, whereas AddReplaceText overwrites.
    replaceTexts.try_emplace(ReplaceKey::FriendSearchCode, Vestra::User::UserConfig::GetFrinendSearchCode());
}

const Api::SnsMst::SnsInfo* SnsPosting::FindPhrase() const
{
    const auto* master = TryResolve<Api::SnsMst>();
    if (!master)
        return nullptr;
    // The lookup uses the enumerator's own name, so renaming a Situation value breaks the match
    // with the master.
    const char* name = boost::describe::enum_to_string(situation, "");
    return eventCode.empty() ? master->GetBySituationAndTimestamp(name, api->Timestamp())
                             : master->GetByEventCodeAndSituationAndTimestamp(eventCode, name, api->Timestamp());
}

void SnsPosting::OnClickSnsButton()
{
    ui->InputNG();
    // Gives input back on every way out, exceptions included.
    const ScopeExit release([this] { ui->InputOK(); });

    const auto* entry = FindPhrase();
    std::string text = entry ? entry->phrase : "";
    for (const auto& [key, value] : replaceTexts)
        text = Strings::Replace(text, ReplaceKeyExt::GetKeyName(key), value);
    Post(text);
}

void SnsPosting::Post(const std::string& text) const
{
    if (platform == Platform::Twitter)
        Resolve<::Platform::IBrowser>().OpenURL(Const::TwitterPostingURL + Url::Escape(text));
    else if (platform == Platform::ShareSheet)
    {
        ::Platform::SharedContent content{.text = text};
        if (shareImage)
        {
            // The encoded bytes are copied into content, since png ends with this block.
            const auto png = Graphics::ReadPixels(shareImage).EncodePng();
            content.imagePng.assign(png.begin(), png.end());
        }
        Resolve<::Platform::IShareSheet>().Share(content);
    }
}

}
