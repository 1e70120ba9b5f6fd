#pragma once

#include "App/CommonUI/Letter/Letter.h"
#include "App/StoryScene/TicketComplete/InformationView.h"

// The pages for what the player was given.
namespace App::StoryScene
{

class RouteClearItemView : public ItemPagesView
{
public:
    /// Without a route, the bonus is that for clearing both.
    void Setup(std::string_view route, const std::vector<ItemData>& bonusItemList);
};

class MissionRewardView : public ItemPagesView
{
public:
    void Setup(Vestra::Missions::MissionGroupCd group, const std::vector<std::string>& presentItemCodes);
};

/// For the first reading of a chapter.
class ClearRewardView : public ItemPagesView
{
public:
    void Setup(const std::vector<ItemData>& initItems);

    /// Shown with the last item.
    Ref<SceneObject> completeMessage;

protected:
    void ShowPage(int page) override;

private:
    int itemCount = 0;
};

/// The presents of a point-of-view story. Its screen plays the voice.
class PovPresentView : public ItemPagesView
{
public:
    /// A present that the masters at hand cannot name is left out.
    void Setup(const std::string& charaCode, const std::vector<Api::StorySpecialMst::Present>& presentList);
    /// Unlike the other views, it is done as soon as its last present shows.
    bool Next() override;
    bool IsViewComplete() const { return nextIndex >= InformationCount(); }

private:
    int nextIndex = 0;
};

/// A premium story has been read, or saved to the collection.
class PremiumView : public VoicedView
{
public:
    void Setup(const std::string& charaCode);
};

using SavePremiumStoryView = PremiumView;

class SaveEpilogueView : public AbstractInformationView
{
public:
    void SetSaveEpilogueView() { FinishSetup(); }
};

class StillView : public PictureView
{
public:
    void SetStillCode(const std::string& stillCode);

    Ref<CommonText> nameText;
};

class CardView : public PictureView
{
public:
    void SetCardCode(const std::string& code);
    void ShowCardDetail();

    Ref<CommonText> nameText;

private:
    Inject<ICommonUIManager> ui;
    std::string cardCode;
};

class LetterView : public PictureView
{
public:
    static constexpr char LetterThumbnail[] = "/thumbnail/letter_001";

    void SetLetterView(std::optional<Letter> received);
    void ShowLetter();

    Ref<CommonText> titleText;

private:
    std::optional<Letter> letter;
};

}
