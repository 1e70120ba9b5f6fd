#pragma once

#include "App/Common/Api/Response/Letter.h"
#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Events/EventBonus.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/EventBonusList/EventBonusListCells.h"
#include "App/EventBonusList/EventBonusListRows.h"

namespace App::CommonUI
{
class LetterDetailPopupController;
}

namespace App::Common::StoryPlayer
{
class CommonStoryPlayerController;
}

namespace App::EventBonusList
{

/// The texts of a list's reward cells.
struct RewardCellKeys
{
    const char* playStory;
    const char* readLetter;
    /// The count's own line; without one the count joins the name.
    const char* itemNum = nullptr;
};

/// What every bonus list does with its rows: makes them from their templates, fills their reward cells from the
/// masters, and replays a rewarded story or shows a rewarded letter.
class EventBonusListBase : public Component
{
public:
    /// The name of a reward with its count, which never breaks at its spaces.
    static std::string GetItemNameText(const std::string& name, std::int64_t count);

    void OnClickPlayStoryButton(const Common::Api::StorySpecialMst::SpecialStory& story);
    void OnClickReadLetterButton(const Common::Api::LetterMst::Letter& letter);

    Ref<SceneObject> root;
    Ref<CommonUI::LetterDetailPopupController> letterDetailPopup;
    Ref<Common::StoryPlayer::CommonStoryPlayerController> commonStoryPlayer;

protected:
    /// Read once the list's request has succeeded.
    void ReadRecords(Package eventPackage, std::string eventCd, std::vector<Package> packages);

    /// A row, filled but for its picture and cells, which `FillRow` adds.
    Ref<EventBonusListRootCell> CreateRow(const Ref<EventBonusListRootCell>& rowTemplate, const Ref<SceneObject>& page,
                                          const BonusRow& row);
    Routine FillRow(Ref<EventBonusListRootCell> cell, BonusRow row);
    Routine GenerateItemCell(Ref<EventBonusListRootCell> cell, BonusRow row);
    std::string TextOf(const BonusText& text) const;

    RewardCellKeys cellKeys{};
    Common::Events::BonusMasters masters;
    Common::Api::StoryListSpecial storyListSpecial;
    Common::Api::LetterList letterList;
    std::string nickname;

    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packageDataManager;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<SystemSoundManager> sound;

private:
    /// None when the reward's record is missing.
    Ref<EventBonusListAnyCell> MakeCell(const Ref<EventBonusListRootCell>& cell, const Common::Api::EventReward& reward,
                                        const BonusRow& row);
    Routine PlayTalk(std::string ticketCd);
    Routine ReadLetter(Common::Api::LetterMst::Letter letter);
    void OnStoryEnded();

    Package eventPackage = Package::None;
    std::string eventCd;
    std::vector<Package> packages;
};

}
