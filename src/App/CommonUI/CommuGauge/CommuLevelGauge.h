#pragma once

#include "App/Common/Api/Response/Commu.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Tween.h"
#include "Engine/Render/Texture.h"

namespace App::CommonUI
{

/// A character's commu level, and the way to the next one.
class CommuLevelGauge : public Component
{
public:
    static constexpr char LevelMaxRequiredText[] = "0";

    /// 132 high, and any width from 480. It has no panel of its own.
    static Node Make();

    void SetCommuLevelGauge(const Api::CommuMst& commuMst, const Api::CommuMst::Chara& commuCharaMst,
                            const Api::CommuCharaStatus& commuStatus, TexturePtr nameTexture,
                            const std::string& charaCd, const std::string& commuCharaLimitbreak,
                            std::int64_t timestamp);
    /// Counts the added points up. It runs to its end even if the gauge is hidden meanwhile.
    void SetCommuLevelGaugeAnimation(const Api::CommuMst& commuMst, int totalCommuP, int addCommuP,
                                     const std::string& charaCd, TexturePtr nameTexture,
                                     const std::string& commuCharaLimitbreak, std::int64_t timestamp,
                                     Action endAction = {});
    void SetGauge(const Api::CommuMst& commuMst, const std::string& levelPatternCd, int commuPoint, bool isLevelUp,
                  const std::string& charaCd, const std::string& commuCharaLimitbreak, std::int64_t timestamp);

    Ref<CommonText> commuLevelText;
    Ref<CommonText> commuRequiredText;
    Ref<Image> commuPointBarImage;
    Ref<SceneObject> commuPointBarMax;
    /// The points still needed beside their label, which the cap leaves without a next level to name.
    Ref<SceneObject> commuRequiredRow;
    Ref<RawImage> nameImage;
    Ref<SceneObject> levelUp;

private:
    int oldCommuLevel = 0;
    Tween counting;
};

/// The heart that bears a level's number, 132 square.
Node CommuLevelHeart(Ref<CommonText>& levelText);

}

namespace App
{
using CommonUI::CommuLevelGauge;
using CommonUI::CommuLevelHeart;
}
