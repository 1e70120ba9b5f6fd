/*
 * Supplies the two pieces an event screen needs for its heading. EventPeriodText picks the end
 * time that applies to the player and returns it as localized text, while EventHeading lays out an
 * empty picture and an empty label. The caller receives references to both and fills them later,
 * so the layout itself reads no event data.
 */
#include "App/ScenarioEvent/ScenarioEventPeriod.h"

#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/ScenarioEvent/ScenarioEventMypageController.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::ScenarioEvent
{

using namespace Theme;

std::string EventPeriodText(const Common::Events::CommonEventManager& events, LanguageManager& language,
                            bool isEventActive)
{
    if (!isEventActive)
        return language.LocalizeText(ScenarioEventMypageController::LocalizeKey::PeriodEndAt);
    // The master's end is the default, which a rookie's own window or the active archive entry
    // replaces. The master is dereferenced first for every kind, so an active event must have one
    // loaded.
    std::int64_t endedAt = events.ScenarioEvent()->ended_at;
    if (events.eventKind == EventKind::RookieEvent)
        endedAt = events.rookieEventManager->rookieUserStatus->ended_at;
    else if (events.eventKind == EventKind::ArchiveEvent)
        endedAt = events.archiveEventManager->archiveEventList->active_event.ended_at;
    return Vestra::Utilities::UnixTime::DateTimeToFormat(
        endedAt, language.LocalizeText(ScenarioEventMypageController::LocalizeKey::PeriodUntilAt));
}

// periodObject refers to the whole row around the label, so a caller can switch the glass panel
// off together with its text.
Node EventHeading(Ref<RawImage>& logo, Ref<CommonText>& period, Ref<SceneObject>& periodObject)
{
    return Column({.spacing = Space::XS},
                  RawPicture()
                      .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); })
                      .Height(96)
                      .Into(logo),
                  Row({.justify = Justify::Center},
                      Backed(Row({.padding = {Space::M, Space::XS}},
                                 Label({}, {.size = TypeSize::Caption, .singleLine = true}).Into(period)),
                             PanelKind::Glass))
                      .Into(periodObject));
}

}
