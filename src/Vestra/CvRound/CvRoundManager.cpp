/*
 * Builds an encrypted identity for the player and takes in the messages of a native service. On
 * creation the object hands its name to the native side, and OnMessage sorts what arrives by
 * method name. StartRequestCvRoundIds encrypts the id under a new vector, and the result stays in
 * cvRoundData until the next run replaces it.
 */
#include "Vestra/CvRound/CvRoundManager.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Data/Numbers.h"
#include "Engine/Data/RecordFields.h"
#include "Vestra/Native/VestraCustomActivityUtil.h"
#include "Vestra/Settings/ClientSettings.h"
#include "Vestra/Utilities/Crypt.h"
#include "Vestra/Utilities/StringUtils.h"

namespace Vestra::CvRound
{

BOOST_DESCRIBE_STRUCT(CvRoundAdIdInfo, (), (advertisingIdentify, isLimitAdTracking))

namespace
{

constexpr char ObjectName[] = "CvRoundManager";
/// Nothing starts the native service, so every player reports this id.
constexpr char PlaceholderId[] = "ilcrv_ulwt";

}

CvRoundManager& CvRoundManager::InstallBindings()
{
    return Install<CvRoundManager>(ObjectName);
}

void CvRoundManager::OnCreated()
{
    Native::VestraCustomActivityUtil::SetCvRoundManagerObjectName(ObjectName);
}

Routine CvRoundManager::StartRequestCvRoundIds()
{
    isGetCvRoundId = true;
    // This direct assignment replaces an earlier id, whereas SetCvRoundId ignores a later one.
    cvRoundId = PlaceholderId;
    while (!isGetCvRoundId)
        co_await NextFrame();

    const std::string iv = Utilities::StringUtils::GeneratePassword(16);
    const auto encrypted = Utilities::Crypt::EncryptUTF8Base64(*cvRoundId, Settings::Current().keys.text, iv);
    // The whole record is replaced, so after a failed encryption cvSocialId is empty and no longer
    // "error".
    cvRoundData = {.cvSocialId = encrypted.value_or(""), .cvIv = iv};
}

void CvRoundManager::SetCvRoundId(std::string id)
{
    if (!cvRoundId)
        cvRoundId = std::move(id);
}

void CvRoundManager::OnMessage(std::string_view method, std::string_view argument)
{
    // The service also sends "onStartGenerateIdentify", which needs no answer.
    if (method == "onEndGenerateIdentify")
        OnEndGenerateIdentify(argument);
    else if (method == "onGetAdIdInfo")
        OnGetAdIdInfo(argument);
}

void CvRoundManager::OnEndGenerateIdentify(std::string_view message)
{
    Log::Info("onEndGenerateIdentify START");
    if (message.empty())
        return;
    // Up to three characters are tried as a status code: "104" gives 104, while text that is no
    // number keeps the earlier code.
    if (message.size() <= 3)
        statusCode = ParseInt(message).value_or(statusCode);
    SetCvRoundId(std::string(message));
    Log::Info("onEndGenerateIdentify SetCvRoundId");
    isGetCvRoundId = true;
}

void CvRoundManager::OnGetAdIdInfo(std::string_view message)
{
    strAdIdInfo = message;
    // A message that does not parse clears the earlier record.
    cvRoundAdIdInfo = ParseRecord<CvRoundAdIdInfo>(message).value_or(CvRoundAdIdInfo());
}

}
