#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Api/Response/Voice.h"
#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/CommonUI/StoryComplete/StoryCompleteHeader.h"
#include "App/CommonUI/Theme/Style.h"
#include "Engine/Core/SceneObject.h"

namespace App::Collection
{

class CollectionSavedStorySceneController;

/// What a completion screen needs: the character master and, for some kinds, the story voices.
class SavedStorySceneContext : public Component
{
public:
    void Initialize();
    std::optional<std::string> FindCharaFullName() const;
    std::optional<std::string> FindCharaName() const;
    /// The chapter line of the kind; empty for an ending and any kind it does not know.
    std::string GetChapterText() const;

    std::string TicketCode;
    std::string CharaCode;
    std::string StoryType;
    bool IsReady = false;

protected:
    void OnDestroyed() override;

private:
    Routine Load();

    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<ApiRequestManager> api;
    std::optional<Common::Api::CharaMst> charaMst;
    std::vector<Package> loadPackageList;
};

/// The character's face, which says a line when tapped.
class SavedStoryCompleteFaceButton : public Component
{
public:
    Routine Setup(std::optional<Common::Api::VoiceMst::Voice> voiceRecord, std::string charaCd);
    void PlayVoice();

    Ref<CommonButton> button;
    Ref<RawImage> faceImage;
    bool IsReady = false;

private:
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    std::optional<Common::Api::VoiceMst::Voice> voice;
};

/// A small plate of who and which chapter; either text may be left out of its template.
class SavedStoryCompleteHeader : public Component
{
public:
    void Setup(const std::string& name, const std::string& chapter);

    Ref<CommonText> characterName;
    Ref<CommonText> chapterNo;
};

/// The screen after a replayed story: what was read, and the way back to the saved stories.
class SavedStoryCompleteController : public Component
{
public:
    /// Each kind but premium has one of these.
    static Node Make(Backdrop backdrop);

    void Initialize(Common::Api::StorySpecialMst::SpecialStory story,
                    Ref<CollectionSavedStorySceneController> savedStoryScene);
    void OnBackScene();

    Ref<CommonText> leadText;
    Ref<CommonButton> backButton;
    Ref<StoryCompleteHeader> storyCompleteHeader;
    Ref<SavedStorySceneContext> sceneContext;

protected:
    /// Before the fade-in.
    virtual Routine Describe(Common::Api::StorySpecialMst::SpecialStory story);
    /// After it.
    virtual void OnFadedIn();

    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
    Inject<SystemSoundManager> sound;

private:
    Routine Setup(Common::Api::StorySpecialMst::SpecialStory story);

    Inject<PanelChallengeModelessController> panelChallengeModelessController;
    Ref<CollectionSavedStorySceneController> savedStoryScene;
};

/// A premium story's screen: the character's face and a line of thanks.
class PremiumSavedStoryCompleteController : public SavedStoryCompleteController
{
public:
    static Node Make();

    Ref<CommonText> serifText;
    Ref<SavedStoryCompleteFaceButton> faceButton;
    /// Names the speaker of the line.
    Ref<SavedStoryCompleteHeader> speakerHeader;

protected:
    Routine Describe(Common::Api::StorySpecialMst::SpecialStory story) override;
    void OnFadedIn() override;
};

/// The lead text's key and the header's emblem of a kind.
struct SavedStoryCompleteLook
{
    std::string_view leadKey;
    StoryCompleteType headerStyle = StoryCompleteType::NormalCommon;
};

SavedStoryCompleteLook SavedStoryCompleteLookOf(std::string_view storyType);

}
