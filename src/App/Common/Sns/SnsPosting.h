#pragma once

#include "App/Common/Api/Response/Sns.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"

#include <boost/describe/enum.hpp>

#include <map>

namespace App::Common::Sns
{

// The master's "situation" holds these names.
BOOST_DEFINE_ENUM_CLASS(Situation, GachaResultSceneLowRarity, GachaResultSceneHighRarity, MyProfileScene,
                        FriendSearchScene, AvatarTopScene, CollectionCardStoryComplete)

enum class ReplaceKey
{
    FriendSearchCode,
    CardName,
    Rarity,
    EventName
};

namespace ReplaceKeyExt
{
/// The placeholder that stands for it in a phrase.
std::string_view GetKeyName(ReplaceKey key);
}

/// A share button. Its screen binds the `SnsMst` record in the container.
class SnsPosting : public Component
{
public:
    enum class Platform
    {
        Twitter,
        ShareSheet
    };

    static Node Make(Platform platform, Situation situation);

    void AddReplaceText(ReplaceKey key, std::string text) { replaceTexts[key] = std::move(text); }
    void SetEventCode(std::string code) { eventCode = std::move(code); }
    void SetSituation(Situation value) { situation = value; }
    void SetShareImage(TexturePtr image) { shareImage = std::move(image); }
    bool HasMessage() const { return FindPhrase() != nullptr; }
    void OnClickSnsButton();

    Platform platform = Platform::Twitter;
    Situation situation = Situation::GachaResultSceneLowRarity;
    /// When not empty, only that event's phrases count.
    std::string eventCode;
    /// Only the share sheet takes it.
    TexturePtr shareImage;

protected:
    void OnCreated() override;

private:
    const Api::SnsMst::SnsInfo* FindPhrase() const;
    void Post(const std::string& text) const;

    Inject<ICommonUIManager> ui;
    Inject<ApiRequestManager> api;
    std::map<ReplaceKey, std::string> replaceTexts;
};

}
