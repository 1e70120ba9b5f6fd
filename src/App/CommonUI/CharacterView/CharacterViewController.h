#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/CharacterView/CharaImageName.h"
#include "Engine/Core/SceneObject.h"
#include "Vestra/Story/Driver/Images/FaceExpression.h"

namespace Vestra::Story::Driver
{
class CharacterImage2D;
class IAsyncLoader;
}

namespace Vestra::Story::Corvalis
{
class CharacterImageLoaderFactory;
}

namespace App::CommonUI
{

using Vestra::Story::Driver::EyeBlinkState;

struct CharacterViewOptions
{
    EyeBlinkState eyeBlinkState = EyeBlinkState::Blink;
    int distance = 0;
    /// Without a size, the character's own vertical offset applies.
    std::string size;
    Action completeCb;
};

/// A character's standing image outside a story. It must be active while it loads, and the old image stays until the
/// new one is there. While it loads, `PackageDataManager::FindPackage<T>` may find nothing.
class CharacterViewController : public Component
{
public:
    static constexpr int UnsetSortingOrder = -1;

    /// The character's usual image; no code shows nothing. `originalCharaCd` names whose files hold it.
    void Show(const std::string& charaCd, EyeBlinkState eyeBlinkState = EyeBlinkState::Blink,
              const std::string& originalCharaCd = {});
    void ShowCustom(const std::string& charaCd, std::string imageName, std::string expression,
                    CharacterViewOptions options = {});
    /// The code is an image name and an expression, as in "1_1_1_sm".
    void ShowCustomCode(const std::string& charaCd, std::string_view charaImageCd, CharacterViewOptions options = {});
    void UnloadCharacterImage();

    void SetExpression(std::string_view name);
    void SetDistance(int distance);
    void SetEyeBlinkState(EyeBlinkState state);

    /// Also true after a load that failed.
    bool IsReady() const { return !loading.IsRunning() || isFinishing; }
    bool HasImage() const { return static_cast<bool>(characterImage); }
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    /// Unless set, the one on its own object.
    Ref<Vestra::Story::Corvalis::CharacterImageLoaderFactory> characterImageLoaderFactory;
    /// Optional.
    Ref<SceneObject> characterImageParent;
    int sortingOrder = UnsetSortingOrder;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override { UnloadCharacterImage(); }

private:
    using CharacterImage2D = Vestra::Story::Driver::CharacterImage2D;

    void StartLoad(std::string charaCd, CharaImageInfo info, CharacterViewOptions options);
    Routine Load(RoutineHandle earlier, int request, std::string charaCd, CharaImageInfo info,
                 CharacterViewOptions options);
    void Dress(CharacterImage2D& image, const CharaImageInfo& info, const CharacterViewOptions& options);
    void ApplyAlpha();

    Inject<PackageDataManager> packageDataManager;
    Ref<Vestra::Story::Driver::IAsyncLoader> imageLoader;
    Ref<CharacterImage2D> characterImage;
    RoutineHandle loading;
    int lastRequest = 0;
    /// The newest request needs no more loading, though a routine still runs.
    bool isFinishing = false;
    float alpha = 1;
    float beforeAlpha = 1;
};

/// A `CharacterViewController`. The figure is as tall as the display, and stands about the node's centre.
Node CharacterView();

}

namespace App
{
using CommonUI::CharacterView;
using CommonUI::CharacterViewController;
using CommonUI::EyeBlinkState;
}
