#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

namespace App::CommonUI::CharaPicker
{

class CharaPickerModalContentItem;

/// A filter by main character. Its first choices are values: 0 for all, -1 for none, or a place in the list from 1.
/// Its results are character codes, with "0" for all and "-1" for none.
class CharaPickerModalController : public Component
{
public:
    using SingleCloseAction = std::function<void(const std::string&)>;
    using MultiCloseAction = std::function<void(const std::vector<std::string>&)>;

    static inline const std::vector<int> SelectListDefault{0};

    static Node Make();

    void Initialize(const Api::CharaMst& charaMst);
    // A first choice of all or none gives way to the one that the player last confirmed.
    void SetupMultiSelect(const std::string& title, std::optional<std::vector<int>> firstSelectList,
                          MultiCloseAction closeAction);
    void SetupSingleSelect(const std::string& title, int firstSelect, SingleCloseAction closeAction);
    void Show();

    Ref<CharaPickerModalContentItem> baseContent;

private:
    void BaseSetup(const std::string& title);
    void OnClose();

    Inject<CommonModalController> commonModalController;
    Inject<LanguageManager> languageManager;
    Ref<CharaPickerModalContentItem> instantiatedContent;
    SingleCloseAction singleCloseAction;
    MultiCloseAction multiCloseAction;
    bool isMultiSelect = false;
    int selected = -1;
    std::optional<std::vector<int>> selectedList;
};

}

namespace App
{
using CommonUI::CharaPicker::CharaPickerModalController;
}
