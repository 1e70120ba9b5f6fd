#pragma once

#include "App/Common/Api/Response/StorySpecial.h"
#include "App/CommonUI/StoryCells/MainOtherStoryCellItem.h"

namespace App::Collection
{

using ReadAction = std::function<void(const std::string& specialStoryCd, Ref<MainOtherStoryCellItem> cell)>;

class SubStoryModalContentItem : public Component
{
public:
    /// One cell for each sub-story, in master order, period or not.
    void Initialize(const std::vector<Api::StorySpecialMst::SpecialStory>& subStories,
                    const Api::StoryListSpecial& owned, const ReadAction& readAction);

    Ref<MainOtherStoryCellItem> cellItemBase;
    Ref<SceneObject> cellItemParent;
};

/// The parts of a story that groups several.
class SubStoryModalController : public Component
{
public:
    static Node Make();

    void Show(const std::string& title, const std::vector<Api::StorySpecialMst::SpecialStory>& subStories,
              const Api::StoryListSpecial& owned, ReadAction readAction, Action closeEndAction);
    /// The action replaces the one given at `Show`.
    void Close(Action closeEndAction);

    Ref<SubStoryModalContentItem> baseContentObject;

private:
    Inject<CommonModalController> commonModalController;
};

/// Fills a story cell: its texts, and whether it is owned and unread.
void SetupStoryCell(MainOtherStoryCellItem& cell, const Api::StorySpecialMst::SpecialStory& story, bool isOwned,
                    bool isUnread, std::int64_t openedAt);

}
