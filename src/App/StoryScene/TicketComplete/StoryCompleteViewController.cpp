/*
 * Builds the pages that show what a ticket brought and steps through them one click at a time.
 * Setup resets the state and starts RunSetup, which waits for the scene context, fills the
 * heading, adds a view for what the result contains and shows the first once they are ready. Next
 * then moves through infoViews and tells the caller whether anything is left. Two counters run
 * side by side: infoIndex selects the view, while numInformations counts the single pages still to
 * be seen and decides the button's label.
 */
#include "App/StoryScene/TicketComplete/StoryCompleteViewController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/UI/Modeless/CommonModelessController.h"
#include "App/Common/UI/UI.h"
#include "App/StoryScene/Chapters/UserChapterStatus.h"
#include "Engine/Data/Strings.h"

namespace App::StoryScene
{

namespace
{

// A premium mission wins over the route. A route that is neither A nor B gets the common header.
StoryCompleteType HeaderType(StoryKind kind, RouteType::Route route)
{
    if (kind == StoryKind::MissionPremium)
        return StoryCompleteType::NormalPremium;
    if (route == RouteType::Route::RouteA)
        return StoryCompleteType::NormalRouteA;
    return route == RouteType::Route::RouteB ? StoryCompleteType::NormalRouteB : StoryCompleteType::NormalCommon;
}

}

void StoryCompleteViewController::Setup(Result result, Ref<StorySceneController> controller, bool nextTicketKnown)
{
    infoViews.clear();
    infoIndex = 0;
    isEndOfStory = result.IsStoryEnded();
    isEndOfChapter = result.IsChapterEnd();
    isNextTicketKnown = nextTicketKnown;
    sceneController = std::move(controller);
    // Set before the routine starts, so the caller can wait on IsBusy right after Setup returns,
    // and so that the routine's own reset at its end is not overwritten.
    isBusy = true;
    StartRoutine(RunSetup(std::move(result)));
}

Routine StoryCompleteViewController::RunSetup(Result result)
{
    // The flags read from the context below count only once it has loaded.
    while (!sceneContext->IsReady())
        co_await NextFrame();
    isEpilogue = sceneContext->isEpilogue;
    userStoryList = api->Get<Api::UserStoryList>();

    if (isEpilogue)
        SetupEpilogueHeading();
    else
        SetupChapterHeading(result);

    AddRewardViews(result);
    AddKeepsakeViews(result);
    AddAppealViews(result);
    if (result.LovePointData.IsGained())
        Add(lovePointView).Set(result.LovePointData, LovePMax());
    // An epilogue or the end of the story has nothing ahead to announce, so no closing page is
    // added.
    if (!isEpilogue && !isEndOfStory)
        AddClosingView(result);

    // With no views the second condition holds at once, and only the header is waited for.
    co_await Until([this] {
        return storyCompleteHeader->IsReady() &&
               std::ranges::all_of(infoViews, [](const auto& view) { return view->IsReady(); });
    });

    // The two panels exclude each other: progress is shown only when there is nothing to page
    // through.
    informationPanel->SetActive(!infoViews.empty());
    progressPanel->SetActive(infoViews.empty());
    numInformations = 0;
    // A view may hold several pages, so the sum can exceed the number of views: views with 1 and 2
    // pages give 3.
    for (const auto& view : infoViews)
        numInformations += view->InformationCount();
    if (!infoViews.empty())
        ShowCurrentView();
    // The label depends on numInformations, so this has to come after the sum.
    SetupButton();
    isBusy = false;
}

// An epilogue has no place in the chapter progress, so those rows are hidden. If the story is not
// found, its title is left blank.
void StoryCompleteViewController::SetupEpilogueHeading()
{
    storyCompleteHeader->Setup(StoryCompleteType::NormalPremium, sceneContext->GetCharaFullName().value_or(""),
                               language->LocalizeText("EPILOGUE"));
    for (const auto& row : storyProgressChapterList)
        row->SetActive(false);
    const SpecialStory* story = sceneContext->FindSpecialStoryByTicketCode(sceneContext->ticketCode);
    for (const auto& text : messageTextList)
        text->SetText(language->Format("STORY_COMPLETE_READ_EPILOGUE_SCENE", story ? story->title : ""));
}

void StoryCompleteViewController::SetupChapterHeading(const Result& result)
{
    const RouteType::Route route = RouteType::GetRoute(userStoryList.route);
    storyCompleteHeader->Setup(HeaderType(sceneContext->storyKind, route),
                               sceneContext->GetCharaFullName().value_or(""),
                               language->Format("CHAPTER_NO", sceneContext->chapterNo));
    for (const auto& row : storyProgressChapterList)
        row->Setup(StoryListUtility::GetChapterToggleText(result.chapter_order_no), route, result.ticket_order_no);
    for (const auto& text : messageTextList)
        text->SetText(language->Format("STORY_COMPLETE_READ_SCENE", result.chapter_order_no, result.ticket_order_no));
}

void StoryCompleteViewController::AddRewardViews(const Result& result)
{
    // A completed mission without rewards gets no page.
    if (result.CompletedMissionType != MissionGroupCd::None && !result.MissionCompleteRewards.empty())
        Add(missionRewardView).Setup(result.CompletedMissionType, result.MissionCompleteRewards);
    if (sceneContext->storyKind == StoryKind::MissionPremium)
        Add(savePremiumStoryView).Setup(sceneContext->charaCode);
    if (result.IsGotBothRouteClearBonus())
        Add(bothRouteClearView).Setup("", result.list_both_route_clear_bonus);
    if (result.IsGotRouteClearBonus())
        Add(routeClearView).Setup(sceneContext->route, result.route_clear_bonus);
    if (result.IsGotStill())
        Add(stillView).SetStillCode(result.still_cd);
    if (!result.init_item.empty())
        Add(clearRewardView).Setup(result.init_item);
    // Only the first entry is looked at, and it must have added points.
    if (!result.commu_add_point_list.empty() && result.commu_add_point_list.front().add_commu_p > 0)
    {
        const Api::CommuAddPoint& point = result.commu_add_point_list.front();
        Add(commuPointAddView)
            .Setup(point, sceneController->commuMst, api->Timestamp(),
                   Bind(this, &StoryCompleteViewController::NotifyCommuLevelUp, point));
    }
}

void StoryCompleteViewController::AddKeepsakeViews(const Result& result)
{
    if (isEpilogue)
        Add(saveEpilogueView).SetSaveEpilogueView();
    if (result.IsGotCard())
        Add(cardView).SetCardCode(result.card_cd);

    // Kept in a local because the letter found below points into it.
    const auto letterList = api->Get<Api::LetterList>();
    // A letter that is missing from the player's list gets no page, even if the result reports
    // one.
    if (const auto* info = result.IsGotLetter() ? letterList.GetLetterByLetterCd(result.letter_cd) : nullptr)
        Add(letterView).SetLetterView(Letter(*info, sceneController->letterMst, sceneController->charaMst));
}

void StoryCompleteViewController::AddAppealViews(const Result& result)
{
    if (result.IsGotPovStory())
    {
        if (const SpecialStory* story = sceneContext->FindSpecialStoryByTicketCode(result.his_story_ticket_cd))
            Add(povView).SetTicketCode(*story, result.his_story_commu_info);
    }
    // Advertises the other stories only on the first clear, when clear_count is exactly 1.
    if (result.IsGotRouteClearBonus() && userStoryList.clear_count == 1)
    {
        if (const std::string titles = PovAppealTitles(); !titles.empty())
            Add(povAppealView).SetTicketCode(titles);
    }
    if (result.IsRouteAppeal())
    {
        Add(routeAppealView).Setup(result.route_appeal_name);
        Add(bothRouteClearAppealView).Setup(result.comp_appeal_name);
    }
    // Both pages need both routes cleared. The first is for a result that also brought the ticket,
    // the second for one that did not.
    if (result.IsBothRouteClear() && result.IsGotCompRouteClear())
        Add(bothRouteClearEpilogueGetView).Setup(result.CompStoryTicketCd, sceneContext->charaCode);
    else if (result.IsBothRouteClear())
        Add(bothRouteClearEpilogueAppealView).Setup(sceneContext->charaCode);
}

// Adds at most one page. The epilogue mission comes before the route choice, and that before the
// outline of the next chapter, which after chapter 3 is number 4. If the epilogue mission cannot
// be found, no other page takes its place.
void StoryCompleteViewController::AddClosingView(const Result& result)
{
    if (sceneContext->isEpilogueMission)
    {
        const auto entry =
            std::ranges::find(result.mission_list, MissionGroupCd::Choice_Premier_Route, &Result::Mission::Group);
        const IMissionInfo* mission =
            entry == result.mission_list.end() ? nullptr : sceneContext->GetMissionInfo(entry->mission_cd);
        if (mission)
        {
            Add(epilogueAppealView)
                .Setup(mission->mission_cd, sceneContext->GetLovePoint(), mission->conditions, userStoryList.route);
        }
    }
    else if (sceneContext->isSelectingRoute)
    {
        // The points are crossed, so B goes first to line up with route A's border. With 120
        // points on route A and 80 on B, B holds 120 and A holds 80, and the view receives 120,
        // 80.
        Add(routeView).Setup(result.LovePointData.B, result.LovePointData.A, result.border_love_p_a,
                             result.border_love_p_b, LovePMax());
    }
    else if (isEndOfChapter)
        Add(outlineView).Setup(result.chapter_order_no + 1, result.notice);
}

std::string StoryCompleteViewController::PovAppealTitles() const
{
    std::vector<std::string> titles;
    for (const Chapter& chapter : sceneController->storyListMst.story_list_list)
    {
        // Keeps chapters whose story needs at least PovAppealClearCount clears and is visible.
        // Those without a known special story are dropped below.
        if (chapter.pov.need_count < PovAppealClearCount || !chapter.pov.Visible())
            continue;
        if (const SpecialStory* story = sceneContext->FindSpecialStoryByTicketCode(chapter.sub.ticket_cd))
            titles.push_back(story->title);
    }
    return Strings::Join(titles, language->LocalizeText("STORY_COMPLETE_POV_SEPARATE"));
}

// Gives 0 when the character is not found.
int StoryCompleteViewController::LovePMax() const
{
    const Api::CharaMst::Chara* chara = sceneContext->FindChara();
    return chara ? chara->love_p_max : 0;
}

void StoryCompleteViewController::NotifyCommuLevelUp(const Api::CommuAddPoint& point)
{
    const Api::CommuMst& commuMst = sceneController->commuMst;
    const Api::CommuMst::Chara* commuChara = commuMst.GetCharaByCharaCd(point.chara_cd);
    const Api::CharaMst::Chara* chara = sceneController->charaMst.GetByCharaCd(point.chara_cd);
    if (!commuChara || !chara)
        return;
    // The total already includes the points just added, so the earlier level is found by
    // subtracting them. With a level starting at 100, a total of 120 after adding 30 compares 120
    // with 90 and reports a rise. Rising several levels at once gives one notice, naming the
    // highest.
    const int level = commuMst.GetLevelByCommuPoint(commuChara->level_pattern_cd, point.total_commu_p);
    if (level > commuMst.GetLevelByCommuPoint(commuChara->level_pattern_cd, point.total_commu_p - point.add_commu_p))
    {
        commonModeless->CommuLaunch(language->Format("COMMU_LEVEL_UP_MODELESS_TITLE", chara->chara_name, level),
                                    language->LocalizeText("COMMU_LEVEL_UP_MODELESS_MESSAGE"));
    }
}

// Returns true while there is more to see. With views of 1 and 2 pages the count starts at 3. The
// first click moves to the second view, the second turns its page, and the third finishes it,
// empties infoViews and returns false, at which point the caller leaves the screen.
bool StoryCompleteViewController::Next()
{
    if (!infoViews.empty())
    {
        --numInformations;
        // The index moves only when the view says it is finished. Past the last view the index
        // equals the size, so that view is not hidden and stays on screen while the caller leaves.
        if (infoViews[infoIndex]->Next() && ++infoIndex < infoViews.size())
        {
            infoViews[infoIndex - 1]->Hide();
            ShowCurrentView();
        }
        if (infoIndex == infoViews.size())
            infoViews.clear();
    }
    SetupButton();
    return !infoViews.empty();
}

// Needs infoIndex to be within infoViews; both callers check that first.
void StoryCompleteViewController::ShowCurrentView()
{
    SetOtherButton(*infoViews[infoIndex]);
    infoViews[infoIndex]->Show();
}

void StoryCompleteViewController::SetupButton()
{
    const char* key = "STORY_GO_TO_NEXT_SCENE";
    // On the last page the count is 1, so the button already names where the next click leads.
    // With no pages it is 0 and the same holds.
    if (numInformations > 1)
        key = "STORY_GO_TO_NEXT";
    else if (isEpilogue)
        key = "STORY_GO_TO_CHANGE_PARTNER";
    else if (isEndOfChapter || isEndOfStory || !isNextTicketKnown)
        key = "STORY_GO_TO_SCENE_LIST";
    for (const auto& button : nextButtons)
        button->SetText(language->LocalizeText(key));
}

void StoryCompleteViewController::SetOtherButton(const AbstractInformationView& view)
{
    otherButton->SetActive(static_cast<bool>(view.actionOtherButton));
    if (!view.actionOtherButton)
        return;
    otherButton->SetText(view.actionOtherButtonText);
    // The button is shared by the views, so the previous view's handler has to go first, or one
    // click would run both.
    otherButton->onClick.Clear();
    otherButton->onClick.Add(view.actionOtherButton);
}

}
