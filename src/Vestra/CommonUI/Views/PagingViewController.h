#pragma once

#include "Engine/Core/Event.h"
#include "Vestra/CommonUI/Views/ViewController.h"

namespace Engine
{
class Text;
}

namespace Vestra::CommonUI
{

class CommonButton;

/// One page's payload, usually its items. The paging view itself reads none of this.
template <class T>
class AbstractPagingData
{
public:
    virtual ~AbstractPagingData() = default;

    virtual const T& GetData() const = 0;
    virtual void SetData(T data) = 0;

    int dataIndex = 0;
    std::string objectName;
};

class PageCell : public ViewCell
{
public:
    /// "Page" and its index.
    std::string objectName;
};

template <class T>
class PagingViewCell : public PageCell
{
public:
    using Item = T;

    /// Runs for every page on each update, shown or not.
    virtual void UpdateContent(const T& itemData) = 0;
};

/// Shows one of its pages, with two arrows and a counter. Screens derive from `PagingViewController`.
class PagingView : public CellViewController
{
public:
    /// For the first fill, and after moving to another page.
    virtual void UpdateContents();

    /// All four are optional.
    Ref<Text> denominator, numerator;
    Ref<CommonButton> rightArrowButton, leftArrowButton;

protected:
    void OnStart() override;

    virtual void OnClickRightArrow();
    virtual void OnClickLeftArrow();
    /// After the pages have changed: starts again from the first, with new page objects.
    void ReloadContents();

    int CurrentIndex() const { return currentIndex; }
    void SetCurrentIndex(int index);
    int PageCount() const { return pageCount; }
    void SetPageCount(int count);

private:
    void CreatePage(int index);
    void BindPage(ViewCell& page, int index);

    int currentIndex = 0;
    int pageCount = 0;
    Subscription arrowListeners;
};

template <class T>
class PagingViewController : public PagingView
{
public:
    using Item = T;

protected:
    /// One entry for each page.
    std::vector<T> pagingData;

private:
    int ItemCount() final { return static_cast<int>(pagingData.size()); }
    void ShowItem(ViewCell& cell, int index) final
    {
        dynamic_cast<PagingViewCell<T>&>(cell).UpdateContent(pagingData.at(static_cast<std::size_t>(index)));
    }
};

}
