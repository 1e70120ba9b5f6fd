/*
 * Shows the parts of a grouped story as a list of cells in a large modal. Make builds a hidden
 * content template with one hidden cell in it; Show has the modal set up content from that
 * template, and Initialize clones the cell once per sub-story. Taps on owned cells go to the read
 * action given to Show. SetupStoryCell does the filling and is also declared for use outside the
 * modal.
 */
#include "App/Collection/SubStoryModalController.h"

#include "App/Common/UI/UI.h"
#include "App/CommonUI/Theme/Theme.h"

namespace App::Collection
{

void SetupStoryCell(MainOtherStoryCellItem& cell, const Api::StorySpecialMst::SpecialStory& story, bool isOwned,
                    bool isUnread, std::int64_t openedAt)
{
    cell.SpecialStoryMst = story;
    cell.SetInteractable(isOwned);
    cell.newIcon->SetActive(isOwned && isUnread);
    // Keeps the latest time the cell has been given, so passing 0 for an unowned story changes
    // nothing: 50 followed by 0 stays 50.
    cell.OpenedAt = std::max(cell.OpenedAt, openedAt);
    cell.titleText->SetText(story.title);
    cell.situationText->SetText(story.get_situation);
}

void SubStoryModalContentItem::Initialize(const std::vector<Api::StorySpecialMst::SpecialStory>& subStories,
                                          const Api::StoryListSpecial& owned, const ReadAction& readAction)
{
    // The base cell serves only as a pattern. It stays hidden, and each clone is switched on by
    // itself.
    cellItemBase->Owner()->SetActive(false);
    for (const auto& story : subStories)
    {
        const auto cell = Instantiate(cellItemBase, cellItemParent);
        cell->Owner()->SetActive(true);
        cell->Owner()->SetName("SubStory_" + story.special_story_cd);
        const auto info = std::ranges::find(owned.story_list, story.special_story_cd,
                                            &Api::StoryListSpecial::SpecialInfo::special_story_cd);
        const bool isOwned = info != owned.story_list.end();
        // The isOwned tests come first because info is the end iterator for an unowned story and
        // must not be dereferenced.
        SetupStoryCell(*cell, story, isOwned, isOwned && !info->ReadFlg(), isOwned ? info->opened_at : 0);
        // An unowned cell gets no handler. The handler holds its own copy of the code, as the
        // sub-story list may be gone by the time of the tap.
        if (isOwned)
            cell->readButton->onClick.Add(
                Guard(cell, [cell, readAction, code = story.special_story_cd] { readAction(code, cell); }));
        cell->readButton->Owner()->SetActive(true);
        cell->detailButton->Owner()->SetActive(false);
    }
}

Node SubStoryModalController::Make()
{
    return Build<SubStoryModalController>([](SubStoryModalController& c) {
        return Node().Template(
            c.baseContentObject, Build<SubStoryModalContentItem>([](SubStoryModalContentItem& content) {
                const Node cells = Column({.spacing = Space::S}).Into(content.cellItemParent);
                // The stories read from the top, whatever room is left below them.
                return Theme::DialogContent(cells, Spacer().Grow(),
                                            MainOtherStoryCellItem::Make().Hidden().Into(content.cellItemBase));
            }));
    });
}

void SubStoryModalController::Show(const std::string& title,
                                   const std::vector<Api::StorySpecialMst::SpecialStory>& subStories,
                                   const Api::StoryListSpecial& owned, ReadAction readAction, Action closeEndAction)
{
    commonModalController->SetupBegin(ButtonLayout::None, title,
                                      {.showCloseButton = true, .closeEndAction = std::move(closeEndAction)});
    const auto content = commonModalController->SetupViewContent(ModalSize::Large, baseContentObject);
    // Needs the content that the setup has just returned, and runs before Show so that the modal
    // opens with its cells in place.
    content->Initialize(subStories, owned, readAction);
    commonModalController->Show();
}

void SubStoryModalController::Close(Action closeEndAction)
{
    commonModalController->Close(std::move(closeEndAction));
}

}
