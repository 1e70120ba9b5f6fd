/*
 * Offers the setup of a line as one call or in steps, with builders for the name and the
 * `Typematic` that need no window.
 */
#pragma once

#include "Vestra/Story/Driver/Texts/Typematic.h"

namespace Vestra::Story::Driver
{
class NovelContext;
}

/// Makes the windows ready for a new line.
namespace Vestra::Story::Driver::SetupMessageWindowService
{

Typematic Setup(NovelContext& context, std::string_view speaker, std::string_view message);
void SetupSpeakerName(IUiController& ui, std::string_view speaker, const BlackBoard& blackBoard);
// The blackboard is read during the call, so later changes to it do not reach the returned line.
Typematic SetupMessageText(IUiController& ui, std::string_view message, const BlackBoard& blackBoard);
std::string CreateSpeakerName(std::string_view speaker, const BlackBoard& blackBoard);
Typematic CreateTypematic(std::string_view message, const BlackBoard& blackBoard);

}
