/*
 * Loads a character's image and shows it under the view's parent node. The three show methods meet
 * in `StartLoad`, which queues a `Load` routine behind the newest load of any view. `Load` brings
 * in the package, creates the image, gives the package back and only then replaces the previous
 * image. `isFinishing` is false from the start of a load until the view's latest request is done.
 */
#include "App/CommonUI/CharacterView/CharacterViewController.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "Engine/Data/Strings.h"
#include "Engine/UI/Node.h"
#include "Vestra/Story/Corvalis/ImageLoaders/CharacterImageLoader.h"
#include "Vestra/Story/Driver/Images/CharacterImage2D.h"

namespace App::CommonUI
{

namespace
{

using Vestra::Story::Corvalis::CharacterImageLoaderFactory;

constexpr char DefaultExpressionCode[] = "no";
constexpr char UnderScore[] = "_";
constexpr std::size_t ImageNameParts = 3;

/// The newest load of any view: every view loads and unloads the same package, so loads take turns.
struct CharacterLoads : Object
{
    RoutineHandle newest;
};

Node CharacterViewLayout(CharacterViewController& c)
{
    return Node().Name("CharacterView").Add(Node().Into(c.characterImageParent));
}

}

void CharacterViewController::OnCreated()
{
    // A factory that is already set is kept.
    if (!characterImageLoaderFactory)
        characterImageLoaderFactory = Owner()->GetOrAddComponent<CharacterImageLoaderFactory>();
}

void CharacterViewController::OnFrame()
{
    // `alpha` can be written directly: the change reaches the image on the next frame, and an
    // unchanged value costs only this comparison.
    if (alpha != beforeAlpha)
        ApplyAlpha();
}

void CharacterViewController::Show(const std::string& charaCd, EyeBlinkState eyeBlinkState,
                                   const std::string& originalCharaCd)
{
    // An empty code just hides the parent. The loaded image is kept, and `isFinishing` turns true
    // at once.
    if (charaCd.empty())
    {
        if (characterImageParent)
            characterImageParent->SetActive(false);
        isFinishing = true;
        return;
    }
    // `originalCharaCd` only decides which partitions are loaded; image, expression and offset
    // still come from `charaCd`.
    StartLoad(originalCharaCd.empty() ? charaCd : originalCharaCd, CharaImageName::GetInfo(charaCd),
              {.eyeBlinkState = eyeBlinkState});
}

void CharacterViewController::ShowCustom(const std::string& charaCd, std::string imageName, std::string expression,
                                         CharacterViewOptions options)
{
    // The caller picks image and expression, but the offset remains the one in the table for
    // `charaCd`.
    StartLoad(charaCd, {std::move(imageName), std::move(expression), CharaImageName::GetInfo(charaCd).offsetY},
              std::move(options));
}

void CharacterViewController::ShowCustomCode(const std::string& charaCd, std::string_view charaImageCd,
                                             CharacterViewOptions options)
{
    const std::vector<std::string> parts = Strings::Split(charaImageCd, UnderScore);
    // The first three parts name the image and the rest the expression: "1_7_1_sm" gives "1_7_1"
    // and "sm", and "1_7_1" gets the default "no". The minimum keeps the iterator in range when a
    // code has fewer parts.
    const auto split = parts.begin() + std::min(parts.size(), ImageNameParts);
    const std::vector<std::string> name(parts.begin(), split), expression(split, parts.end());
    ShowCustom(charaCd, Strings::Join(name, UnderScore),
               expression.empty() ? DefaultExpressionCode : Strings::Join(expression, UnderScore), std::move(options));
}

void CharacterViewController::StartLoad(std::string charaCd, CharaImageInfo info, CharacterViewOptions options)
{
    if (characterImageParent)
        characterImageParent->SetActive(true);
    isFinishing = false;
    RoutineHandle& newest = Service<CharacterLoads>().newest;
    // `Load` takes the previous handle by value, so it must start before `newest` is overwritten;
    // in the other order it would be given its own handle to wait for. The request number lets it
    // tell later whether a newer load has begun.
    loading = StartRoutine(Load(newest, ++lastRequest, std::move(charaCd), std::move(info), std::move(options)));
    newest = loading;
}

Routine CharacterViewController::Load(RoutineHandle earlier, int request, std::string charaCd, CharaImageInfo info,
                                      CharacterViewOptions options)
{
    // The package holds one character's partitions at a time, and another view's unload would take them away.
    if (earlier.IsRunning())
        co_await earlier;

    // A view that is hidden or destroyed meanwhile must not leave those partitions in the next load's way.
    ScopeExit abandoned(Bind(Ref(packageDataManager.Get()), [](PackageDataManager& packages) {
        packages.UnloadPackage({Package::TextureStoryChara});
    }));
    co_await packageDataManager->LoadPackageCoroutine(Package::TextureStoryChara,
                                                      packageDataManager->GetTextureStoryCharaPartitionList(charaCd));
    characterImageLoaderFactory->SetPackageDataRequest(packageDataManager->FindPackage(Package::TextureStoryChara),
                                                       true);
    const auto loader =
        characterImageLoaderFactory->Create(info.imageName, options.distance, options.size, characterImageParent);
    loader->Load();
    // The package must stay until the loader is done, since the image is still being read from it.
    co_await While([loader] { return loader->IsLoading(); });
    // The normal path unloads on the next line, so the guard is called off to avoid a second
    // unload.
    abandoned.Dismiss();
    co_await packageDataManager->UnloadPackageCoroutine({Package::TextureStoryChara});

    // The old image stays up to this point, so the view does not go blank while the new one loads.
    UnloadCharacterImage();
    imageLoader = loader;
    characterImage = loader->Loaded().As<CharacterImage2D>();
    // If loading yields no `CharacterImage2D`, nothing is shown, but the request still finishes
    // and its callback still runs.
    if (characterImage)
    {
        Dress(*characterImage, info, options);
        characterImage->Show();
    }
    // A new image needs the current opacity even when `alpha` has not changed, a case that
    // `OnFrame` passes over.
    ApplyAlpha();
    // With requests 4 and 5 queued, the end of 4 leaves `isFinishing` false until 5 is done. Each
    // still invokes its own callback.
    if (request == lastRequest)
        isFinishing = true;
    Invoke(options.completeCb);
}

void CharacterViewController::Dress(CharacterImage2D& image, const CharaImageInfo& info,
                                    const CharacterViewOptions& options)
{
    SceneObject& object = *image.Owner();
    image.SetExpression(info.expression);
    // Without a sorting order set on the view, the image keeps its own.
    if (sortingOrder != UnsetSortingOrder)
        image.SetSortingOrder(sortingOrder);
    object.SetLayer((characterImageParent ? characterImageParent : Owner())->Layer(), true);
    // The offset applies only when no size was asked for. It is added to the present height, so
    // -123 turns a y of 10 into -113, and dressing the same image twice would move it twice.
    if (options.size.empty())
        object.SetLocalY(object.LocalPosition().y + info.offsetY);
    image.SetEyeBlinkState(options.eyeBlinkState);
}

void CharacterViewController::ApplyAlpha()
{
    // Recorded even without an image, so `OnFrame` does not retry each frame; `Load` applies the
    // opacity once an image arrives.
    beforeAlpha = alpha;
    auto property = Vestra::Story::Driver::ColorProperty::Create();
    property.opacity = alpha;
    if (characterImage)
        characterImage->SetColorProperty(property);
}

void CharacterViewController::UnloadCharacterImage()
{
    // Each field is emptied before its object is cleaned up, so calling this again does nothing.
    // The image is cleared before its loader goes.
    if (const auto image = std::exchange(characterImage, nullptr))
        image->Clear();
    if (const auto loader = std::exchange(imageLoader, nullptr))
        loader->DestroySelf();
}

void CharacterViewController::SetExpression(std::string_view name)
{
    // Without an image the name is dropped, not kept for later: a load takes its expression from
    // its own request.
    if (characterImage)
        characterImage->SetExpression(name);
}

void CharacterViewController::SetDistance(int distance)
{
    if (!characterImage)
        return;
    characterImage->SetCharacterDistance(distance);
    characterImage->SetUpRect();
}

void CharacterViewController::SetEyeBlinkState(EyeBlinkState state)
{
    if (characterImage)
        characterImage->SetEyeBlinkState(state);
}

Node CharacterView()
{
    return Build(CharacterViewLayout);
}

}
