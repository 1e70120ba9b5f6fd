/*
 * Assembles one scene from its typed record, the popup JSON and the character master, by handing
 * them to the `Create` function of each part. Nothing is checked here: a part that is missing
 * stays an empty optional or list, and the scene is made all the same.
 */
#include "Vestra/Story/Corvalis/Models/StorySceneData.h"

namespace Vestra::Story::Corvalis
{

StorySceneData StorySceneData::Create(const IScenes& scene, const JsonObject& popupSource,
                                      const Common::ICharaMst& charaMst)
{
    // The initialisers must keep the order in which the struct declares its members. `shakeFlg` is
    // cast without conversion, so the record has to use the numbers of `ShakeType`, 0 to 3.
    return {.code = scene.scene_cd,
            .nextSceneCode = scene.next_scene_cd,
            .autoPlayWaitSeconds = scene.auto_play,
            .effect = ScreenEffect::CreateScreenEffect(scene),
            .windowShake = {.shakeFlg = static_cast<TextWindowShake::ShakeType>(scene.textwindow_shake_flg),
                            .maxWidth = scene.textwindow_shake_max_width,
                            .maxHeight = scene.textwindow_shake_max_height,
                            .duration = scene.textwindow_shake_sec},
            .speech = Speech::Create(scene.scene_cd, scene),
            .characters = Character::Create(scene, charaMst),
            .background = Background::Create(scene.background),
            .bgmData = Bgm::Create(scene),
            .seData = Se::Create(scene),
            .animationEffects = AnimationEffect::Create(scene),
            .popups = Popup::Create(popupSource),
            .choice = Choices::Create(scene),
            .cutInData = CutIn::Create(scene),
            .titleData = Title::Create(scene),
            .particle = scene.particle,
            .weather = scene.weather,
            .movieFileData = MovieFile::Create(scene)};
}

}
