/*
 * Turns a batch of actions into one JSON request and sends it through a new WWWClient. The
 * envelope holds a header, made from the endpoint settings, and the list of actions. Request wires
 * the client's handlers and the check of the answer before it starts the client, and Describe
 * supplies the text for the log.
 */
#include "Vestra/HTTPCommunication/RequestCore.h"

#include "Engine/Core/Container.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Crypto.h"
#include "Vestra/HTTPCommunication/AnswerRules.h"
#include "Vestra/HTTPCommunication/WWWClient.h"
#include "Vestra/Utilities/Crypt.h"

namespace Vestra::HTTPCommunication::RequestCore
{

JsonObject MakeBodyHeader(const EndpointSet& conf)
{
    JsonObject header;
    // None sends the uuid as it is and UUID sends it encrypted; with another type the header has
    // no "uuid" at all.
    if (conf.encryptType == EndpointSet::EncryptType::None)
        header["uuid"] = conf.uuid;
    else if (conf.encryptType == EndpointSet::EncryptType::UUID)
    {
        const auto encrypted = Utilities::Crypt::EncryptUTF8Base64(conf.uuid, conf.secret, conf.iv);
        // A failed encryption sends a JSON null, so the plain uuid does not go out in its place.
        header["uuid"] = encrypted ? Json(*encrypted) : Json(nullptr);
    }
    header["request_encrypt_type"] = static_cast<int>(conf.encryptType);
    header["iv"] = Crypto::ToBase64(conf.iv);
    header["dri"] = conf.dri;
    return header;
}

std::string MakeEnvelope(const EndpointSet& conf, const std::vector<RequestParam>& actions)
{
    JsonArray requests;
    for (const RequestParam& action : actions)
        requests.push_back(JsonObject{{"action", action.actionName}, {"data", action.apiParameters}});
    return WriteJson(JsonObject{{"header", MakeBodyHeader(conf)}, {"requests", std::move(requests)}});
}

void Request(const RequestData& batch, std::function<void(ResponseBody)> onSuccess,
             std::function<void(const WebRequest&)> onFail)
{
    const WWWClientConf& conf = WWWClientConf::InstallBindings();
    const Ref<WWWClient> client = WWWClient::Create(batch.isMasterApi ? conf.masterApiUrl : conf.userApiUrl,
                                                    WWWClient::RequestType::Json, batch.checks);
    // The handler holds a reference to the client until the answer comes. The client is disposed
    // of before the callback runs, so the callback may start another request.
    client->onDoneJson = [client, onSuccess = std::move(onSuccess)](ResponseBody body) {
        client->Dispose();
        onSuccess(std::move(body));
    };
    client->onFail = [client, onFail = std::move(onFail)](const WebRequest& failed) {
        client->Dispose();
        onFail(failed);
    };
    // A master that does not read must not be kept for hours as though it had, nor any answer reach its screen.
    client->findUnreadable = [sent = batch.requestParams, isMaster = batch.isMasterApi](const ResponseBody& answer) {
        return Service<AnswerRules>().FindUnreadable(answer, sent, isMaster);
    };
    Log::Info("Request : {}", Describe(batch.requestParams));
    client->SetJson(MakeEnvelope(conf, batch.requestParams));
    client->Request();
}

std::string Describe(const std::vector<RequestParam>& actions)
{
    std::string text;
    int number = 0;
    for (const RequestParam& action : actions)
    {
        text += fmt::format("\nAction No.{} [{}]. Params.", number++, action.actionName);
        // Null parameters leave just the action's name; an object with "id" and "page" adds " id
        // page".
        if (const JsonObject* parameters = action.apiParameters.if_object())
        {
            for (const auto& parameter : *parameters)
                text.append(" ").append(parameter.key());
        }
    }
    return text;
}

}
