/*
 * Declares the movie list's cell, which keeps its movie from Setup so that a later press can still
 * open the link.
 */
#pragma once

#include "App/Common/Api/Response/Movie.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"

namespace App::Movie
{

class MovieListCell : public Component
{
public:
    /* The placeholder takes the movie code: 12 gives /movie/thumbnail/12.png. */
    static constexpr char ThumbnailPathFormat[] = "/movie/thumbnail/{0}.png";

    void Setup(Api::MovieMst::Movie info);
    void OnPress();

    Ref<RawImage> thumbnailImage;
    Ref<CommonText> titleText;

private:
    void ShowThumbnail(TexturePtr texture);

    Inject<PackageDataManager> packages;
    Api::MovieMst::Movie movie;
};

}
