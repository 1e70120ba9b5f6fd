#include "App/CommonUI/FriendList/FriendMessageValidator.h"

#include "Engine/Data/Strings.h"
#include "Vestra/Utilities/UnicodeUtil.h"

namespace App::CommonUI::FriendList
{

void FriendMessageValidator::Validate(std::string_view message)
{
    ValidLength(message);
}

void FriendMessageValidator::ValidLength(std::string_view message)
{
    using Vestra::Utilities::UnicodeUtil;
    const int length = UnicodeUtil(message).Length();
    // Trimming takes the no-break spaces that the text field writes for white space too.
    const int trimmedLength = UnicodeUtil(Engine::Strings::Trim(message)).Length();
    if (trimmedLength < 1)
        throw FriendMessageExceptionShortMessageLength();
    if (length > MaxMessageLength)
        throw FriendMessageExceptionOverMessageLength();
}

}
