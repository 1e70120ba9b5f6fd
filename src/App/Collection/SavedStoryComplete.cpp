/*
 * Loads, fills and closes the screen shown after a replayed story. The controller's Setup stores
 * the story's codes in the context, waits until the context's Load has set IsReady, awaits the
 * virtual Describe, then fades in and calls OnFadedIn. The premium controller overrides those two
 * steps and adds a face with a voice line, while the sequence stays in the base class. Two tables
 * turn a story kind into its texts, and a kind missing from a table gets empty text.
 */
#include "App/Collection/SavedStoryComplete.h"

#include "App/Collection/CollectionSavedStorySceneController.h"
#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Common/Voice/HardCodeVoice.h"

#include <map>

namespace App::Collection
{

namespace
{

using Type = Api::StorySpecialMst::StoryType;

// Keys and values are views that own no text, so an added entry must use literals or constants
// that outlive the table.
const std::map<std::string_view, std::string_view> ChapterKeys{
    {Type::PRM, "COLLECTION_STORY_SAVED_PREMIUM_END_TITLE"},   {Type::PRL, "COLLECTION_STORY_SAVED_PROLOGUE_END_TITLE"},
    {Type::HIS, "COLLECTION_STORY_SAVED_POV_END_TITLE"},       {Type::EVT, "COLLECTION_STORY_SAVED_EVENT_END_TITLE"},
    {Type::SPE, "COLLECTION_STORY_SAVED_SPECIAL_END_TITLE"},   {Type::EXTRA, "COLLECTION_STORY_SAVED_EXTRA_END_TITLE"},
    {Type::CARD, "COLLECTION_STORY_SAVED_CARD_END_TITLE"},     {Type::EPI, "COLLECTION_STORY_SAVED_EPI_END_TITLE"},
    {Type::EPICMP, "COLLECTION_STORY_SAVED_EPICMP_END_TITLE"},
};

// PRM has no entry, as the premium controller sets its own lead key and header style. An EVT
// story, for example, gets the EVENT_STORY_END lead and the EventCollection header.
const std::map<std::string_view, SavedStoryCompleteLook> Looks{
    {Type::PRL, {"COLLECTION_STORY_SAVED_PROLOGUE_STORY_END", StoryCompleteType::NormalCommon}},
    {Type::HIS, {"COLLECTION_STORY_SAVED_POV_STORY_END", StoryCompleteType::NormalPremium}},
    {Type::EVT, {"COLLECTION_STORY_SAVED_EVENT_STORY_END", StoryCompleteType::EventCollection}},
    {Type::SPE, {"COLLECTION_STORY_SAVED_SPECIAL_STORY_END", StoryCompleteType::NormalPremium}},
    {Type::EXTRA, {"COLLECTION_STORY_SAVED_EXTRA_STORY_END", StoryCompleteType::NormalPremium}},
    {Type::CARD, {"COLLECTION_STORY_SAVED_CARD_STORY_END", StoryCompleteType::Card}},
    {Type::ENDING, {"COLLECTION_STORY_SAVED_ENDING_STORY_END", StoryCompleteType::NormalPremium}},
    {Type::EPI, {"COLLECTION_STORY_SAVED_EPILOGUE_STORY_END", StoryCompleteType::NormalPremium}},
    {Type::EPICMP, {"COLLECTION_STORY_SAVED_EPILOGUE_CMP_STORY_END", StoryCompleteType::NormalPremium}},
};

/// The kinds whose completion may speak.
bool HasStoryVoices(std::string_view type)
{
    return type == Type::EVT || type == Type::PRL || type == Type::PRM || type == Type::HIS;
}

}

SavedStoryCompleteLook SavedStoryCompleteLookOf(std::string_view storyType)
{
    // A kind without an entry gets an empty leadKey and NormalCommon, so callers must test the key
    // before using it.
    const auto found = Looks.find(storyType);
    return found == Looks.end() ? SavedStoryCompleteLook{} : found->second;
}

// The context

void SavedStorySceneContext::Initialize()
{
    // Cleared before the routine starts, so that a waiter can't take a true from an earlier load
    // for this one.
    IsReady = false;
    StartRoutine(Load());
}

Routine SavedStorySceneContext::Load()
{
    IsReady = false;
    Api::CharaMstRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
        co_return; // Not ready: the screen waits behind the error notice.
    charaMst = api->Get<Api::CharaMst>();
    // StoryType must be set before Initialize. An EVT story adds VoiceStory here, a CARD story
    // adds nothing; OnDestroyed later unloads this same list.
    if (HasStoryVoices(StoryType))
        loadPackageList.push_back(Package::VoiceStory);
    co_await packages->LoadPackageCoroutine(loadPackageList, {.autoRegisterVoices = true, .isAutoUnload = true});
    // Set last, because the waiting screen uses charaMst and the packages as soon as this turns
    // true.
    IsReady = true;
}

void SavedStorySceneContext::OnDestroyed()
{
    // Each service is tested first, so that teardown still works when one is no longer there.
    if (packages)
        packages->UnloadPackage(loadPackageList, /*isQueue=*/true);
    if (sound)
        sound->RemoveAllCueSheet();
}

std::optional<std::string> SavedStorySceneContext::FindCharaFullName() const
{
    // Empty for an unknown code and also until Load has stored the master, so callers need a
    // fallback.
    const auto* chara = charaMst ? charaMst->GetByCharaCd(CharaCode) : nullptr;
    return chara ? std::optional(chara->chara_fullname) : std::nullopt;
}

std::optional<std::string> SavedStorySceneContext::FindCharaName() const
{
    const auto* chara = charaMst ? charaMst->GetByCharaCd(CharaCode) : nullptr;
    return chara ? std::optional(chara->chara_name) : std::nullopt;
}

std::string SavedStorySceneContext::GetChapterText() const
{
    const auto found = ChapterKeys.find(StoryType);
    return found == ChapterKeys.end() ? std::string() : language->LocalizeText(found->second);
}

// The face button

Routine SavedStoryCompleteFaceButton::Setup(std::optional<Api::VoiceMst::Voice> voiceRecord, std::string charaCd)
{
    IsReady = false;
    voice = std::move(voiceRecord);
    const std::vector<Package> faces{Package::TextureChara};
    co_await packages->LoadPackageCoroutine(faces, {.isAutoUnload = true});
    packages->UnloadPackage(faces, /*isQueue=*/true);
    // Without the package the face stays unset, but the button is still wired up and becomes
    // ready.
    if (const auto package = packages->FindPackage<Common::ResourceDataRequest::PackageTextureChara>())
        co_await package->LoadCommonThumbnail(faceImage, charaCd);
    button->onClick.Add(Bind(this, &SavedStoryCompleteFaceButton::PlayVoice));
    IsReady = true;
}

void SavedStoryCompleteFaceButton::PlayVoice()
{
    // Without a voice record a tap stays silent.
    if (voice)
        sound->PlayVoice(*voice);
}

// The screens

void SavedStoryCompleteController::Initialize(Api::StorySpecialMst::SpecialStory story,
                                              Ref<CollectionSavedStorySceneController> screen)
{
    savedStoryScene = std::move(screen);
    backButton->onClick.Add(Bind(this, &SavedStoryCompleteController::OnBackScene));
    StartRoutine(Setup(std::move(story)));
}

Routine SavedStoryCompleteController::Setup(Api::StorySpecialMst::SpecialStory story)
{
    // These must be set before the context's Initialize: Load reads StoryType to choose packages,
    // and the name lookups read CharaCode.
    sceneContext->TicketCode = story.ticket_cd;
    sceneContext->CharaCode = story.chara_cd;
    sceneContext->StoryType = story.type;
    sceneContext->Initialize();
    // A failed master request leaves IsReady false, so nothing below runs: no text, no fade-in and
    // no input.
    co_await Until([this] { return sceneContext->IsReady; });

    // Awaited before the fade-in, so that the texts and, for a premium story, the face are in
    // place when the screen appears.
    co_await Describe(story);
    ui->ShowFooter();
    sound->PlayBgm(BgmSoundCd::CollectionSavedStory);
    co_await ui->FadeInAndWait();
    OnFadedIn();
}

Routine SavedStoryCompleteController::Describe(Api::StorySpecialMst::SpecialStory story)
{
    const SavedStoryCompleteLook look = SavedStoryCompleteLookOf(story.type);
    // The empty key of an unlisted kind is caught here and gives a blank lead instead of going to
    // Format.
    leadText->SetText(look.leadKey.empty() ? "" : language->Format(look.leadKey, story.title));
    storyCompleteHeader->Setup(look.headerStyle, sceneContext->FindCharaFullName().value_or(""),
                               sceneContext->GetChapterText());
    // Nothing here waits; co_return makes the body a coroutine, which lets it return a Routine
    // like the premium override that does wait.
    co_return;
}

void SavedStoryCompleteController::OnFadedIn()
{
    // Launched without waiting for it to finish, so input comes back independently of the panel.
    StartRoutine(panelChallengeModelessController->Launch());
    ui->InputOK();
}

void SavedStoryCompleteHeader::Setup(const std::string& name, const std::string& chapter)
{
    if (characterName)
        characterName->SetText(name);
    if (chapterNo)
        chapterNo->SetText(chapter);
}

void SavedStoryCompleteController::OnBackScene()
{
    if (savedStoryScene)
    {
        // The saved-story screen is made active before it handles the back step. This screen's own
        // object is destroyed last, since its members are needed until then.
        savedStoryScene->Owner()->SetActive(true);
        savedStoryScene->OnClickBack();
    }
    Destroy(Owner());
}

Routine PremiumSavedStoryCompleteController::Describe(Api::StorySpecialMst::SpecialStory story)
{
    // The voice is optional: without one, serifText is blank and the face button stays silent, but
    // the face is still loaded. The main header takes the full name, the speaker's plate the short
    // one.
    const auto voice = Common::Voice::HardCodeVoice::FindVoice(HardCodeVoiceKind::Mission_Avatar_PremiumClear,
                                                               sceneContext->CharaCode);
    storyCompleteHeader->Setup(StoryCompleteType::NormalPremium, sceneContext->FindCharaFullName().value_or(""),
                               sceneContext->GetChapterText());
    leadText->SetText(language->Format("COLLECTION_STORY_SAVED_PREMIUM_STORY_END", story.title));
    co_await faceButton->Setup(voice, sceneContext->CharaCode);
    serifText->SetText(voice ? voice->message_text : "");
    speakerHeader->Setup(sceneContext->FindCharaName().value_or(""), sceneContext->GetChapterText());
}

void PremiumSavedStoryCompleteController::OnFadedIn()
{
    // Replaces the base step without calling it, so a premium story launches no challenge panel.
    // The voice line plays once by itself here, after the fade-in, and again on each tap of the
    // face.
    ui->InputOK();
    faceButton->PlayVoice();
}

}
