/*
 * Draws a character's level, the points still needed and the bar towards the next level from a
 * total of points. SetGauge does the drawing: SetCommuLevelGauge calls it once, while
 * SetCommuLevelGaugeAnimation calls it for the starting points and then for the values of a tween.
 * `oldCommuLevel` carries the last drawn level from one call to the next, so that a gained level
 * can be noticed.
 */
#include "App/CommonUI/CommuGauge/CommuLevelGauge.h"

#include "App/Common/Const/Const.h"
#include "App/CommonUI/Theme/Theme.h"

namespace App::CommonUI
{

void CommuLevelGauge::SetCommuLevelGauge(const Api::CommuMst& commuMst, const Api::CommuMst::Chara& commuCharaMst,
                                         const Api::CommuCharaStatus& commuStatus, TexturePtr nameTexture,
                                         const std::string& charaCd, const std::string& commuCharaLimitbreak,
                                         std::int64_t timestamp)
{
    SetGauge(commuMst, commuCharaMst.level_pattern_cd, commuStatus.total_commu_point, /*isLevelUp=*/false, charaCd,
             commuCharaLimitbreak, timestamp);
    nameImage->SetTexture(std::move(nameTexture));
}

// `totalCommuP` already includes `addCommuP`: a total of 130 with 50 added counts from 80 to 130.
void CommuLevelGauge::SetCommuLevelGaugeAnimation(const Api::CommuMst& commuMst, int totalCommuP, int addCommuP,
                                                  const std::string& charaCd, TexturePtr nameTexture,
                                                  const std::string& commuCharaLimitbreak, std::int64_t timestamp,
                                                  Action endAction)
{
    const Api::CommuMst::Chara* chara = commuMst.GetCharaByCharaCd(charaCd);
    const std::string pattern = chara ? chara->level_pattern_cd : "";
    nameImage->SetTexture(std::move(nameTexture));

    const int start = totalCommuP - addCommuP;
    // Set before the first draw, so that a level left from an earlier character or count is not
    // taken for a level gained.
    oldCommuLevel = commuMst.GetLevelByCommuPoint(pattern, start);
    // The capture copies the master data and the strings, because the tween still draws after the
    // references passed in may have ended.
    const auto draw = [=, this](int points) {
        SetGauge(commuMst, pattern, points, /*isLevelUp=*/true, charaCd, commuCharaLimitbreak, timestamp);
    };
    draw(start);
    // Ends the count before this one, so that two do not write to the gauge by turns.
    counting.Kill();
    counting = Tweens::Value(this, start, totalCommuP, Const::CommuPointGageUpTime, draw);
    counting.OnComplete(std::move(endAction));
}

void CommuLevelGauge::SetGauge(const Api::CommuMst& commuMst, const std::string& levelPatternCd, int commuPoint,
                               bool isLevelUp, const std::string& charaCd, const std::string& commuCharaLimitbreak,
                               std::int64_t timestamp)
{
    const int level = commuMst.GetLevelByCommuPoint(levelPatternCd, commuPoint);
    if (isLevelUp && level != oldCommuLevel)
        levelUp->SetActive(true);
    // Kept up to date on quiet draws too, so that the next draw compares with the level on screen.
    oldCommuLevel = level;
    commuLevelText->SetText(std::to_string(level));

    // A pattern that ends here leaves nothing to fill towards, just as the cap does.
    const Api::CommuMst::Level* next = commuMst.GetRequiredCommuPoint(levelPatternCd, level + 1);
    const bool isMax = !next || commuMst.GetMaxLevel(charaCd, commuCharaLimitbreak, timestamp) == level;
    commuPointBarImage->SetActive(!isMax);
    commuPointBarMax->SetActive(isMax);
    commuRequiredRow->SetActive(!isMax);
    // Past this return `next` is not null, because a missing next level counts as the cap; the
    // lines below rely on that.
    if (isMax)
        return commuRequiredText->SetText(LevelMaxRequiredText);

    const Api::CommuMst::Level* current = commuMst.GetRequiredCommuPoint(levelPatternCd, level);
    // The bar measures progress within the level. If this level starts at 100 and the next at 250,
    // 130 points leave 120 to go and fill 30 / 150 = 0.2. A level without an entry is taken to
    // start at 0.
    const int floor = current ? current->required_commu_point : 0;
    commuRequiredText->SetText(std::to_string(next->required_commu_point - commuPoint));
    commuPointBarImage->SetFillAmount(static_cast<float>(commuPoint - floor) /
                                      static_cast<float>(next->required_commu_point - floor));
}

}
