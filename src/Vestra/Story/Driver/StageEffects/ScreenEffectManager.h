#pragma once

#include "Engine/Core/SceneObject.h"

namespace Vestra::Story::Driver
{

template <class Controller>
class IScreenEffectManager
{
public:
    virtual ~IScreenEffectManager() = default;

    /// The live effect of that key, made in place of any other if need be. Empty for an unknown key.
    virtual Ref<Controller> Add(const std::string& key) = 0;
    virtual void RemoveAll() = 0;
};

template <class Controller>
class AbstractScreenEffectManager : public Component, public IScreenEffectManager<Controller>
{
};

template <class Controller>
struct ScreenEffectInfo
{
    std::string key;
    /// On a template.
    Ref<Controller> controller;
};

/// Keeps at most one full-screen effect of its kind alive.
template <class Controller>
class ScreenEffectManager : public AbstractScreenEffectManager<Controller>
{
public:
    Ref<Controller> Add(const std::string& key) override
    {
        if (live && live->key == key)
            return live;
        const auto info = std::ranges::find(effectInfoList, key, &ScreenEffectInfo<Controller>::key);
        if (key.empty() || info == effectInfoList.end())
            return nullptr;
        RemoveAll();
        return CreateNewObject(*info);
    }

    void RemoveAll() override
    {
        if (live)
            Destroy(live->Owner());
        live = nullptr;
    }

    Ref<SceneObject> root;
    std::vector<ScreenEffectInfo<Controller>> effectInfoList;

private:
    Ref<Controller> CreateNewObject(const ScreenEffectInfo<Controller>& info)
    {
        live = Instantiate(info.controller, root);
        live->Init(info.key);
        live->Owner()->SetName(info.key);
        return live;
    }

    Ref<Controller> live;
};

}
