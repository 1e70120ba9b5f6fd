#pragma once

#include "App/CommonUI/BuyAvatarModal/BuyAvatarInfo.h"
#include "Engine/Core/Component.h"

namespace App::CommonUI::BuyAvatarModal
{

/// The partner's face and what he says.
class BuyResultFaceView : public Component
{
public:
    void Setup(SpritePtr thumbnail, std::optional<Api::VoiceMst::Voice> line, const std::string& charaFullName);
    void PlayVoice();

    Ref<Image> faceThumbnail;
    Ref<SceneObject> voiceIcon;
    Ref<SceneObject> popup;
    Ref<CommonText> name;
    Ref<CommonText> serif;

private:
    Inject<LanguageManager> language;
    Inject<SystemSoundManager> sound;
    std::optional<Api::VoiceMst::Voice> voice;
};

/// Holds one row of each type.
class BuyResultContentCell : public Component
{
public:
    using CellType = BuyResultContentItem::CellType;

    /// Hides them all.
    void Initialize();
    /// Fills that row and shows it.
    void Setup(CellType type, const BuyResultContentItem& item);
    float GetHeightFor(CellType type) const;

    Ref<SceneObject> leadText;
    Ref<BuyResultFaceView> face;
    Ref<UIChangeDataController> charmChanges;
    Ref<UIChangeDataController> closetChanges;
    Ref<UIChangeDataController> pointChanges;
    Ref<UIChangeDataController> goldChanges;

private:
    /// By `CellType`.
    std::vector<Ref<SceneObject>> Rows() const;

    Inject<LanguageManager> language;
};

/// The content of the dialog that follows a purchase.
class BuyResultModalController : public Component
{
public:
    static Node Make();

    /// `paymentType` is a `ShopBuyItemRequest::BuyTypeCode`.
    void Setup(const BuyResultContentItem& item, int paymentType, bool withCloset, const std::string& positiveText,
               const Action& positiveAction);

    Ref<BuyResultContentCell> cell;

private:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
};

}
