#pragma once

#include "Engine/Animation/Animator.h"

namespace Vestra::Story::Driver
{

/// A full-screen effect with numbered states, which its object's animator plays.
class ScreenEffectController : public Component
{
public:
    void Init(std::string effectKey) { key = std::move(effectKey); }
    void Play(std::string_view stateName) { simpleAnimation->Play(stateName); }
    /// A number that has no state plays nothing.
    void Play(int effectNo);

    Ref<Animator> simpleAnimation;
    std::string key;
    std::vector<std::string> stateNames;

protected:
    void OnCreated() override;
};

}
