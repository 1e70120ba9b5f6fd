#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/CharaAnnounce.h"
#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

namespace App::CommonUI::StoryCells
{
class MainOtherStoryCellItem;
}

namespace App::CharaAnnouncePage
{

class CharaAnnounceCharaDetailModalContent : public Component
{
public:
    Routine Initialize(Api::CharaMst::Chara chara);

    Ref<RawImage> charaDetailImage;
    std::vector<Ref<CommonButton>> voiceButtonList;

private:
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
};

/// The announced character's picture and voice lines.
class CharaAnnounceCharaDetailModalController : public Component
{
public:
    static Node Make();

    /// Opens once the picture is there. Its close stops the voice.
    Routine Show(std::string title, Api::CharaMst::Chara chara);

    Ref<CharaAnnounceCharaDetailModalContent> content;

private:
    Inject<CommonModalController> frame;
    Inject<SystemSoundManager> sound;
    Inject<ICommonUIManager> ui;
};

class CharaAnnouncePrologueModalContent : public Component
{
public:
    Ref<SceneObject> outlineObject;
    Ref<CommonText> outlineText;
    Ref<ScrollRect> scrollView;
    Ref<SceneObject> cellParent;
    Ref<CommonUI::StoryCells::MainOtherStoryCellItem> cellTemplate;
};

/// The stories that lead up to the announced one.
class CharaAnnouncePrologueModalController : public Component
{
public:
    /// Gets the story's ticket; the dialog has closed by then.
    using ReadAction = std::function<void(std::string ticketCd)>;

    static Node Make();

    void SetupModal(const Api::CharaAnnounce& announce, const Api::StorySpecialMst& specialMst, std::int64_t now,
                    ReadAction onRead);
    void Show();
    void Close(Action callback = {});
    /// 1 is the top.
    float ScrollPosition() const;
    void SetScrollPosition(float position);

    Ref<CharaAnnouncePrologueModalContent> content;

private:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    Ref<CharaAnnouncePrologueModalContent> shown;
};

}
