/*
 * Declares two dialog contents that are built with Make and then filled once by Initialize. Both
 * only set texts and pictures; neither handles buttons or opens a frame, which is left to the code
 * that shows them.
 */
#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Present.h"
#include "App/CommonUI/StoryWidgets/StoryProgress.h"
#include "App/StoryScene/Chapters/UserChapterStatus.h"

// The contents of the story list's two small dialogs.
namespace App::StoryScene
{

class RereadConfirmModal : public Component
{
public:
    static Node Make();

    void Initialize(RouteType::Route route, int chapterNumber);

    Ref<ChapterToggle> chapterToggle;
    Ref<CommonText> titleText;
    Ref<CommonText> messageText;

private:
    Inject<LanguageManager> language;
};

/// The present for reading a chapter to its end.
class CompleteBonusConfirmModal : public Component
{
public:
    // The present master is searched first, and its entry's type decides which one of the other
    // three is searched for the name and picture code.
    struct Masters
    {
        Api::PresentMst presentMst;
        Api::CardMst cardMst;
        Api::AvatarMst avatarMst;
        Api::ItemMst itemMst;
    };

    static Node Make();

    /// `host` loads the picture.
    void Initialize(const UserChapterStatus& status, const IMissionInfo& bonus, const Masters& masters,
                    Component& host);

    Ref<RawImage> iconImage;
    Ref<CommonText> itemNameText;
    Ref<CommonText> messageText;

private:
    /// Gives its name.
    std::string ShowPresent(const Api::PresentMst::Present& present, const Masters& masters, Component& host);
    // Its body stands in the .cpp file, so it can be instantiated only there.
    template <class Loader>
    void LoadIcon(const std::string& code, Component& host);

    Inject<PackageDataManager> packages;
    Inject<LanguageManager> language;
};

}
