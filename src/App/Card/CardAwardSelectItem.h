/*
 * Declares a reward cell and the row data behind it. The host builds a CardAwardData, fills it
 * through the setter for its kind, attaches the actions and passes it to UpdateContent with the
 * card's level. The row is held by shared pointer, so cell, host and pending callbacks work on the
 * same object, and the icon the cell loads reaches the host through it. The cell does not mark a
 * reward as received itself: it asks through requestAction and waits for the success callback.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Texture.h"

namespace App::Card
{

/// One level reward of a card: locked below its level, then to be received, then received.
class CardAwardSelectItem : public Component
{
public:
    class CardAwardData
    {
    public:
        // Order matters: Replays compares against SpecialStoryType, so the kinds that open content
        // must stay from there on. A kind appended at the end would count as replayable too.
        enum class CardAwardTypeEnum
        {
            AvatarType,
            CardType,
            ItemType,
            SpecialStoryType,
            LetterType,
            VoiceType
        };

        using ContentAction = std::function<void(const std::string& awardCd)>;

        // Type, level and received flag are fixed here, as no setter changes them; showing a
        // claimed reward as received takes a new row.
        CardAwardData(CardAwardTypeEnum type, int level, bool isReceived)
            : cardAwardType(type), level(level), isReceived(isReceived)
        {
        }

        void SetValue(std::string title, std::string information, std::string code, std::string texture);
        void SetAvatarValue(std::string title, std::string information, std::string code, std::string texture)
        {
            SetValue(std::move(title), std::move(information), std::move(code), std::move(texture));
        }
        void SetCardValue(std::string title, std::string information, std::string code, std::string texture)
        {
            SetValue(std::move(title), std::move(information), std::move(code), std::move(texture));
        }
        void SetItemValue(std::string title, std::string information, std::string code, std::string texture)
        {
            SetValue(std::move(title), std::move(information), std::move(code), std::move(texture));
        }
        void SetVoiceValue(std::string title, std::string information, std::string code, std::string texture)
        {
            SetValue(std::move(title), std::move(information), std::move(code), std::move(texture));
        }
        // There is no texture parameter because special stories share one fixed picture code;
        // letters do the same with their own.
        void SetSpecialStoryValue(std::string title, std::string information, std::string code)
        {
            SetValue(std::move(title), std::move(information), std::move(code), "story_001");
        }
        void SetLetterValue(std::string title, std::string information, std::string code)
        {
            SetValue(std::move(title), std::move(information), std::move(code), "letter_001");
        }

        const std::string& AwardTitle() const { return awardTitle; }
        int Level() const { return level; }
        bool IsReceived() const { return isReceived; }
        const std::string& Info() const { return info; }
        const std::string& AwardCd() const { return awardCd; }
        const std::string& TextureCd() const { return textureCd; }
        CardAwardTypeEnum CardAwardType() const { return cardAwardType; }
        /// Whether what it unlocks is shown again on every tap.
        bool Replays() const { return cardAwardType >= CardAwardTypeEnum::SpecialStoryType; }

        /// Kept once it has arrived; the host shows it in its reward popup.
        TexturePtr Icon;
        Action itemAction;
        // DoSuccess picks one of these three by the row's type and passes it AwardCd.
        ContentAction storyAction;
        ContentAction letterAction;
        ContentAction voiceAction;

    private:
        CardAwardTypeEnum cardAwardType;
        int level;
        bool isReceived;
        std::string awardTitle;
        std::string info;
        std::string awardCd;
        std::string textureCd;
    };

    using Row = std::shared_ptr<CardAwardData>;
    using RequestAction = std::function<void(Row row, Action onSuccess, std::function<void(const std::string&)>)>;

    static constexpr char FilePathFormat[] = "thumbnail/{0}.png";
    static constexpr char windowSpriteName[] = "commu_status_bg_{0}";

    // The parameter is the level the card has reached, while the text member of the same name
    // shows the level the row asks for.
    void UpdateContent(Row row, int cardLevel);
    void OnTap();

    // Receives the tapped row. The content opens when the host runs the second argument; the third
    // takes an error text, which the cell just logs.
    RequestAction requestAction;

    Ref<AtlasImage> window;
    Ref<CommonButton> button;
    Ref<CommonText> awardTitle;
    Ref<CommonText> awardInfo;
    Ref<CommonText> cardLevel;
    Ref<RawImage> iconImage;
    Ref<SceneObject> getIcon;
    Ref<SceneObject> lockObject;
    Ref<SceneObject> tap;

protected:
    void OnCreated() override;

private:
    Routine ShowIcon(Row row);
    void DoSuccess(const Row& row) const;

    Inject<PackageDataManager> packageDataManager;
    Row data;
};

}
