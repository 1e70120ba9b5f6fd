#pragma once

#include "App/Boot/Boot.h"
#include "Engine/Data/TemporaryFolder.h"
#include "sandbox/Server.h"

namespace Playtest
{

using Sandbox::Preset;

/// The sandbox in this process, and the way to start a client that talks to it.
class LocalServer : public Sandbox::Server
{
public:
    /// Noon of a spring day, so that pictures and tests do not depend on when they are made.
    static constexpr Sandbox::Time FixedTime = 1775016000;

    explicit LocalServer(Sandbox::Options options = {.frozenAt = FixedTime});

    /// Boots the client on the running engine. A device that has never run before becomes a player of that preset.
    void StartClient(Preset preset, App::Boot::Options options);

    /// Whether the sandbox takes the running client's identity, which the debug page can set to any text. The two
    /// below throw when it does not.
    static bool KnowsTheDevice() { return Sandbox::IsIdentity(CurrentIdentity()); }
    /// The state of the running client's player.
    Sandbox::Player Saved() { return World().PlayerOf(CurrentIdentity()); }
    /// Changes that player as a handler would: see sandbox/Economy.h.
    void Edit(const std::function<void(Sandbox::Call&)>& change) { World().Edit(CurrentIdentity(), change); }

private:
    static std::string CurrentIdentity();

    Engine::TemporaryFolder folder;
};

}
