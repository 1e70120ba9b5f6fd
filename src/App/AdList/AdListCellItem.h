#pragma once

#include "App/Common/Api/Response/AdNetwork.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Texture.h"

namespace App::AdList
{

/// One offer's button: its picture and how often it can still be watched today.
class AdListCellItem : public Component
{
public:
    void Setup(TexturePtr texture, Action onClick, bool isPressable, const std::string& count);

    Ref<CommonButton> button;
    Ref<RawImage> image;
    Ref<CommonText> countText;
};

class AdTipsView : public Component
{
public:
    /// A name that the atlas lacks hides the picture.
    void SetImage(const std::string& spriteName);
    void SetText(const std::string& text);

    Ref<CommonText> tipsText;
    Ref<AtlasImage> tipsCharaImage;
};

/// A word from the town while the player chooses.
class AdTipsDisplayController : public Component
{
public:
    void SetAdNetworkTipsMst(Api::AdNetworkTipsMst mst) { tipsMst = std::move(mst); }
    void ShowLoadingTips();

    Ref<AdTipsView> view;

protected:
    void OnCreated() override;

private:
    Inject<ApiRequestManager> api;
    std::optional<Api::AdNetworkTipsMst> tipsMst;
};

}
