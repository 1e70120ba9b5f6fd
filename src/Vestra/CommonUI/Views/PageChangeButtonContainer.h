#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/SceneObject.h"

#include <array>

namespace Vestra::CommonUI
{

class CommonButton;
class CommonText;
class LanguageManager;

/// The previous and next buttons of a paged view, with a label that counts the pages.
class PageChangeButtonContainer : public Component
{
public:
    enum class PageButtonStatus
    {
        RightEnable,
        BothEnable,
        LeftEnable,
        BothDisable
    };

    struct PageButtonType
    {
        bool PrevEnable, NextEnable;
    };

    /// By `PageButtonStatus`.
    static constexpr std::array<PageButtonType, 4> PagingStatus{
        {{false, true}, {true, true}, {true, false}, {false, false}}};

    struct LocalizeKey
    {
        static constexpr std::string_view PageFormat = "AVATAR_CLOTHES_PAGE";
    };

    void Init(int nowPage, int pageCount);

    Ref<CommonButton> prevPageButton, nextPageButton;
    Ref<CommonText> pageText;
    /// The current page, from 0; the label and the buttons follow it.
    int index = 1;

private:
    PageButtonStatus StatusAt(int page) const;
    void Show(int page);

    Inject<LanguageManager> languageManager;
    Subscription indexWatch;
    int maxPage = 1;
};

}
