#pragma once

#include "Engine/Core/Namespaces.h"

#include <string>
#include <vector>

namespace Vestra::Story::Driver
{

/// Text and speaker are as the script has them, mark-up and variables included.
struct TextLogRow
{
    /// From 1.
    int index = 0;
    std::string text;
    std::string speakerName;
    std::string voiceName;
};

/// The backlog. A line is staged while it is on screen, and committed when the page turns.
class TextLog
{
public:
    void Add(std::string text, std::string speakerName, std::string voiceName);
    void Commit();
    const std::vector<TextLogRow>& Rows() const { return rows; }
    /// Staged rows stay.
    void Clear() { rows.clear(); }

private:
    std::vector<TextLogRow> rows, staged;
};

/// The scene codes of the logged lines.
class TextIdentityLog
{
public:
    void Add(std::string identity) { staged.push_back(std::move(identity)); }
    void Commit();
    const std::vector<std::string>& Identities() const { return identities; }

private:
    std::vector<std::string> identities, staged;
};

class NovelContext;

namespace AddTextLogService
{

/// A line without an identity is not logged.
void Log(NovelContext& context, const std::string& identity, const std::string& speaker, const std::string& message,
         const std::string& voice);
void Commit(NovelContext& context);

}

}
