#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Data/Json.h"

#include <optional>
#include <string>
#include <vector>

// The three sign-in services, each in its own manner. Answers arrive on the frame loop.
namespace Platform
{

struct AppleCredential
{
    struct FullName
    {
        std::string givenName;
        std::string familyName;
    };

    /// False for other kinds, such as a saved password.
    bool isAppleId = true;
    std::optional<std::string> user;
    std::optional<FullName> fullName;
    std::optional<std::string> email;
};

struct AppleError
{
    std::string authorizationErrorCode;
    std::string description;
};

enum class AppleCredentialState
{
    Revoked,
    Authorized,
    NotFound
};

class IAppleSignIn
{
public:
    static constexpr int IncludeFullName = 1;
    static constexpr int IncludeEmail = 2;

    using Failed = std::function<void(const AppleError&)>;

    virtual ~IAppleSignIn() = default;

    virtual bool IsSupported() const = 0;
    virtual void Login(int options, std::function<void(const AppleCredential&)> succeeded, Failed failed) = 0;
    virtual void GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> answered,
                                    Failed failed) = 0;
    /// Answers are held back until this is called.
    virtual void Update() = 0;
};

class IFacebookSignIn
{
public:
    virtual ~IFacebookSignIn() = default;

    virtual bool IsInitialized() const = 0;
    /// `gameShown` is told when the service's own screens cover and uncover the game.
    virtual void Init(Action ended, std::function<void(bool)> gameShown) = 0;
    virtual void ActivateApp() = 0;

    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(bool hasAccessToken)> ended) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string CurrentUserId() const = 0;
    virtual void GraphGet(const std::string& query, std::function<void(const JsonObject&)> answered) = 0;
    virtual void LogOut() = 0;
};

struct GoogleSignInConfiguration
{
    std::string webClientId;
    bool requestAuthCode = false;
    bool requestIdToken = false;
    bool useGameSignIn = false;
    std::vector<std::string> additionalScopes;
};

struct GoogleSignInResult
{
    enum class Outcome
    {
        Completed,
        Canceled,
        Faulted
    };

    Outcome outcome = Outcome::Canceled;
    std::string userId;
    std::string displayName;
    std::string email;
    /// Of a fault; absent when it did not come from the service itself.
    std::optional<int> statusCode;
    std::string error;
};

class IGoogleSignIn
{
public:
    virtual ~IGoogleSignIn() = default;

    virtual void Configure(const GoogleSignInConfiguration& configuration) = 0;
    virtual void SignIn(std::function<void(const GoogleSignInResult&)> ended) = 0;
    virtual void SignOut() = 0;
};

}
