/*
 * Builds the news popup, the private news popup, their notice cells and the articles. Contents and
 * cells are registered as templates for instances to be made from, and the code that fills them
 * reaches the widgets through bound Ref fields. Both popups share the cell, the list with its
 * empty text and the close button, and both kinds of article share one arrangement around
 * different bodies.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/News/NewsModalController.h"
#include "App/CommonUI/News/NewsPopupContent.h"
#include "App/CommonUI/News/NewsPopupController.h"
#include "App/CommonUI/News/PrivateNewsPopupController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "Vestra/CommonUI/ActionLinkText.h"
#include "Vestra/CommonUI/Toggle.h"
#include "Vestra/QVWebView/QVWebViewObject.h"

namespace App::CommonUI::News
{

namespace
{

constexpr float ListHeight = 780;
constexpr Vec2 BannerSize{512, 160};

// Puts all the looks in one column and registers them with a SwitchToggle in the order given. That
// order is the index by which a look is chosen, so reordering a list here changes what an index
// shows.
Node OneOf(const std::vector<Node>& looks)
{
    return Column(looks).With<SwitchToggle>([&](SwitchToggle& toggle) {
        for (const Node& look : looks)
            look.Into(toggle.toggles);
    });
}

Node HeadingLayout(NoticeHeading& c)
{
    // Index 0 is the event tag, 1 important and 2 information; whatever sets categoryIcon has to
    // follow this.
    const Node category =
        OneOf({Theme::Tag("NEWS_TAB_EVENT", Palette::Rose), Theme::Tag("NEWS_TAB_IMPORTANT", Palette::Bronze),
               Theme::Tag("NEWS_TAB_INFORMATION", Palette::Sea)});
    return Row({.spacing = Space::M}, category.Into(c.categoryIcon),
               Theme::Label({}, {.size = TypeSize::Caption, .color = Palette::Muted}).Into(c.dateText),
               Picture("common_tag_new").Into(c.newMark), Spacer())
        .MinHeight(44);
}

// Builds only the parts the type calls for: OnlyText has no banner, OnlyBanner no text, and
// BannerText has both, banner first. The Ref of a part left out is not bound here, so code that
// fills a title must allow for that.
Node TitleLayout(NoticeTitle& c, NoticeCell::TitleType type)
{
    const Node column = Column({.spacing = Space::S});
    if (type != NoticeCell::TitleType::OnlyText)
        column.Add(Stack(RawPicture().Into(c.bannerImage)).Size(BannerSize));
    if (type != NoticeCell::TitleType::OnlyBanner)
        column.Add(Theme::Paragraph({}, {.bold = true}).Into(c.titleText));
    return column;
}

Node CellLayout(NoticeCell& c)
{
    using enum NoticeCell::TitleType;
    // Each cell holds all three forms of the title, and titleSwitch picks one by its place in this
    // list.
    const Node title =
        OneOf({Build(TitleLayout, OnlyText), Build(TitleLayout, BannerText), Build(TitleLayout, OnlyBanner)});
    const Node text = Column({.spacing = Space::S}, Build(HeadingLayout).Into(c.heading), title.Into(c.titleSwitch));
    return Theme::CellButton(Row({.spacing = Space::S, .padding = {22, Space::M, 12, 22}}, text.Grow(),
                                 Theme::Glyph("glyph_next", 28)))
        .Name("Notice")
        .Into(c.detailButton);
}

// The empty text lies beside the scrolling column, not in it. NewsPopupContent::Init counts the
// children of list to see whether any notice was added, and a text inside it would spoil that
// count.
Node NoticeList(Ref<SceneObject>& list, Ref<SceneObject>& emptyText)
{
    return Stack(Theme::ScrollArea(Column({.spacing = Space::S, .padding = {0, Space::XS}}).Into(list)),
                 Theme::Body("NEWS_EMPTY", {.color = Palette::Muted}).Into(emptyText));
}

Node CloseButtonRow(Ref<CommonButton>& button)
{
    return Theme::Button("CLOSE", ButtonKind::Negative).Name("CloseNews").Into(button);
}

Node PopupLayout(NewsPopupContent& c)
{
    using Category = Api::NewsList::NewsType;
    constexpr std::pair<const char*, const char*> tabs[] = {{"NEWS_TAB_ALL", ""},
                                                            {"NEWS_TAB_EVENT", Category::Event},
                                                            {"NEWS_TAB_IMPORTANT", Category::Important},
                                                            {"NEWS_TAB_INFORMATION", Category::Information}};

    // Binds c.tabs, which the loop below already uses to register its buttons.
    const Node tabBar = Row({.spacing = Space::XS}).With(c.tabs);
    const Node pages = Stack().Height(ListHeight);
    // A tab and its page are added in the same turn, so their order agrees. The first has an empty
    // category, which takes in every post, and it is the one that Init selects.
    for (const auto& [key, category] : tabs)
    {
        // This reference holds for one turn only, as the next emplace_back may move the elements.
        auto& page = c.pages.emplace_back(NewsPopupContent::TabPage{category});
        const Node tab = Theme::Tab(key).Grow(), list = NoticeList(page.list, page.emptyText);
        // The button is paired with the whole stack rather than page.list, so the empty text is
        // switched along with the cells.
        c.tabs->buttonItemList.push_back({tab.Get<CommonButton>(), {list.Get<SceneObject>()}});
        tabBar.Add(tab);
        pages.Add(list);
    }

    return Theme::PopupPanel(
               Theme::SectionTitle("NEWS_POPUP_TITLE"), tabBar, pages,
               Theme::Toggle("NEWS_NO_DISPLAY_TODAY", ToggleKind::Check).Name("NotToday").Into(c.noDisplayToday),
               CloseButtonRow(c.closeButton))
        .Name("News")
        .Template(c.cellTemplate, Build(CellLayout));
}

// The heading, title and divider keep their own height and the body grows into the rest.
Node Article(Ref<NoticeHeading>& heading, Ref<CommonText>& title, const Node& body)
{
    return Column({.spacing = Space::M, .padding = {Space::S, Space::L, Space::S, Space::S}},
                  Build(HeadingLayout).Into(heading), Theme::Heading({}, {.align = TextAnchor::MiddleLeft}).Into(title),
                  Theme::Divider(), body.Grow())
        .Name("Article")
        .Grow();
}

Node ArticleLayout(NewsModalContent& c)
{
    // The node is empty but for the web view; NewsModalController::OpenWebView later fits the page
    // to its area.
    return Article(c.heading, c.title, Node().With(c.webView));
}

Node ArticleDialogLayout(NewsModalController& c)
{
    // The article brings its own frame, so it can lie over the popup's frame or open without it.
    return Node().Name("NewsArticle").Template(c.contentTemplate, Build(ArticleLayout)).Add(ModalFrame().Into(c.frame));
}

Node PrivateArticleLayout(PrivateNewsModalContent& c)
{
    return Article(c.heading, c.title, Theme::ScrollArea(Column(Theme::LinkText().Into(c.body))));
}

Node PrivateDialogLayout(PrivateNewsModalController& c)
{
    return Node().Template(c.contentTemplate, Build(PrivateArticleLayout));
}

Node PrivatePopupLayout(PrivateNewsPopupContent& c)
{
    // There is a single list here, with no tabs and no choice to hide the popup for the day, so it
    // takes ListHeight directly instead of from a stack of pages.
    return Theme::PopupPanel(Theme::SectionTitle("PRIVATE_NEWS_POPUP_TITLE"),
                             NoticeList(c.list, c.emptyText).Height(ListHeight), CloseButtonRow(c.closeButton))
        .Name("PrivateNews")
        .Template(c.cellTemplate, Build(CellLayout));
}

}

Node NewsPopupController::Make()
{
    return Build<NewsPopupController>([](NewsPopupController& c) {
        return Node()
            .Template(c.contentTemplate, Build(PopupLayout))
            .Add(PopupFrame().Into(c.frame), Build(ArticleDialogLayout).Into(c.article));
    });
}

Node PrivateNewsPopupController::Make()
{
    return Build<PrivateNewsPopupController>([](PrivateNewsPopupController& c) {
        return Node()
            .Template(c.contentTemplate, Build(PrivatePopupLayout))
            .Add(Build(PrivateDialogLayout).Into(c.modal));
    });
}

}
