/*
 * Clones particle templates into numbered slots, in front of and behind the stage, and removes
 * them by slot and key. An object's name is its key, and lookup and removal both go by that name.
 * All changes to the slots end by setting the cameras, so that these run while some slot holds an
 * object.
 */
#include "Vestra/Story/Driver/StageEffects/ParticleManager.h"

namespace Vestra::Story::Driver
{

void ParticleManager::Add(int slot, const std::string& key, std::optional<Vec3> position)
{
    const auto info = std::ranges::find(particleInfoList, key, &ParticleInfo::key);
    if (info == particleInfoList.end() || GetParticle(slot, key))
        return;
    CreateNewObject(slot, *info, position);
    SetCameraActive(true);
}

// Both halves go into the same slot under the same key, so one removal takes them together. The
// template's type picks the pair of cameras.
void ParticleManager::CreateNewObject(int slot, const ParticleInfo& info, std::optional<Vec3> position)
{
    const bool isPerspective = info.type == CameraType::Perspective;
    AddNewObject(slot, info.key, info.frontObject, isPerspective ? persFrontCameraSetting : orthoFrontCameraSetting,
                 position);
    AddNewObject(slot, info.key, info.backObject, isPerspective ? persBackCameraSetting : orthoBackCameraSetting,
                 position);
}

void ParticleManager::AddNewObject(int slot, const std::string& key, const Ref<SceneObject>& original,
                                   const CameraSetting& setting, std::optional<Vec3> position)
{
    if (!original)
        return;
    const SceneObjectPtr object = original->Clone();
    // GetParticle and RemoveIf recognise the object by this name, so it must stay as it is while
    // the object lives.
    object->SetName(key);
    // The clone takes the layer of the root it is about to join, whatever layer its template had.
    object->SetLayer(setting.root->Layer(), true);
    // Only x and y are taken over; z becomes 0. Without a position the clone keeps the template's.
    if (position)
        object->SetLocalPosition({position->x, position->y, 0});
    additiveEffecDict[slot].push_back(setting.root->AddChild(object));
}

void ParticleManager::RemoveAll(int slot)
{
    RemoveIf(slot, [](const std::string&) { return true; });
}

void ParticleManager::RemoveTargetId(int slot, const std::string& key)
{
    RemoveIf(slot, [&](const std::string& name) { return name == key; });
}

// Keeps `key` and clears the rest. With EverySlot, `key` survives in each slot that shows it.
void ParticleManager::RemoveTargetOtherId(int slot, const std::string& key)
{
    RemoveIf(slot, [&](const std::string& name) { return name != key; });
}

void ParticleManager::RemoveIf(int slot, const std::function<bool(const std::string&)>& isUnwanted)
{
    for (auto& [number, objects] : additiveEffecDict)
    {
        if (slot != EverySlot && slot != number)
            continue;
        std::erase_if(objects, [&](const Ref<SceneObject>& object) {
            // Empty references are dropped too, and are tested first because the name can't be
            // read from them.
            const bool goes = !object || isUnwanted(object->Name());
            if (goes)
                Destroy(object);
            return goes;
        });
    }
    CheckParticleListIsBlankToCameraState();
}

// Gives the first match, which is the front half if the template has one, as that is added first.
Ref<SceneObject> ParticleManager::GetParticle(int slot, std::string_view key) const
{
    const auto list = additiveEffecDict.find(slot);
    if (list == additiveEffecDict.end())
        return nullptr;
    const auto found =
        std::ranges::find_if(list->second, [&](const auto& object) { return object && object->Name() == key; });
    return found == list->second.end() ? nullptr : *found;
}

void ParticleManager::CheckParticleListIsBlankToCameraState()
{
    // Removal leaves emptied lists in the map, so the lists have to be tested and not the map
    // itself.
    SetCameraActive(std::ranges::any_of(additiveEffecDict, [](const auto& slot) { return !slot.second.empty(); }));
}

void ParticleManager::SetCameraActive(bool isActive)
{
    // The four are switched together, whichever of them has something to show, and all must have
    // been assigned.
    for (const CameraSetting* setting :
         {&orthoFrontCameraSetting, &orthoBackCameraSetting, &persFrontCameraSetting, &persBackCameraSetting})
        setting->camera->SetEnabled(isActive);
}

}
