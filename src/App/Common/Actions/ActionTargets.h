#pragma once

#include "App/Common/Actions/ActionRunner.h"

// What the actions need of the features above them.
namespace App::Common::Actions
{

/// On the caller's object: the scene whose page is answered by callbacks.
class IWebViewScene
{
public:
    virtual ~IWebViewScene() = default;

    virtual Ref<QVWebViewObject> WebView() const = 0;
};

/// Bound in the container.
class INewsArticles
{
public:
    virtual ~INewsArticles() = default;

    virtual void OpenArticle(int newsId) = 0;
};

}
