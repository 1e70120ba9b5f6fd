/*
 * Builds the node trees of the popup, the picker parts and the two switched layers, and gathers
 * the app-wide frames into one stack. Each layout function fills the refs of the controller it is
 * handed, and `Build` brings the two together. In `ResidentFrames` a `Resident` is added beside
 * each controller and binds it in the current container, so other code can resolve it. The
 * foremost and tap-effect layers are registered as templates under their prefab paths instead.
 */
#include "App/Common/UI/Frames.h"

#include "App/Common/UI/Modal/ForceNoticeModalController.h"
#include "App/Common/UI/Modal/TextModalController.h"
#include "App/Common/UI/Modeless/CommonModelessController.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/Common/UI/Picker/PickerGroup.h"
#include "App/Common/UI/Popup/CommonPopupController.h"
#include "App/CommonUI/Theme/Lists.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/Resources.h"
#include "Vestra/CommonUI/Controller/ForemostCanvasController.h"
#include "Vestra/CommonUI/Manager/TapEffectManager.h"
#include "Vestra/CommonUI/Picker/CommonPicker.h"
#include "Vestra/CommonUI/Picker/PickerListView.h"

namespace App::Common::UI
{

namespace
{

using Vestra::CommonUI::ForemostCanvasController;
using Vestra::CommonUI::TapEffectManager;

/// Binds the component on its object as each of these types.
template <class Concrete, class... Interfaces>
class Resident : public Component
{
protected:
    void OnCreated() override
    {
        // The search takes in children, so `Concrete` need not sit on the very node that carries
        // the `Resident`. It must exist by now, since the result is dereferenced.
        Concrete* instance = &*Owner()->template GetComponentInChildren<Concrete>();
        // All the types lead to one instance: `CommonPopupController` and `ICommonPopupController`
        // resolve to the same object. With no interfaces given, the fold below expands to nothing.
        Container::Current().Bind<Concrete>(instance);
        (Container::Current().Bind<Interfaces>(instance), ...);
    }
};

Node PopupLayout(CommonPopupController& c)
{
    // One stack serves as both the part that slides and the parent of the content. It must hold
    // nothing permanent, because the content parent is emptied at each set-up and hide. The scrim
    // stays outside it, so it fades with the canvas group but does not slide.
    return Theme::Layer(SortOrder::OfFrame(Vestra::CommonUI::ConstCommonPopup::DefaultOrderInLayer))
        .Name("Popup")
        .Into(c.viewCanvas)
        .With(c.viewCanvasGroup)
        .Add(Theme::Scrim().Into(c.bgPanelImage), Stack().Into(c.baseTransform).Into(c.viewContentParentTransform))
        .Hidden();
}

Node PickerRowLayout(Vestra::CommonUI::PickerListViewCell& c)
{
    // The label takes the spare width and so pushes the check mark to the far end of the row.
    const Node row = Row({.padding = {Space::L, 0, Space::S, 0}}, Theme::Label().Grow().Into(c.label),
                         Theme::Toggle({}, ToggleKind::Check));
    return Theme::Backed(row, PanelKind::Cell).With(c.pickerIndex);
}

/// The camera only switches the layer on and off: at the common depth, its sorting order decides what is in front.
Node SwitchedLayer(int sortOrder, Ref<Camera>& camera)
{
    const Node layer = Theme::Layer(sortOrder).With(camera);
    // Must follow `With`, which fills the `camera` ref that is passed on here.
    layer.Get<Canvas>()->SetCamera(camera);
    return layer;
}

Node ForemostLayout(ForemostCanvasController& c)
{
    return SwitchedLayer(SortOrder::Foremost, c.camera).Into(c.canvas);
}

Node TapEffectLayout(TapEffectManager& c)
{
    const Node sparkles = Node().Size(0).With<ParticleSystem>([](ParticleSystem& particles) {
        // Without drag a sparkle would travel from 120 × 0.25 = 30 up to 240 × 0.4 = 96 units; the
        // drag keeps it closer to the tap.
        particles.settings = {.shape = ParticleShape::Sparkle,
                              .burst = 7,
                              .lifetime = {0.25f, 0.4f},
                              .speed = {120, 240},
                              .drag = 3,
                              .size = {20, 38},
                              .endScale = 0.3f,
                              .spin = {-120, 120},
                              .color = Color::Rgb(0xF58FB0),
                              .otherColor = Color::Rgb(0xF7D98A)};
    });
    return SwitchedLayer(SortOrder::TapEffect, c.camera)
        .Template(c.perticle, sparkles.With<Vestra::CommonUI::TapEffectParticleSystem>());
}

}

Node PopupFrame()
{
    return Build(PopupLayout);
}

Node ResidentFrames()
{
    // The toasts node carries four residents, one for each modeless controller, so all four must
    // be found on it or below it.
    return Stack(ModalFrame().With<Resident<CommonModalController, ICommonModalController>>(),
                 PopupFrame().With<Resident<CommonPopupController, ICommonPopupController>>(),
                 MessageBox().With<Resident<TextModalController, ITextModalController>>(),
                 ForcedNotice().With<Resident<ForceNoticeModalController>>(),
                 Toasts()
                     .With<Resident<CommonModelessController>>()
                     .With<Resident<CollectEventModelessController, Manager::ICollectEventLauncher>>()
                     .With<Resident<PanelChallengeModelessController>>()
                     .With<Resident<TitleModelessController>>());
}

Node PickerOption(std::string_view key, bool isMultiSelect)
{
    const Node option = Theme::Option(key, isMultiSelect ? ToggleKind::Check : ToggleKind::Radio);
    // Both refs are filled from the same option node, so the item's button and its check mark
    // belong together.
    return option.With<PickerGroupContentItem>(
        [&](PickerGroupContentItem& item) { option.Into(item.button).Into(item.checkObj); });
}

Node PickerList()
{
    return Theme::List<Vestra::CommonUI::PickerListViewController>(PickerRowLayout, {.spacing = 0});
}

void RegisterTemplates()
{
    // Has to run before anything loads these two prefab paths, as the layouts are known to
    // `Resources` only from here on.
    Resources& resources = Service<Resources>();
    resources.RegisterTemplate(std::string(ForemostCanvasController::PrefabPath), [] { return Build(ForemostLayout); });
    resources.RegisterTemplate(std::string(TapEffectManager::PrefabPath), [] { return Build(TapEffectLayout); });
}

}
