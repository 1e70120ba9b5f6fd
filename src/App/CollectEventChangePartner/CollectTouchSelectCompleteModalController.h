/*
 * Declares the completion dialog and the content component it fills. The dialog draws no window of
 * its own but drives an injected CommonModalController, and is used in the order SetupBegin,
 * SetupViewContent, Show.
 */
#pragma once

#include "App/Common/Api/Response/CollectUser.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::CollectEventChangePartner
{

class CollectTouchSelectCompleteModalContent : public Component
{
public:
    // SetupLine leaves this picture alone, so it has to be set before SetupViewContent, which
    // hands the content to the frame.
    Ref<RawImage> charaThumbnailImage;
    Ref<CommonText> routeText;
    Ref<CommonText> charaInfoText;
    Ref<SceneObject> CompleteInfoTextObject;
    Ref<SceneObject> CompleteVoteInfoTextObject;
};

/// The chosen route's or home character's first words, with their voice.
class CollectTouchSelectCompleteModalController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char Title[] = "COLLECT_EVENT_CHANGE_PARTNER_COMPLETE_MODAL_TITLE";
        // The same text key as RandomTitle on the page's controller, so rewording it changes both
        // dialogs.
        static constexpr char VoteTitle[] = "COLLECT_EVENT_CHANGE_PARTNER_VOTE_SELECT_MODAL_TITLE_TEXT";
        static constexpr char RouteText[] = "COLLECT_EVENT_CHANGE_PARTNER_COMPLETE_MODAL_ROUTE_TEXT";
        static constexpr char Yes[] = "YES";
    };

    static Node Make();

    void SetupBegin(Action closeAction, bool isVote);
    /// `name` is a route's or a character's.
    void SetupViewContent(const Common::Api::CollectTouchSelect& answer, const std::string& routeName);
    void SetupViewContent(const Common::Api::CollectMypageSelect& answer, const std::string& charaName);
    void Show();
    void CallVoice();
    // The action may be left out; an empty one is then passed on to the frame.
    void Close(Action action = {});

    /// Filled before the frame copies it.
    Ref<CollectTouchSelectCompleteModalContent> content;

    // These three are overwritten by each SetupViewContent, so CallVoice repeats the latest line.
    std::string voiceSheet;
    std::string voiceTagName;
    std::string voiceSheetAndCue;

protected:
    void OnStart() override;

private:
    void SetupLine(const std::string& name, const std::string& message, const std::string& sheet,
                   const std::string& voiceCd);

    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
};

}
