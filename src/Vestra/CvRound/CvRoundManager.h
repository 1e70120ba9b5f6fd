#pragma once

#include "Engine/Core/Component.h"

#include <optional>
#include <string>

namespace Vestra::CvRound
{

/// The player's cross-promotion identity, as the game-start request sends it.
struct CvRoundData
{
    /// Encrypted, in Base64.
    std::string cvSocialId;
    std::string deviceId;
    std::string olduuid;
    /// The vector that `cvSocialId` was encrypted with.
    std::string cvIv;
    std::string advertisingId;
    std::string isLimitAdTracking;
};

struct CvRoundAdIdInfo
{
    std::string advertisingIdentify;
    std::string isLimitAdTracking;
};

class CvRoundManager : public Component
{
public:
    // Status codes of the native service
    static constexpr int SUCCESS = 0;
    static constexpr int AD_ID_FETCH_FAILED = 100;
    static constexpr int DECRYPT_FAILED = 101;
    static constexpr int ENCRYPT_FAILED = 102;
    static constexpr int JSON_FAILED = 103;
    static constexpr int TIME_OUT_FAILED = 104;

    static CvRoundManager& InstallBindings();

    /// Builds the identity anew, with a fresh vector.
    Routine StartRequestCvRoundIds();
    /// Its id is "error" until one has been built.
    const CvRoundData& GetCvRoundData() const { return cvRoundData; }
    int GetStatusCode() const { return statusCode; }

    /// Only the first id counts.
    void SetCvRoundId(std::string id);

protected:
    void OnCreated() override;
    void OnMessage(std::string_view method, std::string_view argument) override;

private:
    void OnEndGenerateIdentify(std::string_view message);
    void OnGetAdIdInfo(std::string_view message);

    std::optional<std::string> cvRoundId;
    CvRoundData cvRoundData{.cvSocialId = "error"};
    CvRoundAdIdInfo cvRoundAdIdInfo;
    int statusCode = SUCCESS;
    bool isGetCvRoundId = false;
    std::string strAdIdInfo;
};

}
