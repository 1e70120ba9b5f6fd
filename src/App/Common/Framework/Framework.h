/*
 * Forward declares the Engine, Vestra and App classes that screens mention, then lifts the Vestra
 * and App ones into App with using declarations, so that code there writes them unqualified. A
 * forward declaration is enough for pointers, references and function signatures; calling a
 * member, deriving from a class or holding one by value needs that class's own header. A using
 * declaration compiles only if its name is already declared, here or through the two includes. The
 * empty Theme namespace is opened for the same reason: the alias to it needs an existing
 * namespace.
 */
#pragma once

// The framework names that every screen uses, declared and made visible throughout App. This header defines almost
// nothing: "App/Common/UI/UI.h" has the widgets and frames themselves.

#include "Engine/Core/Namespaces.h"
#include "Vestra/CommonUI/Constants.h"

namespace Engine
{
// The engine's classes get no using declaration in the App block below, unlike those of Vestra and
// App.
class Animator;
class Canvas;
class CanvasGroup;
class Image;
class InputField;
class Node;
class RawImage;
class SceneObject;
class ScrollRect;
class Slider;
class Text;
}

namespace Vestra::AppManager
{
class VestraAppManager;
}

namespace Vestra::SceneManager
{
class AppSceneManager;
}

namespace Vestra::CommonUI
{
// A class added here is visible in App only once it has a using declaration below as well.
// ButtonLayout, ButtonPos, LoadingDisplayOption and ModalSize have one without being declared
// here, so they depend on the includes above.
class ActionLinkText;
class AtlasImage;
class Badge;
class CommonButton;
class CommonPageScrollView;
class CommonPicker;
class CommonText;
class ICommonModalController;
class ICommonPopupController;
class ICommonUIManager;
class ITextModalController;
class LanguageManager;
class NumberDisplayView;
class PageChangeButtonContainer;
class PageFooterContainerController;
class PageScrollViewController;
class PickerContainerController;
class TabContainerController;
class TextContentSizeFitter;
// Lifted under its own name, this would make a plain Toggle in App mean this class, hence the
// alias CommonToggle.
class Toggle;
class UIChangeDataController;
// Keep struct for these and class for the others, as in their definitions: some compilers encode
// the keyword in symbol names, and a mismatch can then fail at link time.
struct HeaderFooterOptions;
struct MessageStyle;
struct ModalOptions;
struct PopupOptions;
struct ShowOptions;
}

namespace App::Common::Api
{
class ApiRequestManager;
}

namespace App::Common::Manager
{
class PackageDataManager;
class SystemSoundManager;
}

namespace App::Common::UI
{
// These share the App namespace with the lifted Vestra names, so a name equal to one of those
// would make the two using declarations conflict.
class CommonModalController;
class CommonModelessController;
class CommonPopupController;
class ListPickerModalController;
class PickerGroup;
class PickerGroupContentItem;
class TextModalController;
}

namespace App::CommonUI::Theme
{
}

namespace App
{

namespace Api = Common::Api;
namespace Theme = CommonUI::Theme;

using Common::Api::ApiRequestManager;
using Common::Manager::PackageDataManager;
using Common::Manager::SystemSoundManager;

using Vestra::AppManager::VestraAppManager;
using Vestra::SceneManager::AppSceneManager;

using Vestra::CommonUI::ActionLinkText;
using Vestra::CommonUI::AtlasImage;
using Vestra::CommonUI::Badge;
using Vestra::CommonUI::ButtonLayout;
using Vestra::CommonUI::ButtonPos;
using Vestra::CommonUI::CommonButton;
using Vestra::CommonUI::CommonPageScrollView;
using Vestra::CommonUI::CommonPicker;
using Vestra::CommonUI::CommonText;
using Vestra::CommonUI::HeaderFooterOptions;
using Vestra::CommonUI::ICommonModalController;
using Vestra::CommonUI::ICommonPopupController;
using Vestra::CommonUI::ICommonUIManager;
using Vestra::CommonUI::ITextModalController;
using Vestra::CommonUI::LanguageManager;
using Vestra::CommonUI::LoadingDisplayOption;
using Vestra::CommonUI::MessageStyle;
using Vestra::CommonUI::ModalOptions;
using Vestra::CommonUI::ModalSize;
using Vestra::CommonUI::NumberDisplayView;
using Vestra::CommonUI::PageChangeButtonContainer;
using Vestra::CommonUI::PageFooterContainerController;
using Vestra::CommonUI::PageScrollViewController;
using Vestra::CommonUI::PickerContainerController;
using Vestra::CommonUI::PopupOptions;
using Vestra::CommonUI::ShowOptions;
using Vestra::CommonUI::TabContainerController;
using Vestra::CommonUI::TextContentSizeFitter;
using Vestra::CommonUI::UIChangeDataController;
/// The framework's switch; a plain `Toggle` is the engine's.
using CommonToggle = Vestra::CommonUI::Toggle;

using Common::UI::CommonModalController;
using Common::UI::CommonModelessController;
using Common::UI::CommonPopupController;
using Common::UI::ListPickerModalController;
using Common::UI::PickerGroup;
using Common::UI::PickerGroupContentItem;
using Common::UI::TextModalController;

}
