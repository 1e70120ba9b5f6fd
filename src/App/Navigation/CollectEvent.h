#pragma once

#include <optional>
#include <string>

namespace App::Navigation::CollectEventMypage
{

struct SceneParam
{
    std::string eventCd;
    bool isFirstTransition = false;
};

void ChangeScene(std::string eventCd, bool isFirstTransition = false);

}

namespace App::Navigation::CollectEventRanking
{

struct SceneParam
{
    int tabIndex = 0;
};

void ChangeScene(std::optional<SceneParam> param = {});

}

/// The players who voted for one character of the current collect event.
namespace App::Navigation::CollectEventRankingCharaDetail
{

struct SceneParam
{
    std::string collectVoteCharaCd;
};

void ChangeScene(SceneParam param);

}

namespace App::Navigation::CollectEventBonusList
{

void ChangeScene();

}

namespace App::Navigation::CollectEventVoteLp
{

struct SceneParam
{
    std::string eventCd;
};

void ChangeScene(std::string eventCd);

}

/// The commitment, interim and final pictures of a vote event.
namespace App::Navigation::CollectEventVoteLpTotal
{

enum class SceneType
{
    Commitment,
    Interim,
    Last
};

struct SceneParam
{
    std::string eventCd;
    SceneType sceneType = SceneType::Commitment;
};

void ChangeScene(std::string eventCd, SceneType sceneType);

}

namespace App::Navigation::CollectEventVoteRanking
{

struct SceneParam
{
    std::string eventCd;
};

void ChangeScene(std::string eventCd);

}

namespace App::Navigation::CollectEventTouchGame
{

struct SceneParam
{
    /// Opened because the stage before was cleared.
    bool isChangeStage = false;
    /// Items spent in the earlier stages of the same play.
    int useCollectItemNum = 0;
};

void ChangeScene(bool isChangeStage = false, int useCollectItemNum = 0);

}

namespace App::Navigation::CollectEventChangePartner
{

struct SceneParam
{
    std::string eventCd;
};

void ChangeScene(std::string eventCd);

}

namespace App::Navigation::CollectEventCollectItemHistory
{

void ChangeScene();

}
