#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

#include <array>
#include <cstdint>

namespace App::MissionScene
{

/// What the gauge of a parameter mission shows for the points gained against those required.
struct GaugeReading
{
    float ratio = 0;
    /// The whole percentage, 0 to 100.
    int percent = 0;
    /// How many of the ones, tens and hundreds digits show.
    int digitCount = 1;
    /// The points still to gain; 0 once the condition holds.
    std::int64_t missing = 0;

    /// Nothing required is a full gauge.
    static GaugeReading Of(std::int64_t points, std::int64_t required);
};

/// The progress of a parameter mission: a filled bar, its percentage in picture digits and what is still missing.
class GaugeView : public Component
{
public:
    static constexpr const char* NumberSpriteFormat = "mission_num_{}";

    struct LocalizeKey
    {
        static constexpr const char* ClearPoint = "STORY_MISSION_CLEAR_POINT";
        static constexpr const char* ConditionSatisfy = "STORY_MISSION_PARAMETER_CONDITION_SATISFY";
    };

    void SetRatio(std::int64_t points, std::int64_t required);

    Ref<Image> gaugeImage;
    Ref<CommonText> statusText;
    /// Ones, tens and hundreds.
    std::array<Ref<AtlasImage>, 3> numberImageList;

private:
    Inject<LanguageManager> language;
};

/// The mini-game button's stamina, on a scale of 100 that it may run over.
class MinigameButtonView : public Component
{
public:
    static constexpr int StaminaScale = 100;

    struct LocalizeKey
    {
        static constexpr const char* NumSeparator = "NUM_SEPARATOR";
        static constexpr const char* MaxOverSeparator = "STAMINA_MAX_OVER_SEPARATOR";
    };

    void SetStamina(int current);

    Ref<CommonText> staminaText;
    Ref<Image> staminaGauge;

private:
    Inject<LanguageManager> language;
};

}
