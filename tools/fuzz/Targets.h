#pragma once

#include "tools/fuzz/Device.h"

/// Each target feeds one kind of outside input to the client. The input may be refused; a crash, a hang, an exception
/// or a broken `Require` is a finding.
namespace Fuzz
{

struct Target
{
    std::string_view name;
    void (*run)(Device& device, std::string_view input);
    /// Its inputs are mostly mutated as documents, not as bytes.
    bool takesJson = false;
};

/// Throws for an unknown name.
const Target& FindTarget(std::string_view name);

void Require(bool holds, const char* promise);

// ServerTargets.cpp
void Answer(Device& device, std::string_view input);
void Link(Device& device, std::string_view input);

// StoryTargets.cpp
void Markup(Device& device, std::string_view input);
void Ticket(Device& device, std::string_view input);
void Pvr(Device& device, std::string_view input);
void FaceAtlas(Device& device, std::string_view input);

// AvatarTargets.cpp
void AvatarAtlas(Device& device, std::string_view input);
void Picture(Device& device, std::string_view input);

// EventTargets.cpp
void EventGuide(Device& device, std::string_view input);
void SamplePictures(Device& device, std::string_view input);

// StoreTargets.cpp
void PendingPurchases(Device& device, std::string_view input);

// FileTargets.cpp
void StringTable(Device& device, std::string_view input);
void PreferenceFiles(Device& device, std::string_view input);
void CacheFiles(Device& device, std::string_view input);

}
