/*
 * Builds the endpoint sets from the client's settings and binds one of them as the set in force.
 * `Repository` reads the settings once, when it is constructed; `SetConf` completes a copy of a
 * set with the contact address and device identity, and binds it. `InstallBindings` does this with
 * the default set when nothing is bound yet.
 */
#include "Vestra/HTTPCommunication/WWWClientConf.h"

#include "Engine/Core/Container.h"
#include "Vestra/Settings/ClientSettings.h"
#include "Vestra/User/UserIdentifier.h"
#include "Vestra/Utilities/Crypt.h"

namespace Vestra::HTTPCommunication
{

namespace
{

/// The vector travels as text, so bytes outside ASCII become question marks.
std::string MakeVectorText()
{
    // Each byte gives one character, so the length is kept: 0x41 becomes `A`, 0xC3 becomes `?`.
    std::string text;
    for (const auto byte : Utilities::Crypt::MakeIV())
        text += static_cast<unsigned char>(byte) < 0x80 ? static_cast<char>(byte) : '?';
    return text;
}

}

// `contactUrl` and `uuid`, which `SetConf` overwrites, play no part, so a bound set still equals
// the repository's set that it was copied from.
bool EndpointSet::Equals(const EndpointSet& other) const
{
    return userApiUrl == other.userApiUrl && masterApiUrl == other.masterApiUrl &&
           webviewSiteUrl == other.webviewSiteUrl && encryptType == other.encryptType && iv == other.iv &&
           dri == other.dri;
}

WWWClientConf& WWWClientConf::InstallBindings()
{
    if (!TryResolve<WWWClientConf>())
        SetConf(Repository::InstallBindings().Default());
    return Resolve<WWWClientConf>();
}

void WWWClientConf::SetConf(EndpointSet conf)
{
    conf.contactUrl = Settings::Current().contactUrl;
    conf.uuid = User::UserIdentifier::GetUUID();
    Container::Current().Emplace<WWWClientConf>(std::move(conf));
}

Repository& Repository::InstallBindings()
{
    return Service<Repository>();
}

Repository::Repository()
{
    // Made once, so all the sets of this repository share one vector.
    const std::string iv = MakeVectorText();
    for (const auto& data : Settings::Current().HttpConfRepositoryData.ConfDatas)
    {
        // `uuid` stays empty until `SetConf`. The encryption type is cast from the settings'
        // value, 0 for `None`, 1 for `All`, 2 for `UUID`, so reordering the enum would change what
        // the settings mean.
        confs.emplace_back(data.ConfName,
                           EndpointSet{.apiUrl = data.ApiUrl,
                                       .userApiUrl = data.UserApiUrl,
                                       .masterApiUrl = data.MasterApiUrl,
                                       .webviewSiteUrl = data.WebviewSiteUrl,
                                       .userdataSiteUrl = data.UserdataSiteUrl,
                                       .accessPointCheckUrl = data.AccessPointCheckUrl,
                                       .serverListCheckUrl = data.ServerListCheckUrl,
                                       .contactUrl = Settings::Current().contactUrl,
                                       .encryptType = static_cast<EndpointSet::EncryptType>(data.EncryptType),
                                       .iv = iv,
                                       .dri = data.Dri,
                                       .secret = data.Secret});
    }
}

const EndpointSet& Repository::Find(const std::string& /*confName*/) const
{
    for (const auto& [name, conf] : confs)
    {
        if (name == DefaultName)
            return conf;
    }
    // Reaches `WWWClientConf::InstallBindings` too, when it has to bind the default.
    throw std::runtime_error(fmt::format("The settings hold no endpoint set named \"{}\"", DefaultName));
}

std::vector<std::string> Repository::ConfNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, conf] : confs)
        names.push_back(name);
    return names;
}

}
