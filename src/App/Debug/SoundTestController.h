/*
 * Pairs three play handlers, for music, effects and voices, with a package field and a code field
 * each. The static functions join such a pair into one cue name and need no controller to do it.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace Engine
{
class InputField;
}

namespace Vestra::ResourceData
{
class ManifestManager;
}

namespace App::Common::ResourceDataRequest
{
enum class Package;
}

namespace Vestra::Sounds
{
class MiddlewareManager;
}

namespace App::Debug
{

/// Plays any music, effect or voice cue of the story and voice packages by its sheet and name.
class SoundTestController : public Component
{
public:
    /// "{package}_BGM/{code}", "{package}_SE/{code}" and "VOICE_{package}/{code}".
    static std::string BgmCueName(std::string_view package, std::string_view code);
    static std::string SeCueName(std::string_view package, std::string_view code);
    // Voice names put the package behind the prefix instead of before it: package "A" with code
    // "B" gives "VOICE_A/B", where music gives "A_BGM/B".
    static std::string VoiceCueName(std::string_view package, std::string_view code);

    void OnClickPlayBgm();
    void OnClickPlaySe();
    void OnClickPlayVoice();
    void OnClickStopBgm();
    void OnClickStopVoice();

    // Package and code stay in separate fields because the cue name functions take them apart and
    // add the separators themselves.
    Ref<InputField> bgmPackageField;
    Ref<InputField> bgmCodeField;
    Ref<InputField> sePackageField;
    Ref<InputField> seCodeField;
    Ref<InputField> voicePackageField;
    Ref<InputField> voiceCodeField;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // A routine, so it can wait over several frames without blocking the screen.
    Routine Setup();
    void Register(const std::string& sheet, Common::ResourceDataRequest::Package kind);

    Inject<ICommonUIManager> commonUIManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<Vestra::Sounds::MiddlewareManager> middlewareManager;
    Inject<Vestra::ResourceData::ManifestManager> manifestManager;
};

}
