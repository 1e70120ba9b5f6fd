/*
 * Boots the client with settings that point it to this server, and gives a device on its first run
 * a player of the chosen preset.
 */
#include "tools/playtest/LocalServer.h"

#include "Engine/Core/Container.h"
#include "Engine/Data/Files.h"
#include "Engine/Scene/Paths.h"
#include "Vestra/User/UserIdentifier.h"

namespace Playtest
{

using namespace Engine;

LocalServer::LocalServer(Sandbox::Options options) : Server(std::move(options))
{
    Files::Write(folder.Path() / "settings.json", WriteJson(ClientSettings()));
}

void LocalServer::StartClient(Preset preset, App::Boot::Options options)
{
    options.configFile = folder.Path() / "settings.json";
    App::Boot::Start(options);

    const auto marker = Service<Paths>().data / "sandbox-device";
    if (preset != Preset::New && !Files::Exists(marker))
        World().MakePlayer(CurrentIdentity(), preset);
    // Written for a new player too, so that a later start with another preset leaves that player
    // alone.
    Files::Write(marker, "");
}

std::string LocalServer::CurrentIdentity()
{
    return Vestra::User::UserIdentifier::GetUUID();
}

}
