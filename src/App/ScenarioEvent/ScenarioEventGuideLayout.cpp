/*
 * Builds the guide dialog from two templates, a body with an empty stack and a page of a picture
 * above its text; the controller puts a copy of the page into that stack for each page of the
 * guide.
 */
#include "App/CommonUI/Theme/Theme.h"
#include "App/ScenarioEvent/ScenarioEventGuideModalController.h"

namespace App::ScenarioEvent
{

using namespace Theme;

namespace
{

Node PageLayout(ScenarioEventGuideModalContent& c)
{
    return Column({.spacing = Space::M}, RawPicture().Into(c.Image), Paragraph().Into(c.Text));
}

Node BodyLayout(ScenarioEventGuideModalParentContent& c)
{
    return DialogContent(Stack().Into(c.Parent));
}

}

Node ScenarioEventGuideModalController::Layout(ScenarioEventGuideModalController& c)
{
    return Node()
        .Template(c.scenarioEventGuideModalContent, Build(PageLayout))
        .Template(c.modalContent, Build(BodyLayout));
}

Node ScenarioEventGuideModalController::Make()
{
    return Build<ScenarioEventGuideModalController>(Layout);
}

}
