/*
 * Fills one cell of the movie list: Setup sets the title and starts the thumbnail load,
 * ShowThumbnail reveals the picture when it arrives, and OnPress opens the movie's page.
 */
#include "App/Movie/MovieListCell.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "Engine/Data/Format.h"
#include "Platform/Browser.h"

namespace App::Movie
{

void MovieListCell::Setup(Api::MovieMst::Movie info)
{
    movie = std::move(info);
    // Read from the member, as info has just been moved from.
    titleText->SetText(movie.title);
    // Off until ShowThumbnail runs, so a cell set up again does not show the previous movie's
    // picture.
    thumbnailImage->SetEnabled(false);
    const auto package = packages->FindPackage<Common::ResourceDataRequest::PackageTextureCollection>();
    StartRoutine(
        package->LoadTexture(Bind(this, &MovieListCell::ShowThumbnail), Format(ThumbnailPathFormat, movie.movie_cd)));
}

void MovieListCell::ShowThumbnail(TexturePtr texture)
{
    thumbnailImage->SetTexture(std::move(texture));
    thumbnailImage->SetEnabled(true);
}

void MovieListCell::OnPress()
{
    if (!movie.url.empty())
        Resolve<Platform::IBrowser>().OpenURL(movie.url);
}

}
