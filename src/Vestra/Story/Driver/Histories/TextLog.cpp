/*
 * Keeps new lines in a staging list until a commit appends them to the lasting one. The service
 * stages text and identity as a pair and commits both logs together.
 */
#include "Vestra/Story/Driver/Histories/TextLog.h"

#include "Vestra/Story/Driver/Contexts/NovelContext.h"

namespace Vestra::Story::Driver
{

void TextLog::Add(std::string text, std::string speakerName, std::string voiceName)
{
    staged.push_back({0, std::move(text), std::move(speakerName), std::move(voiceName)});
}

void TextLog::Commit()
{
    for (TextLogRow& row : std::exchange(staged, {}))
    {
        // With 4 rows present the next one gets 5; after a Clear the count starts again at 1.
        row.index = static_cast<int>(rows.size()) + 1;
        rows.push_back(std::move(row));
    }
}

void TextIdentityLog::Commit()
{
    identities.insert(identities.end(), staged.begin(), staged.end());
    staged.clear();
}

void AddTextLogService::Log(NovelContext& context, const std::string& identity, const std::string& speaker,
                            const std::string& message, const std::string& voice)
{
    if (identity.empty())
        return;
    context.textIdentityLog.Add(identity);
    context.textLog.Add(message, speaker, voice);
}

void AddTextLogService::Commit(NovelContext& context)
{
    context.textLog.Commit();
    context.textIdentityLog.Commit();
}

}
