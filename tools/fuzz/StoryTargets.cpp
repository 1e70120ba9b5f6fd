#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/StoryTicket.h"
#include "Engine/Data/Files.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/TextureStorage.h"
#include "Engine/Scene/Paths.h"
#include "Engine/Text/RichText.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Text.h"
#include "Vestra/Story/Corvalis/ImageLoaders/PvrFile.h"
#include "Vestra/Story/Corvalis/Models/StoryTicket.h"
#include "Vestra/Story/Driver/Services/InstantiateCharacterImage2DService.h"
#include "Vestra/Story/Driver/Stage/CharacterTemplates.h"
#include "Vestra/Story/Driver/Texts/Hyphenator.h"
#include "Vestra/Story/Driver/Texts/NovelString.h"
#include "tools/fuzz/Targets.h"

namespace Fuzz
{

using namespace Vestra::Story::Corvalis;
using namespace Vestra::Story::Driver;
namespace Api = App::Common::Api;

/// A line of a story, all the way to its glyphs.
void Markup(Device& device, std::string_view input)
{
    const NovelString line = NovelString::Create(input, BlackBoard({{"NAME", "小<b>晴"}, {"SELF", "%SELF%"}}));
    const Ref<SceneObject> window = SceneObject::Create("Window");
    const Ref<Text> text = window->AddComponent<Text>();
    const std::string typed = Hyphenator().Format(*text, line.ToString(line.Length() / 2));
    DestroyImmediate(window);
    // Only the end of a frame frees it. Kept till the next input, it would look like a leak and start a slow search.
    device.Step();

    // Names, news and letters reach the engine's own tags as they come.
    for (const std::string& richText : {typed, line.ToString(), std::string(input)})
    {
        RichText::Strip(richText);
        const TextLayout layout(richText, {.truncate = true, .minSize = 20}, {0, 0, 300, 200});
        layout.CaretAt(layout.OffsetAt({100, 100}));
        layout.BoxesOf(1, richText.size());
        Geometry glyphs;
        layout.AddTo(glyphs, 1);
    }
}

void Ticket(Device&, std::string_view input)
{
    static const auto cast =
        ParseRecord<Api::CharaMst>(Files::Read(Paths::ContentFolder() / "server/masters/chara.json").value()).value();
    const std::optional<Json> record = ParseJson(input);
    if (!record || !record->is_object())
        return;
    const auto ticket = StoryTicket::Create(ReadRecord<Api::StoryTicketMst>(*record), record->get_object(), cast);
    if (!ticket)
        return;

    // Scenes may lead round in a circle, so the walk is cut short.
    constexpr int CommandsOfAScene = 60;
    ticket->forceToPause = false;
    ticket->ReserveChoice(static_cast<int>(input.size() % 3));
    for (const StorySceneData& scene : ticket->Scenes())
    {
        ticket->SetSceneCode(scene.code);
        for (int served = 0; served < CommandsOfAScene && !ticket->IsFinished(); ++served)
            ticket->GetCommand();
    }
}

void Pvr(Device&, std::string_view input)
{
    // Asking decodes whatever the graphics device would not.
    if (const TexturePtr texture = ReadPvrTexture(input))
        texture->Storage().IsOpaque();
}

namespace
{

/// As large as a face's texture in the sample, so that the seeds' frames fit in it. It holds no texels.
TexturePtr FaceTexture()
{
    static const TexturePtr texture = Texture::Create(2048, 2048);
    return texture;
}

}

void FaceAtlas(Device& device, std::string_view input)
{
    const Ref<SceneObject> stage = SceneObject::Create("Stage");
    const auto image = InstantiateCharacterImage2DService::Instantiate(
        {.imageName = "1_1_1",
         .distance = 1,
         .sizeCd = "m",
         .characterTemplate = CharacterTemplates::Load(input.size() % 2 ? CharacterTemplates::CharacterTemplateName
                                                                        : CharacterTemplates::UICharacterTemplateName),
         .textures = {.body = Texture::Create(8, 16), .face = FaceTexture()},
         .faceAtlas = input,
         .parent = stage});
    if (const auto character = image.As<CharacterImage2D>())
    {
        character->Show();
        for (const FaceExpression& expression : character->expressions)
        {
            character->SetExpression(expression.name);
            character->SetEyeBlinkState(static_cast<EyeBlinkState>(expression.name.size() % 4));
            device.Step();
        }
    }
    DestroyImmediate(stage);
    device.Step();
}

}
