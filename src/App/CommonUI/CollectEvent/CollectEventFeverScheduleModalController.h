#pragma once

#include "App/Common/Api/Response/CollectMst.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::CommonUI::CollectEvent
{

using Fever = Common::Api::CollectMst::CollectEvent::Fever;

/// One fever period: what it raises, and when.
class CollectEventFeverScheduleCell : public Component
{
public:
    static constexpr char FeverStory[] = "collect_icon_fever{0}_story";
    static constexpr char FeverMinigame[] = "collect_icon_fever{0}_minigame";
    static constexpr char FeverDouble[] = "collect_icon_fever{0}_double";

    struct LocalizeKey
    {
        static constexpr const char* Format = "COLLECT_EVENT_FEVER_MODAL_PERIOD_FORMAT";
        static constexpr const char* TimeFormat = "COLLECT_EVENT_FEVER_SCEDULE_MODAL_TIME_FORMAT";
    };

    /// The icon's sprite for a fever of that type, or none for a type without an icon.
    static std::optional<std::string> IconSpriteName(Fever::FeverType type, int coefficientStory,
                                                     int coefficientMinigame);

    void SetUp(Fever::FeverType type, int coefficientStory, int coefficientMinigame, std::int64_t startedAt,
               std::int64_t endedAt);

    Ref<AtlasImage> feverIcon;
    Ref<CommonText> scheduleText;

private:
    Inject<LanguageManager> languageManager;
};

class CollectEventFeverScheduleModalContent : public Component
{
public:
    Ref<SceneObject> cellParent;
    Ref<CommonText> topText;
    Ref<CommonText> bottomText;
};

/// The collect event's fever periods, when the story or the mini-game give more items.
class CollectEventFeverScheduleModalController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr const char* ModalTitle = "COLLECT_EVENT_FEVER_MODAL_TITLE";
        static constexpr const char* TopTextFormat = "COLLECT_EVENT_FEVER_MODAL_TOP_TEXT";
        static constexpr const char* BottomTextFormat = "COLLECT_EVENT_FEVER_MODAL_BOTTOM_TEXT";
    };

    static Node Make();

    /// The cells are made on the first call only: later calls show them again and leave the list alone.
    void SetupToShow(const std::vector<Fever>& feverList, const std::string& itemName);

    Ref<CollectEventFeverScheduleCell> cellBase;
    Ref<CollectEventFeverScheduleModalContent> modalContent;

private:
    Inject<LanguageManager> languageManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonModalController> commonModalController;
    bool isFirst = true;
};

}

namespace App
{
using CommonUI::CollectEvent::CollectEventFeverScheduleModalController;
}
