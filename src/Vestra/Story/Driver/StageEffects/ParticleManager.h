#pragma once

#include "Engine/Render/Camera.h"

#include <map>

namespace Vestra::Story::Driver
{

class IParticleManager
{
public:
    /// In the removing operations.
    static constexpr int EverySlot = -1;

    virtual ~IParticleManager() = default;

    /// Nothing happens for an unknown key, or one that the slot already shows.
    virtual void Add(int slot, const std::string& key, std::optional<Vec3> position = std::nullopt) = 0;
    virtual void RemoveAll(int slot) = 0;
    virtual void RemoveTargetId(int slot, const std::string& key) = 0;
    virtual void RemoveTargetOtherId(int slot, const std::string& key) = 0;
};

class AbstractParticleManager : public Component, public IParticleManager
{
};

/// Puts weather, sparkles and auras before and behind the characters. Its cameras run only while there are any.
class ParticleManager : public AbstractParticleManager
{
public:
    enum class CameraType
    {
        Ortho,
        Perspective
    };

    struct CameraSetting
    {
        Ref<Camera> camera;
        Ref<SceneObject> root;
    };

    struct ParticleInfo
    {
        std::string key;
        CameraType type;
        /// Templates; either may be missing.
        Ref<SceneObject> backObject, frontObject;
    };
    using ParticleInfoList = std::vector<ParticleInfo>;

    void Add(int slot, const std::string& key, std::optional<Vec3> position = std::nullopt) override;
    void RemoveAll(int slot) override;
    void RemoveTargetId(int slot, const std::string& key) override;
    void RemoveTargetOtherId(int slot, const std::string& key) override;
    Ref<SceneObject> GetParticle(int slot, std::string_view key) const;

    CameraSetting orthoFrontCameraSetting, orthoBackCameraSetting, persFrontCameraSetting, persBackCameraSetting;
    ParticleInfoList particleInfoList;

protected:
    void OnStart() override { SetCameraActive(false); }

private:
    /// The one before the stage, then the one behind.
    void CreateNewObject(int slot, const ParticleInfo& info, std::optional<Vec3> position);
    void AddNewObject(int slot, const std::string& key, const Ref<SceneObject>& original, const CameraSetting& setting,
                      std::optional<Vec3> position);
    void RemoveIf(int slot, const std::function<bool(const std::string& key)>& isUnwanted);
    void CheckParticleListIsBlankToCameraState();
    void SetCameraActive(bool isActive);

    std::map<int, std::vector<Ref<SceneObject>>> additiveEffecDict;
};

}
