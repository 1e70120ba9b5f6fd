#pragma once

namespace Vestra::CommonUI
{

struct ConstCommonModal
{
    static constexpr int DefaultOrderInLayer = 0;

    enum class Size
    {
        Small,
        Middle,
        Large,
        LargePlus,
        Full
    };

    /// A name spells its rows from the top: `Text` a line of text, `One` a centred button, `Two` a pair.
    enum class ButtonLayout
    {
        None,
        TwoP2OneN1,
        TwoN1P1TextOneP2,
        TwoN1P1,
        TwoN1P2,
        TextOneP1,
        OneP1,
        TwoP2,
        TextOneP1TwoP2OneN1,
        OneP1TwoN1P1,
        TextOneP1TwoN1P1,
        OneP1TwoN1P2,
        TextOneP1TwoN1P2,
        OneP1TwoN1P1TextOneP2,
        TextOneP1TwoN1P1TextOneP2,
        TextOneP1TwoN1P1OneP2,
        Line0TextOneP1,
    };

    enum class ButtonPos
    {
        Left,
        Right,
        Center,
        Line0Center
    };
};

struct ConstCommonPopup
{
    static constexpr int DefaultOrderInLayer = 10;
};

struct ConstCommonUI
{
    /// Only `Disable` hides the loading indicator.
    enum class LoadingDisplayOption
    {
        Default,
        Show,
        Disable
    };
};

using ModalSize = ConstCommonModal::Size;
using ButtonLayout = ConstCommonModal::ButtonLayout;
using ButtonPos = ConstCommonModal::ButtonPos;
using LoadingDisplayOption = ConstCommonUI::LoadingDisplayOption;

}
