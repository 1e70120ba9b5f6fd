#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/CommonUI/Letter/Letter.h"

/// The first-time tutorials and the letter reading that the story screens share. `host` lies at or below the
/// `StoryDialogs`; it runs the loading, and nothing more happens once it is gone.
namespace App::StoryScene::StoryConst
{

/// A character's introduction of a feature. The texts are keys.
struct Introduction
{
    const char* title;
    const char* message;
    const char* charaCd;
    const char* voiceCd;
};

/// A page of the site's guide. The texts are keys.
struct GuidePage
{
    const char* url;
    const char* title;
};

/// An introduction, and then the offer to look at a guide page.
struct FirstTutorial
{
    FirstTutorialType type;
    Introduction introduction;
    const char* offer;
    ModalSize offerSize;
    GuidePage page;
};

void ShowIntroduction(Ref<Component> host, const Introduction& introduction, Action onNext);
void ShowGuidePage(Ref<Component> host, const GuidePage& page, Action onCloseEnd = {});
/// Either answer saves the first-time flag. Input may still be blocked when `onEnd` runs.
void ShowFirstTutorial(Ref<Component> host, const FirstTutorial& tutorial, Action onEnd);

void ShowTutorialLetterModal(Ref<Component> host, Action onEnd);
void ShowTutorialCardModal(Ref<Component> host, Action onEnd);

/// Marks it read on the server, and then shows it.
void SendReadLetter(Ref<Component> host, Letter letter);
void ShowLetterModal(Ref<Component> host, const Letter& letter);

}
