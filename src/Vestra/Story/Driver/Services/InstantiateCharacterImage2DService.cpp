/*
 * Reads a face atlas into a list of expressions and sets up a character with them, cloned from a
 * template. The small readers throw on bad data, and `ParseCharacterFaceExpression` turns whatever
 * they throw into one warning and an empty result. `ParseFaceAtlasOf` then holds the frames
 * against the real texture. `Instantiate` clones the template only after all of this has worked,
 * so a refused request leaves no object in the scene.
 */
#include "Vestra/Story/Driver/Services/InstantiateCharacterImage2DService.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/Numbers.h"
#include "Engine/Data/Strings.h"

namespace Vestra::Story::Driver::InstantiateCharacterImage2DService
{

namespace
{

/// The parts of a frame's name that come before its expression: character, outfit and pose.
constexpr std::size_t LeadingParts = 3;

// One frame's record as read from the atlas, before `AddFrame` sorts it into an expression.
struct TexturePackInfo
{
    std::string name;
    Rect frame, spriteSourceSize;
    Vec2 sourceSize;
};

// These throw for what is missing or no whole number.

float ReadInteger(const Json& record, std::string_view key)
{
    // A number may also be written as a string, so "128" and 128 read alike.
    const Json& value = record.at(key);
    return static_cast<float>(value.is_string() ? ParseInt(value.get_string()).value() : value.to_number<int>());
}

Vec2 ReadSize(const Json& record)
{
    return {ReadInteger(record, "w"), ReadInteger(record, "h")};
}

Rect ReadRect(const Json& record)
{
    const Vec2 size = ReadSize(record);
    return {ReadInteger(record, "x"), ReadInteger(record, "y"), size.x, size.y};
}

/// A region of the face's texture, which must have texels: one of no size, or reaching before the texture's corner,
/// is damage.
Rect ReadFrame(const Json& record)
{
    const Rect frame = ReadRect(record);
    if (frame.width <= 0 || frame.height <= 0 || frame.x < 0 || frame.y < 0)
        throw std::out_of_range(
            fmt::format("a frame of {} x {} at {}, {}", frame.width, frame.height, frame.x, frame.y));
    return frame;
}

/// Each frame given lies within the texture. A frame that is not given is empty.
bool FitsTexture(const std::vector<FaceExpression>& expressions, const Texture& face)
{
    // `ReadFrame` has already refused negative corners, so just the far edges are left to check.
    const Vec2 size = face.Size();
    const auto fits = [size](Rect frame) {
        // Touching the edge is allowed: x 96 with width 32 fits a texture 128 wide. Empty frames
        // pass because an expression may lack its closed or half-open eyes.
        return frame.IsEmpty() || (frame.Max().x <= size.x && frame.Max().y <= size.y);
    };
    return std::ranges::all_of(expressions, [&](const FaceExpression& expression) {
        return fits(expression.openedUv) && fits(expression.closedUv) && fits(expression.halhUv);
    });
}

// Files a frame under its expression. "a_b_c_smile_big_bl.png" loses its ending and three leading
// parts, "bl" marks the eyes as closed, and the frame becomes `closedUv` of "smile_big". With "bh"
// it would be `halhUv`, and with no marker `openedUv`.
void AddFrame(std::vector<FaceExpression>& expressions, const TexturePackInfo& info)
{
    const std::vector<std::string> parts = Strings::Split(info.name.substr(0, info.name.find('.')), "_");
    std::vector<std::string> nameParts;
    // A marker counts only from the second part after the leading ones. When both markers are
    // present, closed wins.
    bool isClosed = false, isHalf = false;
    for (std::size_t i = LeadingParts; i < parts.size(); ++i)
    {
        if (parts[i] != "bl" && parts[i] != "bh")
            nameParts.push_back(parts[i]);
        else if (i > LeadingParts)
            (parts[i] == "bl" ? isClosed : isHalf) = true;
    }

    const std::string name = Strings::Join(nameParts, "_");
    // Frames of one expression may lie apart in the atlas, so each is looked up by name; a new one
    // goes to the end, which keeps the order of first frames.
    auto expression = std::ranges::find(expressions, name, &FaceExpression::name);
    if (expression == expressions.end())
    {
        // Taken from the first frame met for this expression; later ones leave it as it is. The
        // position is that of the trimmed sprite, but the size is that of the whole source
        // picture.
        const Rect original{info.spriteSourceSize.x, info.spriteSourceSize.y, info.sourceSize.x, info.sourceSize.y};
        // Inserting may move the vector's storage, so the iterator is taken anew from the result.
        expression = expressions.insert(expression, {.name = name, .originalRect = original});
    }
    (isClosed ? expression->closedUv : isHalf ? expression->halhUv : expression->openedUv) = info.frame;
}

}

std::optional<std::vector<FaceExpression>> ParseCharacterFaceExpression(std::string_view faceAtlas)
{
    try
    {
        // `value()` throws when the text does not parse, which leads to the same catch as a
        // missing key.
        const Json atlas = ParseJson(faceAtlas).value();
        std::vector<FaceExpression> expressions;
        for (const auto& [name, record] : atlas.at("frames").as_object())
        {
            AddFrame(expressions, {.name{name},
                                   .frame = ReadFrame(record.at("frame")),
                                   .spriteSourceSize = ReadRect(record.at("spriteSourceSize")),
                                   .sourceSize = ReadSize(record.at("sourceSize"))});
        }
        return expressions;
    }
    catch (const std::exception& error)
    {
        // One bad frame discards the whole atlas, including the expressions already gathered.
        Log::Warning("a face atlas cannot be read: {}", error.what());
        return std::nullopt;
    }
}

std::optional<std::vector<FaceExpression>> ParseFaceAtlasOf(std::string_view faceAtlas, const Texture& face)
{
    auto expressions = ParseCharacterFaceExpression(faceAtlas);
    // A failed parse has logged its own warning, so it is passed on without a second one.
    if (!expressions || FitsTexture(*expressions, face))
        return expressions;
    Log::Warning("a face atlas cannot be read: a frame reaches outside its texture");
    return std::nullopt;
}

Ref<INovelImage> Instantiate(const Request& request)
{
    // The component is looked for on the template first, so that nothing has to be cloned just to
    // find it missing.
    if (!request.textures.face || !request.characterTemplate ||
        !request.characterTemplate->GetComponent<CharacterImage2D>())
        return nullptr;
    auto expressions = ParseFaceAtlasOf(request.faceAtlas, *request.textures.face);
    if (!expressions)
        return nullptr;

    const Ref<SceneObject> object = Engine::Instantiate(request.characterTemplate, request.parent);
    object->SetName(request.imageName);
    object->SetLocalScale(Vec3(1));
    object->SetActive(false);
    const Ref<CharacterImage2D> character = object->GetComponent<CharacterImage2D>();
    SetupCharacter(*character, request.textures, std::move(*expressions), request.sizeCd, request.distance);
    return character;
}

void SetupCharacter(CharacterImage2D& character, const CharacterTextures& textures,
                    std::vector<FaceExpression> expressions, std::string_view sizeCd, int distance)
{
    // `Init` must come first: it hands over the expressions from which the next call picks one by
    // name.
    character.Init(textures, std::move(expressions), sizeCd, distance);
    character.SetExpression("no");
    character.SetEyeBlinkState(EyeBlinkState::Blink);
}

}
