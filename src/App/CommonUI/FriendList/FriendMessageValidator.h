#pragma once

#include <stdexcept>
#include <string_view>

namespace App::CommonUI::FriendList
{

/// A message with nothing in it but white space.
struct FriendMessageExceptionShortMessageLength : std::runtime_error
{
    FriendMessageExceptionShortMessageLength() : std::runtime_error("The message is empty") {}
};

/// A message longer than the most a player may send.
struct FriendMessageExceptionOverMessageLength : std::runtime_error
{
    FriendMessageExceptionOverMessageLength() : std::runtime_error("The message is too long") {}
};

/// The length rule of a message to another player: 1 to 50 text elements, the upper bound counted before trimming.
struct FriendMessageValidator
{
    static constexpr int MaxMessageLength = 50;

    /// Throws one of the two errors above when the message may not be sent.
    static void Validate(std::string_view message);
    static void ValidLength(std::string_view message);
};

}

namespace App
{
using CommonUI::FriendList::FriendMessageExceptionOverMessageLength;
using CommonUI::FriendList::FriendMessageExceptionShortMessageLength;
using CommonUI::FriendList::FriendMessageValidator;
}
