#pragma once

#include "App/Common/Api/Response/News.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::CommonUI
{
class SwitchToggle;
}

namespace App::CommonUI::News
{

using Post = Api::NewsList::PostsInfo;
using PrivatePost = Api::PrivateNewsList::PostsInfo;

/// The line above a notice's title: its category, its date and its new mark.
class NoticeHeading : public Component
{
public:
    enum class NewsType
    {
        Event,
        Important,
        Other
    };

    void Init(const Post& post);
    /// A private message has no category.
    void Init(const PrivatePost& post, bool isNew);

    Ref<SwitchToggle> categoryIcon;
    Ref<CommonText> dateText;
    Ref<SceneObject> newMark;

private:
    void Show(std::int64_t startedAt, bool isNew);
};

/// One way of showing a notice's title; it may lack either part.
class NoticeTitle : public Component
{
public:
    Ref<CommonText> titleText;
    Ref<RawImage> bannerImage;
};

class NoticeCell : public Component
{
public:
    enum class TitleType
    {
        OnlyText,
        BannerText,
        OnlyBanner
    };

    void Init(const Post& post, Action onClick);
    void Init(const PrivatePost& post, Action onClick);

    int PostId() const { return postId; }
    bool IsNew() const;
    void HideNewMark();

    Ref<NoticeHeading> heading;
    Ref<CommonButton> detailButton;
    /// By `TitleType`; each has a `NoticeTitle`.
    Ref<SwitchToggle> titleSwitch;

protected:
    void OnStart() override;

private:
    void ShowTitle(TitleType type, const std::string& title);
    NoticeTitle& Title() const;

    Inject<PackageDataManager> packages;
    int postId = 0;
    std::string bannerCd;
};

}
