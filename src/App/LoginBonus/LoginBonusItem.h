#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Texture.h"

namespace App::LoginBonus
{

/// One day of a stamp card, or today's reward shown large. A layout may leave any part out.
class LoginBonusItem : public Component
{
public:
    static constexpr char GetAnimationName[] = "Get";

    struct Marks
    {
        bool isCompleted = false;
        bool isNext = false;
        bool isLast = false;
    };

    /// Without a texture it shows the hint that the card starts over.
    void Initialize(TexturePtr texture, int day, std::int64_t count, Marks marks);
    /// Stamps it.
    void ShowItemGetEffect();
    /// Shows it as stamped earlier.
    void ShowItemGetConf();

    Ref<SceneObject> itemObject;
    Ref<SceneObject> loopGuidObject;
    Ref<RawImage> itemImage;
    Ref<SceneObject> nextObject;
    Ref<SceneObject> getIconObject;
    Ref<Animator> getIconAnimation;
    Ref<Text> dayText;
    Ref<Text> countText;
    Ref<SceneObject> lastEffectObject;

protected:
    void OnCreated() override;

private:
    /// Whether the mark is the animated one.
    bool RevealReceivedMark();

    Inject<LanguageManager> languageManager;
};

/// Nothing for a single piece.
std::string CountSuffix(LanguageManager& language, std::int64_t count);

}
