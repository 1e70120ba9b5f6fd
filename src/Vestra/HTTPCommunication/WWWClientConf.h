#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace Vestra::HTTPCommunication
{

/// Where to post and how to fill the envelope's header. Every request reads the bound set when it is sent.
struct EndpointSet
{
    enum class EncryptType
    {
        None,
        All,
        UUID
    };

    std::string apiUrl;
    std::string userApiUrl;
    std::string masterApiUrl;
    std::string webviewSiteUrl;
    std::string userdataSiteUrl;
    std::string accessPointCheckUrl;
    std::string serverListCheckUrl;
    std::string contactUrl;
    EncryptType encryptType = EncryptType::UUID;
    /// 16 ASCII characters.
    std::string iv;
    int dri = 1;
    std::string secret;
    std::string uuid;

    bool Equals(const EndpointSet& other) const;
};

/// The endpoint set in force.
class WWWClientConf : public Object, public EndpointSet
{
public:
    explicit WWWClientConf(EndpointSet set) : EndpointSet(std::move(set)) {}

    /// Binds the repository's default set, unless one is bound.
    static WWWClientConf& InstallBindings();
    /// Binds a copy that carries the device identity. Whoever was injected earlier keeps the earlier set.
    static void SetConf(EndpointSet conf);

    void SetUuid(std::string value) { uuid = std::move(value); }
};

/// The named endpoint sets of the client's settings.
class Repository : public Object
{
public:
    static constexpr const char* DefaultName = "production";

    static Repository& InstallBindings();
    Repository();

    /// Always the default set, whatever the name.
    const EndpointSet& Find(const std::string& confName) const;
    const EndpointSet& Default() const { return Find(DefaultName); }
    std::vector<std::string> ConfNames() const;

private:
    std::vector<std::pair<std::string, EndpointSet>> confs;
};

}
