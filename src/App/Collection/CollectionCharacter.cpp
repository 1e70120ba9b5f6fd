/*
 * Sets the figure and the background for a character code, leaving the figure inactive and
 * skipping the wait for the common entry.
 */
#include "App/Collection/CollectionCharacter.h"

#include "App/Common/Api/Response/Chara.h"

namespace App::Collection
{

// The arguments are held by value, as the routine goes on after its caller's expression has ended.
Routine ShowCollectionCharacter(Ref<CharacterViewController> view, Ref<SelectCharaBg> background, std::string charaCd)
{
    const bool isCommon = charaCd == Api::CharaMst::CommonCharaCd;
    view->Owner()->SetActive(!isCommon);
    if (!isCommon)
    {
        view->Show(charaCd, EyeBlinkState::Blink);
        // The Ref is tested before IsReady, so the wait does not call into a view that has gone.
        co_await Until([view] { return view && view->IsReady(); });
    }
    background->SetCharaCd(charaCd);
}

}
